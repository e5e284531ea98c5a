#!/usr/bin/env bash
# orvik-messer --chronik DATEI on an X server (Xvfb): the main window opens as
# usual and the window "Chronik" appears with it, holding that file (its name
# in the title); asked to close (SIGTERM) with nothing changed, the program
# ends with 0. The recently opened files go into a folder of the test's own;
# started without --chronik, the program opens no settings file (strace).
# Usage: chronik-option.sh PATH/TO/orvik-messer   (run under xvfb-run)
set -u
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() { echo "FEHLER: $*" >&2; kill -KILL "$pid" 2>/dev/null; exit 1; }
export XDG_CONFIG_HOME=$folder/config QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8
main_window='^Ruzevovir Orvik-Messer ;-\)$'

# The main window alone: every file the program opens until it shows.
strace -f -qq -e trace=open,openat,stat,newfstatat,access -o "$folder/start.trace" "$program" &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name "$main_window" | head -1)
[ -n "$main" ] || fail "kein Hauptfenster nach 30 s"
kill -TERM "$(xdotool getwindowpid "$main")"
wait "$pid" || fail "Exit-Code $? nach SIGTERM"
grep -q 'libQt6Widgets' "$folder/start.trace" || fail "strace hat das Öffnen der Bibliotheken nicht gesehen"
settings=$folder/config/orvik-messer
! grep -q "$settings" "$folder/start.trace" || fail "der Start liest eine Einstellungsdatei: $(grep "$settings" "$folder/start.trace")"

cat >"$folder/probe.chronik.json" <<'CHRONIK'
{"format": "orvik-chronik", "version": 1, "name": "Die Probe", "jetzt": "2271-08-15T00:00", "eintraege": []}
CHRONIK
strace -f -qq -e trace=open,openat,stat,newfstatat,access -o "$folder/chronik.trace" \
  "$program" --chronik "$folder/probe.chronik.json" &
pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name "$main_window" | head -1)
[ -n "$main" ] || fail "kein Hauptfenster nach 30 s"
chronik=$(timeout 30 xdotool search --sync --onlyvisible --name '^Die Probe .* Chronik$' | head -1)
[ -n "$chronik" ] || fail "kein Fenster 'Die Probe – Chronik' nach 30 s"
[ "$main" != "$chronik" ] || fail "Hauptfenster und Chronik sind dasselbe Fenster"
grep -q "probe.chronik.json" "$settings/orvik-messer.conf" ||
  fail "die geöffnete Datei steht nicht unter den zuletzt geöffneten"
kill -TERM "$(xdotool getwindowpid "$main")"
rc=0
wait "$pid" || rc=$?
[ "$rc" -eq 0 ] || { echo "FEHLER: Exit-Code $rc nach SIGTERM" >&2; exit 1; }
# The Chronik window does read its settings, where the trace sees it.
grep -q "$settings" "$folder/chronik.trace" || fail "strace sieht das Lesen der Einstellungen nicht"
