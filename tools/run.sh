#!/usr/bin/env bash
# Sets up what is missing, builds Sonatine in build/ and starts it.
# Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target sonatine
exec build/sonatine "$@"
