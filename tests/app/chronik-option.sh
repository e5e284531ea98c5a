#!/usr/bin/env bash
# orvik-messer --chronik DATEI, and DATEI alone as a file manager hands it
# over (%f), on an X server (Xvfb): the main window opens as usual and the
# window "Chronik" appears with it, holding that file (its name in the title);
# asked to close (SIGTERM) with nothing changed, the program ends with 0. A
# file that is not there opens the window "Chronik" with the error box over
# it, and SIGTERM still ends the program with 0. The recently opened files go
# into a folder of the test's own; started without a Chronik, the program
# opens no settings file (strace).
# Usage: chronik-option.sh PATH/TO/orvik-messer   (run under xvfb-run)
set -u
program=$1
folder=$(mktemp -d)
pid=
trap 'rm -rf "$folder"' EXIT
fail() { echo "FEHLER: $*" >&2; [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; exit 1; }

# window TITLE-REGEX: the id of the visible window with that title, once there.
window() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# ends_with_zero WHAT: SIGTERM ends the program with exit status 0 within 30 s.
ends_with_zero() {
  kill -TERM "$pid"
  sleep 30 &
  local deadline=$! rc=0 ended
  wait -n -p ended "$pid" "$deadline" || rc=$?
  if [ "$ended" = "$deadline" ]; then
    fail "$1: das Programm endet 30 s nach SIGTERM nicht"
  fi
  kill "$deadline"
  pid=
  [ "$rc" -eq 0 ] || fail "$1: Exit-Code $rc nach SIGTERM"
}

# The main window alone: every file the program opens until it shows. (A
# sanitizer build's leak check cannot run under strace: it is left out there.)
XDG_CONFIG_HOME=$folder/config QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq -e trace=open,openat,stat,newfstatat,access -o "$folder/start.trace" "$program" &
pid=$!
main=$(window '^Ruzevovir Orvik-Messer ;-\)$')
[ -n "$main" ] || fail "kein Hauptfenster nach 30 s"
kill -TERM "$(xdotool getwindowpid "$main")"
wait "$pid" || fail "Exit-Code $? nach SIGTERM"
pid=
grep -q 'libQt6Widgets' "$folder/start.trace" || fail "strace hat das Öffnen der Bibliotheken nicht gesehen"
! grep -q "$folder/config/orvik-messer" "$folder/start.trace" ||
  fail "der Start liest eine Einstellungsdatei: $(grep "$folder/config/orvik-messer" "$folder/start.trace")"

cat >"$folder/probe.chronik.json" <<'CHRONIK'
{"format": "orvik-chronik", "version": 1, "name": "Die Probe", "jetzt": "2271-08-15T00:00", "eintraege": []}
CHRONIK
for form in "--chronik $folder/probe.chronik.json" "$folder/probe.chronik.json"; do
  rm -rf "$folder/config"
  # shellcheck disable=SC2086 # the form is the option and its file, or the file
  XDG_CONFIG_HOME=$folder/config QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 "$program" $form &
  pid=$!
  main=$(window '^Ruzevovir Orvik-Messer ;-\)$')
  [ -n "$main" ] || fail "$form: kein Hauptfenster nach 30 s"
  chronik=$(window '^Die Probe .* Chronik$')
  [ -n "$chronik" ] || fail "$form: kein Fenster 'Die Probe – Chronik' nach 30 s"
  [ "$main" != "$chronik" ] || fail "$form: Hauptfenster und Chronik sind dasselbe Fenster"
  grep -q "probe.chronik.json" "$folder/config/orvik-messer/orvik-messer.conf" ||
    fail "$form: die geöffnete Datei steht nicht unter den zuletzt geöffneten"
  ends_with_zero "$form"
done

XDG_CONFIG_HOME=$folder/config QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 "$program" "$folder/fehlt.chronik.json" &
pid=$!
[ -n "$(window ' Chronik$')" ] || fail "fehlt.chronik.json: kein Fenster Chronik nach 30 s"
# The error box, titled with the program's name.
[ -n "$(window '^Orvik-messer$')" ] || fail "fehlt.chronik.json: keine Fehlermeldung nach 30 s"
ends_with_zero fehlt.chronik.json
