#!/usr/bin/env bash
# Builds Orvik-Messer with its tests (compiler warnings are errors in every
# build here) and runs them all through CTest, on Qt's
# offscreen platform (no display needed): once in a Release build, once more in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the run; then the fuzz targets, built with clang and libFuzzer,
# each replaying its corpus and fuzzing for a few seconds (scripts/fuzz.sh runs
# them longer); the cross test on 64-bit ARM under qemu-user
# (scripts/cross-test.sh aarch64); last the JavaScript module (WebAssembly)
# under node, with its differential run against orvik, and the page in
# headless Chromium (scripts/web-test.sh).
# Each stage ends with its time in seconds.
#
# Each stage's test runners write to build/logs/STAGE.log as well, and the run
# ends with a summary: per stage its runners' closing lines ("100% tests
# passed, 0 tests failed out of 1050", "# pass 54", "OK", ...) and the
# overall result. Failing tests do not stop the run: the later stages run
# too, and the script fails at the end. A failing build stops it at once,
# the summary showing the stages so far.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
jobs=$(nproc)

mkdir -p build/logs
rm -f build/logs/*.log
results=() # one "STAGE|LOG|EXIT STATUS" per run_tests

# run_tests LOG COMMAND...: runs a stage's test runner, its output shown and
# kept in build/logs/LOG.log; its exit status goes to the summary.
run_tests() {
  local log=build/logs/$1.log rc=0
  shift
  "$@" 2>&1 | tee -a "$log" || rc=$?
  results+=("$stage_name|$log|$rc")
}

summary() {
  local status=$? stopped=$stage_name entry name log rc failed=()
  stage_end
  echo "== Zusammenfassung =="
  for entry in "${results[@]}"; do
    IFS='|' read -r name log rc <<<"$entry"
    if [ "$rc" -eq 0 ]; then
      echo "-- $name: bestanden"
    else
      echo "-- $name: FEHLGESCHLAGEN (Exit-Code $rc, $log)"
      [[ " ${failed[*]} " == *" $name "* ]] || failed+=("$name")
    fi
    closing_lines "$log" | sed 's/^/   /'
  done
  [ "$status" -eq 0 ] || echo "-- abgebrochen in der Stufe \"$stopped\" (Exit-Code $status)"
  if [ ${#failed[@]} -gt 0 ]; then
    echo "Ergebnis: FEHLGESCHLAGEN in: $(IFS=';'; echo "${failed[*]}")"
    [ "$status" -ne 0 ] || status=1
  elif [ "$status" -ne 0 ]; then
    echo "Ergebnis: FEHLGESCHLAGEN (abgebrochen)"
  else
    echo "Ergebnis: alle Stufen bestanden"
  fi
  exit "$status"
}
trap summary EXIT

scripts/setup.sh

# The package test installs and removes the Debian package on this machine.
export ORVIK_PACKAGE_TEST=1

stage Release
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVIK_WERROR=ON >/dev/null
cmake --build build/release -j"$jobs"
run_tests release ctest --test-dir build/release --output-on-failure -j"$jobs"

stage "AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIK_SANITIZE=ON -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
export_sanitizer_options
run_tests sanitize ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

stage "Fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer)"
build_fuzz_targets "$jobs" -DORVIK_WERROR=ON
run_tests fuzz ctest --test-dir build/fuzz -L '^fuzz$' --output-on-failure -j"$jobs"

stage "64-bit ARM (cross build, qemu-user)"
run_tests aarch64 scripts/cross-test.sh aarch64

stage "WebAssembly: the module under node, the page in Chromium"
run_tests web scripts/web-test.sh
