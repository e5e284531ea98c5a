#!/usr/bin/env bash
# Builds Orvik-Messer (Release) with everything `cmake --install` and CPack
# install: the window, orvik and the manual pages (no tests, no benchmarks).
# Usage: scripts/build.sh [BUILD_DIR [CMAKE OPTION...]]
#   BUILD_DIR: build/release unless given; ORVIK_JOBS: parallel jobs, nproc
#   unless set.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
[ $# -eq 0 ] || shift
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVIK_BENCHMARKS=OFF "$@" >/dev/null
cmake --build "$build" --target orvik-messer orvik orvik_man_pages -j"${ORVIK_JOBS:-$(nproc)}"
