#!/usr/bin/env bash
# The page's budgets in headless Chromium (tests/web/page/bench.py): the whole
# site gzip-compressed against 200 KB (exit status 1 above it), the time from
# navigation until the page is ready beside the same time for a static copy of
# the ready page without wasm, with their ratio, and the time from a click on
# "umrechnen" to the Kridan result. Builds the site first.
#
#   scripts/bench-web.sh [LOADS] [CLICKS]     medians of 15 loads, 500 clicks by default
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

install_packages chromium chromium-driver python3-selenium
scripts/web.sh --no-serve >/dev/null
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)" --target orvik_example_tables >/dev/null
ORVIK_SITE="$PWD/build/web/site" ORVIK_EXAMPLE_TABLES="$PWD/build/release/tests/web/orvik_example_tables" \
  /usr/bin/python3 tests/web/page/bench.py "$@"
