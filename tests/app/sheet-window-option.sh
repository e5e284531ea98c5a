#!/usr/bin/env bash
# orvik-messer --kalenderblatt on an X server (Xvfb): the main window opens as
# usual and the window "Kalenderblatt" appears with it, in front, holding the
# input focus; asked to close (SIGTERM), the program ends with 0.
# Usage: sheet-window-option.sh PATH/TO/orvik-messer   (run under xvfb-run)
set -u
program=$1
fail() { echo "FEHLER: $*" >&2; kill -KILL "$pid" 2>/dev/null; exit 1; }

QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 "$program" --kalenderblatt &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ruzevovir Orvik-Messer ;-\)$' | head -1)
[ -n "$main" ] || fail "kein Hauptfenster nach 30 s"
sheet=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kalenderblatt$' | head -1)
[ -n "$sheet" ] || fail "kein Fenster 'Kalenderblatt' nach 30 s"
[ "$main" != "$sheet" ] || fail "Hauptfenster und Kalenderblatt sind dasselbe Fenster"
# The window in front takes the keyboard; without a window manager that is
# the X input focus.
focused=
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
  focused=$(xdotool getwindowfocus 2>/dev/null || true)
  [ "$focused" = "$sheet" ] && break
  sleep 0.1
done
[ "$focused" = "$sheet" ] || fail "der Fokus liegt nach 30 s auf $focused, nicht auf dem Kalenderblatt $sheet"
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "FEHLER: Exit-Code $rc nach SIGTERM" >&2; exit 1; }
