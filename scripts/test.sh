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
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
jobs=$(nproc)

scripts/setup.sh

# The package test installs and removes the Debian package on this machine.
export ORVIK_PACKAGE_TEST=1

stage Release
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVIK_WERROR=ON >/dev/null
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure -j"$jobs"

stage "AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIK_SANITIZE=ON -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON >/dev/null
cmake --build build/sanitize -j"$jobs"
export_sanitizer_options
ctest --test-dir build/sanitize --output-on-failure -j"$jobs"

stage "Fuzz targets (clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer)"
build_fuzz_targets "$jobs" -DORVIK_WERROR=ON
ctest --test-dir build/fuzz -L '^fuzz$' --output-on-failure -j"$jobs"

stage "64-bit ARM (cross build, qemu-user)"
scripts/cross-test.sh aarch64

stage "WebAssembly: the module under node, the page in Chromium"
scripts/web-test.sh
stage_end
