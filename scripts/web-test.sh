#!/usr/bin/env bash
# Tests the JavaScript module under node: builds it (scripts/web.sh
# --no-serve), the amd64 orvik and the program that writes the shared example
# tables in build/release, and runs web/tests with node's test runner: the
# module's surface, every row of the example tables, and the differential run
# against orvik (ORVIK_DIFF_SEED, ORVIK_DIFF_COUNT choose its inputs).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web.sh --no-serve
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVIK_WERROR=ON >/dev/null
cmake --build build/release -j"$(nproc)" --target orvik orvik_example_tables
export ORVIK_MODULE="$PWD/build/web/npm/orvik.mjs"
export ORVIK_PROGRAM="$PWD/build/release/cli/orvik"
export ORVIK_EXAMPLE_TABLES="$PWD/build/release/tests/web/orvik_example_tables"
node --test web/tests/*.test.mjs
