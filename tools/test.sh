#!/usr/bin/env bash
# Sets up what is missing, builds Sonatine and its tests and runs the whole suite
# headless through ctest. With --sanitize, the same in build-asan/ with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONATINE_SANITIZE=OFF)
case "${1:-}" in
  "") ;;
  --sanitize)
    dir=build-asan
    options=(-DCMAKE_BUILD_TYPE=Debug -DSONATINE_SANITIZE=ON)
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
    ;;
  *) echo "usage: tools/test.sh [--sanitize]" >&2; exit 2 ;;
esac

bash tools/setup.sh
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)"
# The suite needs no display and no sound card: the tests use the headless host.
ctest --test-dir "$dir" -j "$(nproc)" --output-on-failure
