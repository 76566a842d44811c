#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for the given number of
# seconds (default 30), starting from its seed corpus in fuzz/corpus/<target>/. A crash, a sanitizer
# finding or a broken invariant fails the run; the input is kept as build-fuzz/findings/<target>-*.
# Extra arguments go to CMake (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-30}"
shift || true
ziele=(fuzz_register fuzz_classify_args fuzz_sizing_number fuzz_month fuzz_report)
cmake -S . -B build-fuzz -G Ninja -DKESVANO_FUZZ=ON -DKESVANO_BUILD_TESTS=OFF "$@"
cmake --build build-fuzz -j"$(nproc)" --target "${ziele[@]}"
mkdir -p build-fuzz/findings
export UBSAN_OPTIONS=print_stacktrace=1
for ziel in "${ziele[@]}"; do
  # New inputs go into the build tree; the seeds in the repository stay as they are.
  mkdir -p "build-fuzz/corpus/$ziel"
  echo "== $ziel: $sekunden s"
  "build-fuzz/fuzz/$ziel" -max_total_time="$sekunden" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$ziel-" "build-fuzz/corpus/$ziel" "fuzz/corpus/$ziel" \
    2> "build-fuzz/$ziel.log" || { tail -n 60 "build-fuzz/$ziel.log"; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "build-fuzz/$ziel.log" || true
done
