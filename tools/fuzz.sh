#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs them one after another from their
# seed corpora in fuzz/corpus/<target>/. A crash, a sanitizer finding, a broken invariant or an
# input that takes more than 2 GiB fails the run; the input is kept as build-fuzz/findings/<target>-*.
#   bash tools/fuzz.sh [SECONDS]        each target for SECONDS (default 30), as CI runs them
#   bash tools/fuzz.sh --long [RUNS]    each target for RUNS executions (default 1000000), at low
#                                       priority, before a release; the counts and rates go to
#                                       build-fuzz/long-run.txt (all of them: about 7 1/2 hours)
#   bash tools/fuzz.sh --long [RUNS] --jobs N   the same, N targets at a time (each uses one core;
#                                       fuzz_report alone takes about 3 hours)
# Extra arguments go to CMake (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
wurzel="$PWD"
lang=0
laeufe=1000000
sekunden=30
parallel=1
if [[ "${1:-}" == "--long" ]]; then
  lang=1
  shift
  if [[ "${1:-}" =~ ^[0-9]+$ ]]; then laeufe="$1"; shift; fi
  if [[ "${1:-}" == "--jobs" && "${2:-}" =~ ^[1-9][0-9]*$ ]]; then parallel="$2"; shift 2; fi
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  sekunden="$1"
  shift
fi
ziele=(fuzz_register fuzz_register_dokument fuzz_xlsx fuzz_xlsx_blatt fuzz_xlsx_texte fuzz_xlsx_pruefung
       fuzz_cli_args fuzz_fluid_liste fuzz_sizing_number fuzz_month fuzz_report_layout fuzz_report)
cmake -S . -B build-fuzz -G Ninja -DKESVANO_FUZZ=ON -DKESVANO_BUILD_TESTS=OFF "$@"
cmake --build build-fuzz -j"$(nproc)" --target "${ziele[@]}"
mkdir -p build-fuzz/findings
export UBSAN_OPTIONS=print_stacktrace=1
# ASan holds back up to 256 MB of freed memory to catch a use after free; with it fuzz_register
# grew 2.2 KB per input and a long run would pass the 2 GiB limit before 10^6 inputs. A quarantine
# of 16 MB still catches a use soon after the free and keeps the run's memory within its limit
# (fuzz_register: 148 MB at 10^5 inputs instead of 411 MB, 1.4 GB at 10^6).
export ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
if (( lang )); then
  # -runs counts every execution, the seeds' first pass included; one target at a time and niced,
  # so that the machine stays usable. The rate is libFuzzer's own average over the whole run.
  grenze=(-runs="$laeufe")
  vorne=(nice -n 10)
  : > build-fuzz/long-run.txt
else
  grenze=(-max_total_time="$sekunden")
  vorne=()
fi
ziel_laufen() {
  local ziel="$1" arbeit stats einheiten rate
  # New inputs go into the build tree; the seeds in the repository stay as they are.
  mkdir -p "build-fuzz/corpus/$ziel"
  # Each target runs in an empty working folder of its own, so that its check that nothing was
  # written sees only what the target itself might leave there (not a build folder or a stray file
  # of the checkout); every path it is given is absolute.
  arbeit="$wurzel/build-fuzz/arbeit/$ziel"
  rm -rf "$arbeit"
  mkdir -p "$arbeit"
  echo "== $ziel: ${grenze[*]}"
  ( cd "$arbeit" && "${vorne[@]}" "$wurzel/build-fuzz/fuzz/$ziel" "${grenze[@]}" -timeout=30 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$wurzel/build-fuzz/findings/$ziel-" \
      "$wurzel/build-fuzz/corpus/$ziel" "$wurzel/fuzz/corpus/$ziel" ) \
    2> "build-fuzz/$ziel.log" || { tail -n 60 "build-fuzz/$ziel.log"; exit 1; }
  # Whatever a target wrote into its working folder is a finding as well.
  if [[ -n "$(ls -A "$arbeit")" ]]; then
    echo "$ziel wrote into its working folder:"; ls -la "$arbeit"; exit 1
  fi
  stats=$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "build-fuzz/$ziel.log" || true)
  echo "$stats"
  if (( lang )); then
    einheiten=$(sed -n 's/^stat::number_of_executed_units: *//p' <<< "$stats")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' <<< "$stats")
    printf '%-24s %10s executions %8s/s\n' "$ziel" "$einheiten" "$rate" | tee -a build-fuzz/long-run.txt
  fi
}

if (( parallel > 1 )); then
  # Each target in a process of its own, at most that many at a time; the first that fails ends the run.
  laufend=0
  for ziel in "${ziele[@]}"; do
    ziel_laufen "$ziel" &
    if (( ++laufend >= parallel )); then
      wait -n || { echo "a target failed"; kill $(jobs -p) 2>/dev/null; exit 1; }
      (( laufend-- ))
    fi
  done
  while (( laufend > 0 )); do
    wait -n || { echo "a target failed"; kill $(jobs -p) 2>/dev/null; exit 1; }
    (( laufend-- ))
  done
else
  for ziel in "${ziele[@]}"; do
    ziel_laufen "$ziel"
  done
fi

