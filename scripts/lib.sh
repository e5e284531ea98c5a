# shellcheck shell=bash
# Pieces the scripts in scripts/ share; each sources this file:
#
#   . "$(dirname "$0")/lib.sh"
#
# Nothing here changes the directory: the scripts that build cd to the source
# root themselves, and the paths below are relative to it.

# Commands that need root run through sudo unless we are root.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# install_packages PACKAGE...: installs with apt-get those of the Debian
# packages that are not installed yet, and nothing when all are.
install_packages() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installiere: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null
}

# stage NAME: prints "== NAME ==" and starts its clock; the next stage, or
# stage_end, prints "== NAME: <seconds> s ==", so a run shows where its time
# goes.
stage_name=
stage_start=
stage() {
  stage_end
  stage_name=$1
  stage_start=$(date +%s)
  echo "== $stage_name =="
}
stage_end() {
  [ -n "$stage_name" ] || return 0
  echo "== $stage_name: $(($(date +%s) - stage_start)) s =="
  stage_name=
}

# export_sanitizer_options: AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer stop at the first report with a stack trace; leaks inside
# system libraries that Qt loads are suppressed (scripts/lsan.supp).
export_sanitizer_options() {
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
}

# build_fuzz_targets JOBS [CMAKE OPTION...]: configures build/fuzz (clang,
# libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer, no window, no
# benchmarks) and builds every fuzz target in it.
build_fuzz_targets() {
  local jobs=$1
  shift
  cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVIK_SANITIZE=ON -DORVIK_FUZZ=ON -DORVIK_GUI=OFF -DORVIK_BENCHMARKS=OFF "$@" >/dev/null
  cmake --build build/fuzz --target orvik_fuzz -j"$jobs"
}

# fuzz_targets: the names of the fuzz targets build/fuzz builds (those of
# tests/fuzz/CMakeLists.txt for this CPU), one a line, read from its CTest
# tests fuzz_<name>_corpus.
fuzz_targets() {
  ctest --test-dir build/fuzz -N -L '^fuzz$' | sed -n 's/^ *Test *#[0-9]*: fuzz_\(.*\)_corpus$/\1/p'
}

# bench_setup DEFAULT_COUNT [path/to/orvik] [count]: the benchmark scripts'
# arguments. Sets orvik (building build/release/cli/orvik when no path is
# given), count, and work, a temporary folder removed on exit.
# shellcheck disable=SC2034  # the caller's variables
bench_setup() {
  count=${3:-$1}
  orvik=${2:-}
  if [[ -z "$orvik" ]]; then
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/release -j"$(nproc)" --target orvik >/dev/null
    orvik=build/release/cli/orvik
  fi
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# orvik_de ARGUMENT...: runs $orvik under German settings, whatever the
# caller's locale says.
orvik_de() {
  env -u LC_ALL -u LC_NUMERIC -u LC_TIME LANG=de_DE.UTF-8 "$orvik" "$@"
}

# cpu_seconds USER SYSTEM [FORMAT]: their sum, the work a run took (printed
# with the printf FORMAT, "%g" by default).
cpu_seconds() {
  awk -v u="$1" -v s="$2" -v f="${3:-%g}" 'BEGIN { printf f "\n", u + s }'
}

# timed_runs NAME RUNS INPUT COMMAND...: RUNS runs of COMMAND, each reading
# the file INPUT (its output dropped); sets run_wall, run_user and run_sys to
# their sums and work_of[NAME] (an associative array of the caller's) to
# their work, user + system. A run that fails ends the script.
# shellcheck disable=SC2034  # the caller's variables
timed_runs() {
  local name=$1 runs=$2 input=$3 i t wall user sys
  shift 3
  run_wall=0 run_user=0 run_sys=0
  for ((i = 0; i < runs; i++)); do
    { t=$( { TIMEFORMAT='%R %U %S'; time "$@" <"$input" >/dev/null 2>"$work/err.txt"; } 2>&1 ); } || {
      echo "$name failed:" >&2
      head -5 "$work/err.txt" >&2
      exit 1
    }
    read -r wall user sys <<<"$t"
    run_wall=$(cpu_seconds "$run_wall" "$wall")
    run_user=$(cpu_seconds "$run_user" "$user")
    run_sys=$(cpu_seconds "$run_sys" "$sys")
  done
  work_of["$name"]=$(cpu_seconds "$run_user" "$run_sys")
}

# closing_lines LOG: the test runners' own closing lines in LOG, in their
# order: CTest's "100% tests passed, 0 tests failed out of 12" and its list
# of failed tests, node's "# pass 40" / "# fail 0", unittest's "Ran 12 tests
# in 15.1s" and "OK" / "FAILED (failures=1)", GoogleTest's "[  PASSED  ] 8
# tests." / "[  FAILED  ] ...", and this project's scripts' "FEHLER: ...".
closing_lines() {
  grep -aE '^[0-9]+% tests passed|^The following tests (FAILED|did not run):|^[[:space:]]+[0-9]+ - .*\((Failed|Timeout|Exception|Not Run|SEGFAULT|Subprocess aborted|Skipped)|^# (tests|pass|fail|cancelled|skipped|todo) [0-9]+$|^Ran [0-9]+ tests? in |^(OK|FAILED)( \(.*\))?$|^\[  (PASSED|FAILED)  \]|^[0-9]+ runs compared|^FEHLER: ' "$1" || true
}

# build_web_tests: builds what the module's and the page's tests need (the
# module and the site in build/web, orvik and the program that writes the
# shared example tables in build/release, Chromium and its driver and tsc
# installed) and exports the variables that tell the tests where each is.
build_web_tests() {
  install_packages chromium chromium-driver python3-selenium node-typescript
  scripts/web.sh --no-serve
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVIK_WERROR=ON >/dev/null
  cmake --build build/release -j"$(nproc)" --target orvik orvik_example_tables
  export ORVIK_MODULE="$PWD/build/web/npm/orvik.mjs"
  export ORVIK_PROGRAM="$PWD/build/release/cli/orvik"
  export ORVIK_EXAMPLE_TABLES="$PWD/build/release/tests/web/orvik_example_tables"
  export ORVIK_SITE="$PWD/build/web/site"
}
