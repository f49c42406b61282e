#!/usr/bin/env bash
# Sets up what is missing, builds Sonatine and its tests and runs the whole suite
# headless through ctest. With --sanitize, the same in build-asan/ with
# AddressSanitizer and UndefinedBehaviorSanitizer (the presets in CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") preset=default ;;
  --sanitize) preset=sanitize ;;
  *) echo "usage: tools/test.sh [--sanitize]" >&2; exit 2 ;;
esac

bash tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
# The suite needs no display and no sound card: the tests use the headless host.
# No test writes a file of more than 4 GB: one that would (a sound device left
# running on SDL's disk driver, which writes as fast as it can) ends with
# SIGXFSZ instead of filling the disk.
ulimit -f $((4 * 1024 * 1024))
ctest --preset "$preset" -j "$(nproc)"
