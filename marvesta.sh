#!/usr/bin/env bash
# One entry point for players and developers:
#   ./marvesta.sh play [game arguments]   build and start the game
#   ./marvesta.sh test                    build and run every test
# Environment: MARVESTA_SANITIZE=1 builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer; MARVESTA_WERROR=1 turns warnings into errors.
set -euo pipefail
cd "$(dirname "$0")"
what="${1:-play}"; shift || true
scripts/install-deps.sh
jobs="$(nproc 2>/dev/null || echo 4)"
case "$what" in
  play)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release --target marvesta -j "$jobs"
    exec build/release/app/marvesta "$@"
    ;;
  test)
    san="${MARVESTA_SANITIZE:-0}"; werror="${MARVESTA_WERROR:-0}"
    dir="build/test"; [ "$san" = 1 ] && dir="build/sanitize"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DMARVESTA_SANITIZE="$([ "$san" = 1 ] && echo ON || echo OFF)" \
      -DMARVESTA_WERROR="$([ "$werror" = 1 ] && echo ON || echo OFF)" >/dev/null
    cmake --build "$dir" -j "$jobs"
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/.ci/lsan.supp:print_suppressions=0}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    cd "$dir" && ctest --output-on-failure -j "$jobs" "$@"
    ;;
  *)
    echo "usage: ./marvesta.sh play [game arguments] | ./marvesta.sh test" >&2; exit 2 ;;
esac
