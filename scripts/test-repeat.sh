#!/usr/bin/env bash
# Runs test groups N times in a row, to find the tests that pass or fail by
# chance (timers, focus, the order of events), and counts the passes and
# failures of each group:
#
#   scripts/test-repeat.sh [--load] [--cores LIST] [--lock FILE] GROUP[,GROUP...] N
#
#   page        the page in headless Chromium (tests/web/page)
#   node        the module under node (tests/web/node/*.test.mjs)
#   window      the window tests (CTest label "window", Qt's offscreen
#               platform and Xvfb)
#   robustness  the window under random use (CTest label "robustness")
#   package     the Debian package installed, started and removed
#               (tests/desktop/package-test.sh; root only, changes the machine)
#
#   --load        Debian's stress-ng keeps every CPU busy beside the runs
#                 (stress-ng --cpu $(nproc)), stopped when the script ends
#   --cores LIST  the runs on those CPUs only (taskset -c LIST, e.g. 0,1);
#                 CTest runs as many tests at once as they are
#   --lock FILE   each package run holds FILE (flock) as well, where other
#                 jobs on the machine install packages too
#
# It builds what the groups need first: build/release (page and node: only
# orvik and the example tables) and build/web for page and node. Each run's
# output goes to build/test-repeat/SHAPE/GROUP-I.log (SHAPE: "alle" or
# "cpu0,1", "-last" under load); a failed run shows its runner's closing
# lines. Exit status 0 when every run passed.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

usage() {
  echo "Aufruf: scripts/test-repeat.sh [--load] [--cores LISTE] [--lock DATEI] GRUPPE[,GRUPPE...] N" >&2
  echo "Gruppen: page node window robustness package" >&2
  exit 2
}

load=0
cores=
lock=
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --load) load=1 ;;
    --cores) [ $# -ge 2 ] || usage; cores=$2; shift ;;
    --cores=*) cores=${1#--cores=} ;;
    --lock) [ $# -ge 2 ] || usage; lock=$2; shift ;;
    --lock=*) lock=${1#--lock=} ;;
    -*) usage ;;
    *) args+=("$1") ;;
  esac
  shift
done
[ ${#args[@]} -eq 2 ] || usage
IFS=, read -r -a groups <<<"${args[0]}"
count=${args[1]}
[[ "$count" =~ ^[1-9][0-9]*$ ]] || usage
for group in "${groups[@]}"; do
  case $group in
    page | node | window | robustness | package) ;;
    *) echo "unbekannte Gruppe: $group" >&2; usage ;;
  esac
done
has_group() { [[ ",${args[0]}," == *",$1,"* ]]; }

# The builds, once, before any load.
if has_group window || has_group robustness || has_group package; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVIK_WERROR=ON >/dev/null
  cmake --build build/release -j"$(nproc)"
fi
if has_group page || has_group node; then
  build_web_tests
fi

pin=()
if [ -n "$cores" ]; then
  pin=(taskset -c "$cores")
  "${pin[@]}" true || usage
fi
# As many tests at once as there are CPUs to run them.
jobs=$("${pin[@]}" nproc)

if [ "$load" -eq 1 ]; then
  install_packages stress-ng
  stress-ng --cpu "$(nproc)" --quiet &
  stress_pid=$!
  trap 'kill "$stress_pid" 2>/dev/null; wait "$stress_pid" 2>/dev/null || true' EXIT
fi

# run_group GROUP: one run of GROUP's tests, pinned as asked.
run_group() {
  case $1 in
    page) "${pin[@]}" /usr/bin/python3 tests/web/page/run.py ;;
    node) "${pin[@]}" node --test tests/web/node/*.test.mjs ;;
    window | robustness)
      "${pin[@]}" ctest --test-dir build/release -L "^$1\$" -j"$jobs" --output-on-failure ;;
    package)
      local command=(tests/desktop/package-test.sh "$PWD/build/release" "$PWD/$logs/package")
      [ -z "$lock" ] || command=(flock "$lock" "${command[@]}")
      ORVIK_PACKAGE_TEST=1 "${pin[@]}" "${command[@]}" ;;
  esac
}

logs=build/test-repeat/$([ -n "$cores" ] && echo "cpu$cores" || echo alle)$([ "$load" -eq 0 ] || echo -last)
mkdir -p "$logs"
echo "== ${groups[*]}: je $count Läufe${cores:+, auf CPU $cores}$([ "$load" -eq 0 ] || echo ", unter Last (stress-ng --cpu $(nproc))") =="
declare -A passed failed skipped
for group in "${groups[@]}"; do
  passed[$group]=0 failed[$group]=0 skipped[$group]=0
  for i in $(seq "$count"); do
    log=$logs/$group-$i.log
    start=$(date +%s)
    rc=0
    run_group "$group" >"$log" 2>&1 || rc=$?
    seconds=$(($(date +%s) - start))
    if [ "$rc" -eq 0 ]; then
      passed[$group]=$((passed[$group] + 1))
      echo "$group $i/$count: bestanden ($seconds s)"
    elif [ "$group" = package ] && [ "$rc" -eq 77 ]; then
      skipped[$group]=$((skipped[$group] + 1))
      echo "$group $i/$count: übersprungen: $(tail -1 "$log")"
    else
      failed[$group]=$((failed[$group] + 1))
      echo "$group $i/$count: FEHLGESCHLAGEN ($seconds s, Exit-Code $rc, $log)"
      closing_lines "$log" | sed 's/^/    /'
    fi
  done
done

echo "== Ergebnis${cores:+ (CPU $cores)}$([ "$load" -eq 0 ] || echo " (unter Last)") =="
status=0
for group in "${groups[@]}"; do
  line="$group: ${passed[$group]} bestanden, ${failed[$group]} fehlgeschlagen"
  [ "${skipped[$group]}" -eq 0 ] || line+=", ${skipped[$group]} übersprungen"
  echo "$line"
  [ "${failed[$group]}" -eq 0 ] && [ "${skipped[$group]}" -eq 0 ] || status=1
done
exit "$status"
