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
# The targets are those tests/fuzz/CMakeLists.txt builds: the readings
# (read_integer read_decimal read_date), number_text, the pages' operations
# (travel jebeem kridan kridan_range), the journey planner's (moment
# kridan_date jebeem_departure journey), the readings of what orvik writes
# (jebeem_text kridan_text kridan_hour), the Chronik file (chronik) and, on
# x86, extended (the software Extended against the x87 unit). One process at a time, at low priority.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

runs=${FUZZ_RUNS:-10000000}
limit=()
[ -z "${FUZZ_SECONDS:-}" ] || limit=(-max_total_time="$FUZZ_SECONDS")

build_fuzz_targets "$(nproc)"

# Every target that was built, or those named.
mapfile -t built < <(fuzz_targets)
[ ${#built[@]} -gt 0 ] || { echo "fuzz.sh: build/fuzz has no fuzz targets" >&2; exit 1; }
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${built[@]}")
for t in "${targets[@]}"; do
  if [[ " ${built[*]} " != *" $t "* ]]; then
    echo "fuzz.sh: no fuzz target $t; built: ${built[*]}" >&2
    exit 2
  fi
done

export_sanitizer_options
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
