#!/usr/bin/env bash
# Takes docs/screenshots/web.png: the page's planner at a phone's 360 px beside
# a desktop's 1024 px, after "berechne Ankunft", German settings, in headless
# Chromium (Debian's chromium, chromium-driver, python3-selenium). Builds the
# site first (scripts/web.sh --no-serve).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

install_packages chromium chromium-driver python3-selenium
scripts/web.sh --no-serve
LANGUAGE=de LANG=de_DE.UTF-8 ORVIK_SITE="$PWD/build/web/site" /usr/bin/python3 tests/web/page/screenshot.py docs/screenshots/web.png
