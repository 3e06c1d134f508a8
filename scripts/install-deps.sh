#!/usr/bin/env bash
# Installs the Debian packages MARVESTA builds and runs with, when any is missing.
# With --art, also those that the art scripts need to write the generated art
# again (docs/ASSETS.md, "Generated art"); the build and the tests do not.
set -euo pipefail
# Installed with --no-install-recommends: nothing comes by chance, so every
# package the build, the game or its tests use is named here.
packages=(
  # the build
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libcairo2-dev libpixman-1-dev librsvg2-dev libpango1.0-dev
  nlohmann-json3-dev libpugixml-dev libjpeg62-turbo-dev libdeflate-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # the print tests read the printed PDF pages back (pdfinfo, pdftoppm)
  poppler-utils
  # the game: its fonts (the art's DejaVu Sans, Chinese glyphs) and the opener of its links
  fonts-dejavu-core fonts-arphic-uming xdg-utils
  # the window tests: a virtual X server, its core fonts (SDL's message boxes
  # draw with them) and the client side that drives it
  xvfb xfonts-base libx11-dev libxtst-dev
)
if [ "${1:-}" = "--art" ]; then
  packages+=(python3 python3-gi gir1.2-rsvg-2.0)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
