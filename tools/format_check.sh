#!/usr/bin/env bash
# Fails when a tracked .cpp or .h is not laid out as .clang-format says, naming
# each such file; `git ls-files '*.cpp' '*.h' | xargs clang-format-14 -i` mends them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror; then
  echo "some files are not laid out as .clang-format says (above)" >&2
  exit 1
fi
echo "every .cpp and .h is laid out as .clang-format says"
