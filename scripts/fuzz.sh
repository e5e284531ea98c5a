#!/usr/bin/env bash
# Long fuzzing runs: builds the fuzz targets with clang, libFuzzer and
# AddressSanitizer + UndefinedBehaviorSanitizer in build/fuzz, then runs each
# target named (all by default) one after the other, starting from its
# checked-in corpus. New inputs go to build/fuzz/tests/fuzz/found/<target>, a
# failing input to build/fuzz/artifacts/; copy it into tests/fuzz/corpus/<target>/
# once the fault is fixed.
#
#   scripts/fuzz.sh                       10,000,000 runs of every target
#   FUZZ_RUNS=1000000 scripts/fuzz.sh travel jebeem
#   FUZZ_SECONDS=600 scripts/fuzz.sh kridan_range    at most 10 minutes
#
# Targets: read_integer read_decimal read_date number_text travel jebeem kridan
# kridan_range extended (the software Extended against the x87 unit). One
# process at a time, at low priority.
set -euo pipefail
cd "$(dirname "$0")/.."

all=(read_integer read_decimal read_date number_text travel jebeem kridan kridan_range extended)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all[@]}")
runs=${FUZZ_RUNS:-10000000}
limit=()
[ -z "${FUZZ_SECONDS:-}" ] || limit=(-max_total_time="$FUZZ_SECONDS")

cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVIK_SANITIZE=ON -DORVIK_FUZZ=ON -DORVIK_GUI=OFF -DORVIK_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target orvik_fuzz -j"$(nproc)"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
mkdir -p build/fuzz/artifacts
for t in "${targets[@]}"; do
  found=build/fuzz/tests/fuzz/found/$t
  mkdir -p "$found"
  echo "== $t =="
  start=$(date +%s)
  nice -n 10 "build/fuzz/tests/fuzz/orvik_fuzz_$t" -runs="$runs" "${limit[@]}" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$t-" "$found" "tests/fuzz/corpus/$t" 2>&1 |
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)|ERROR|property violated|Done'
  echo "$t: $(( $(date +%s) - start )) s"
done
