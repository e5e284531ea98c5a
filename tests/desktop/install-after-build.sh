#!/usr/bin/env bash
# Builds what scripts/build.sh builds (and so scripts/run.sh before it opens
# the window) in a fresh build folder, then installs it and checks the layout
# with install-layout.sh: both programs, the manual pages and the data files.
# Usage: install-after-build.sh SOURCE_DIR WORK_DIR [CMAKE OPTION...]
set -euo pipefail
source=$1 work=$2
shift 2

rm -rf "$work"
ORVIK_JOBS=${ORVIK_JOBS:-4} "$source/scripts/build.sh" "$work/build" "$@" >/dev/null
"$(dirname "$0")/install-layout.sh" "$work/build" "$work/stage" "$source"
rm -rf "$work"
