#!/usr/bin/env bash
# Tests the JavaScript module under node and the page in headless Chromium:
# builds both (scripts/web.sh --no-serve), the amd64 orvik and the program
# that writes the shared example tables in build/release; runs tests/web/node with
# node's test runner (the module's surface, every row of the example tables,
# the page bindings in the site's own core, build/web/site/orvik-page-core.*,
# and the differential run against orvik; ORVIK_DIFF_SEED, ORVIK_DIFF_COUNT
# choose its inputs), the types of orvik.d.ts with tsc (Debian's
# node-typescript: tests/web/types, calls that must type-check and calls
# that must not), then the page's tests in tests/web/page in one headless
# Chromium (Debian's chromium, chromium-driver and python3-selenium) against
# build/web/site served on a free port of 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

build_web_tests
# Each runs, whatever the others' results; the script fails when any failed.
status=0
node --test tests/web/node/*.test.mjs || status=1
tsc -p tests/web/types || status=1
# Debian's python3, which has selenium (a python3 of its own on PATH may not).
/usr/bin/python3 tests/web/page/run.py || status=1
exit "$status"
