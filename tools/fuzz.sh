#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a
# while (30 seconds unless told) from its seed corpus, all at once up to the
# number of cores. Fails when any target finds a crash, a leak, a time-out or
# undefined behaviour; what it found is kept in build-fuzz/findings/TARGET/.
#
#   tools/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true

bash tools/setup.sh
cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSONATINE_FUZZ=ON -DSONATINE_TESTS=OFF -DSONATINE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

run_one() {
  local target=$1 work=build-fuzz/findings/$1
  rm -rf "$work"
  mkdir -p "$work/corpus"
  cp fuzz/corpus/"$target"/* "$work/corpus/"
  # A copy of the seeds grows while it runs; the kept corpus stays small.
  if (cd "$work" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      LSAN_OPTIONS=suppressions="$PWD/../../../tools/lsan_suppressions.txt" \
      ../../fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 corpus >log 2>&1); then
    echo "clean:   $target ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') inputs)"
    rm -rf "$work"
  else
    echo "FINDING: $target (see $work/log)"
    tail -n 40 "$work/log" | sed 's/^/    /'
    return 1
  fi
}

failed=0
pids=()
names=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  run_one "$target" &
  pids+=($!)
  names+=("$target")
done
for i in "${!pids[@]}"; do wait "${pids[$i]}" || failed=$((failed + 1)); done
echo "fuzz targets: ${#targets[@]} run for ${seconds} s each, $failed with findings"
[ "$failed" -eq 0 ]
