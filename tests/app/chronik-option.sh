#!/usr/bin/env bash
# orvik-messer --chronik DATEI on an X server (Xvfb): the main window opens as
# usual and the window "Chronik" appears with it, holding that file (its name
# in the title); asked to close (SIGTERM) with nothing changed, the program
# ends with 0. The recently opened files go into a folder of the test's own.
# Usage: chronik-option.sh PATH/TO/orvik-messer   (run under xvfb-run)
set -u
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FEHLER: $*" >&2; kill -KILL "$pid" 2>/dev/null; exit 1; }

cat >"$folder/probe.chronik.json" <<'CHRONIK'
{"format": "orvik-chronik", "version": 1, "name": "Die Probe", "jetzt": "2271-08-15T00:00", "eintraege": []}
CHRONIK
XDG_CONFIG_HOME=$folder/config QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 "$program" --chronik "$folder/probe.chronik.json" &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Ruzevovir Orvik-Messer ;-\)$' | head -1)
[ -n "$main" ] || fail "kein Hauptfenster nach 30 s"
chronik=$(timeout 30 xdotool search --sync --onlyvisible --name '^Die Probe .* Chronik$' | head -1)
[ -n "$chronik" ] || fail "kein Fenster 'Die Probe – Chronik' nach 30 s"
[ "$main" != "$chronik" ] || fail "Hauptfenster und Chronik sind dasselbe Fenster"
grep -q "probe.chronik.json" "$folder/config/orvik-messer/orvik-messer.conf" ||
  fail "die geöffnete Datei steht nicht unter den zuletzt geöffneten"
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "FEHLER: Exit-Code $rc nach SIGTERM" >&2; exit 1; }
