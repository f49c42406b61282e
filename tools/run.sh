#!/usr/bin/env bash
# Sets up what is missing, builds Sonatine in build/ and starts it.
# Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target sonatine
exec build/sonatine "$@"
