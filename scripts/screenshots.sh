#!/usr/bin/env bash
# Takes docs/screenshots/{kridan,reisegeschwindigkeit,jebeem,reiseplaner}.png:
# the window program's pages with German settings, each after its button was
# pressed with the keyboard, and docs/screenshots/kalenderblatt.png: the window
# "Kalenderblatt" as --kalenderblatt opens it (Erde, August 2271), on a
# virtual X server (Xvfb), so no display is needed.
# Builds what it needs (Release, in build/release or $ORVIK_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ORVIK_BUILD_DIR:-build/release}

if [ "${1:-}" != --in-xvfb ]; then
  scripts/setup.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target orvik-messer orvik_grab_window -j"$(nproc)"
  mkdir -p docs/screenshots
  ORVIK_BUILD_DIR=$build exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --in-xvfb
fi

unset LC_ALL LC_NUMERIC LC_TIME QT_SCALE_FACTOR
export LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb
"$build/app/orvik-messer" &
pid=$!
trap 'kill -TERM $pid 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ruzevovir Orvik-Messer ;-\)$' | head -1)
xdotool windowfocus --sync "$window"
sleep 0.5

keys() { xdotool key --delay 40 "$@"; sleep 0.3; }
tabs() { for _ in $(seq "$1"); do xdotool key Tab; done; sleep 0.3; }
shot() { "$build/tests/desktop/orvik_grab_window" "$window" "docs/screenshots/$1.png" && echo "docs/screenshots/$1.png"; }

# At start the Kridan page is in front and its tabs have the focus; Tab
# reaches "umrechnen".
tabs 1; keys space
shot kridan
# Ctrl+Tab: the planner, focus on its first choice "Erde"; eight Tabs on
# (the date's three parts, the time's two, factor and distance: the other
# calendars' rows are disabled) is "berechne Ankunft", which Return presses.
keys ctrl+Tab; tabs 8; keys Return
shot reiseplaner
# Ctrl+Tab: the travel page, focus on the factor field; five Tabs on is
# "berechne Reisedauer".
keys ctrl+Tab; tabs 5; keys space
shot reisegeschwindigkeit
# The J'ebeem page, focus on the year field: the upper "umrechnen" is ten
# stops on; one Tab more reaches the page tabs, and the lower "umrechnen" is
# ten stops after them.
keys ctrl+Tab; tabs 10; keys space
tabs 11; keys space
shot jebeem

kill -TERM "$pid"
trap - EXIT
wait "$pid"

# The sheet window, opened in front of the main window.
"$build/app/orvik-messer" --kalenderblatt &
pid=$!
trap 'kill -TERM $pid 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kalenderblatt$' | head -1)
sleep 0.5
shot kalenderblatt

kill -TERM "$pid"
trap - EXIT
wait "$pid"
