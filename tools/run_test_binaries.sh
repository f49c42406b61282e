#!/usr/bin/env bash
# Runs each test program of a build whole, every test in one process, as ctest
# does not: a test that depends on what ran before it in the process, or
# leaves something behind for the next, fails here. Usage:
#     tools/run_test_binaries.sh BUILD_DIR
# The sanitizers' options are those of the sanitize test preset.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -d "$1/tests" ]; then
  echo "usage: tools/run_test_binaries.sh BUILD_DIR" >&2
  exit 2
fi
tests_dir=$(cd "$1/tests" && pwd)
# Like ctest, keep what the tests remember per user out of the home folder.
export XDG_STATE_HOME="$tests_dir/state"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan_suppressions.txt}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# As in tools/test.sh: a sound device left running on SDL's disk driver ends the
# program with SIGXFSZ instead of filling the disk.
ulimit -f $((4 * 1024 * 1024))

failed=()
for program in "$tests_dir"/test_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  # ctest runs the tests from the tests folder of the build; so do these.
  if (cd "$tests_dir" && "$program" --gtest_brief=1 >"$tests_dir/$name.whole.log" 2>&1); then
    echo "passed: $name"
  else
    echo "FAILED: $name (its output is in $tests_dir/$name.whole.log)"
    tail -n 40 "$tests_dir/$name.whole.log"
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "test programs that fail when run whole: ${failed[*]}" >&2
  exit 1
fi
