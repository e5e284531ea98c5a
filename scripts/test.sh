#!/usr/bin/env bash
# Builds Orvik-Messer with its tests (compiler warnings are errors in every
# build here) and runs them all through CTest, on Qt's
# offscreen platform (no display needed): once in a Release build, once more in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, where any
# report fails the run; then the fuzz targets, built with clang and libFuzzer,
# each replaying its corpus and fuzzing for a few seconds (scripts/fuzz.sh runs
# them longer); last the cross test on 64-bit ARM under qemu-user
# (scripts/cross-test.sh aarch64).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh

# The package test installs and removes the Debian package on this machine.
export ORVIK_PACKAGE_TEST=1

echo "== Release =="
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVIK_WERROR=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIK_SANITIZE=ON -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

echo "== Fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer) =="
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORVIK_SANITIZE=ON -DORVIK_FUZZ=ON -DORVIK_GUI=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON >/dev/null
cmake --build build/fuzz --target orvik_fuzz -j"$jobs"
ctest --test-dir build/fuzz -L '^fuzz$' --output-on-failure -j"$jobs"

echo "== 64-bit ARM (cross build, qemu-user) =="
scripts/cross-test.sh aarch64
