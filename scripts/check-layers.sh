#!/usr/bin/env bash
# The runtime stands on its own: no file under runtime/ includes a header of
# the game (game/) or of the program (app/). Prints each offending line and
# fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
if found="$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](\.\./)*(game|app)/' runtime)"; then
  echo "runtime/ includes from game/ or app/:" >&2
  echo "$found" >&2
  exit 1
fi
echo "layers: runtime/ includes nothing from game/ or app/"
