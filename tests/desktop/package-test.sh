#!/usr/bin/env bash
# Builds the Debian package with CPack, installs it on this machine (dpkg -i,
# then apt-get -f install for missing dependencies), finds the Chronik's file
# type known and given to the program's menu entry, starts the installed
# window program, sees its window open and the program end with exit code 0
# once asked to close, and removes the package again. It changes the machine
# it runs on, so it runs only when asked to (ORVIK_PACKAGE_TEST=1, as
# scripts/test.sh sets it); it needs root and dpkg. Otherwise it reports
# "skipped" (exit 77).
# Usage: package-test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
skip() { echo "übersprungen: $*"; exit 77; }

[ "${ORVIK_PACKAGE_TEST:-}" = 1 ] || skip "installiert ein Paket: nur mit ORVIK_PACKAGE_TEST=1"
[ "$(id -u)" -eq 0 ] || skip "braucht root (dpkg -i)"
for tool in dpkg dpkg-deb dpkg-shlibdeps apt-get cpack flock xvfb-run xdotool xdg-mime mimetype \
            update-mime-database update-desktop-database; do
  command -v "$tool" >/dev/null || skip "$tool fehlt (scripts/setup.sh installiert es)"
done

# One run at a time on this machine: two would install and remove the same package.
exec 9>/run/lock/orvik-messer-package-test.lock
flock 9

if dpkg-query -W -f='${Status}' orvik-messer 2>/dev/null | grep -q 'ok installed'; then
  skip "orvik-messer ist schon installiert; der Test ändert keine bestehende Installation"
fi

rm -rf "$work" && mkdir -p "$work"
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/orvik-messer_*.deb)
echo "Paket: $(basename "$deb"), $(stat -c %s "$deb") Bytes"

failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }

# The declared dependencies: the Qt libraries the programs link, found by
# dpkg-shlibdeps, the SVG plug-in for the window icon and the window's font
# (Tahoma, in fonts-wine); the fallback fonts as a recommendation.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 fonts-wine; do
  [[ ", $depends," == *", $dep "* || ", $depends," == *", $dep,"* ]] || fail "Depends nennt $dep nicht"
done
[[ "$(dpkg-deb -f "$deb" Recommends)" == *fonts-dejavu-core* ]] || fail "Recommends nennt fonts-dejavu-core nicht"
[[ "$(dpkg-deb -f "$deb" Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends nennt qt6-translations-l10n nicht"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
echo "Inhalt:"; dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {printf "  %8d %s\n", $3, $6}'
for path in ./usr/bin/orvik-messer ./usr/bin/orvik \
            ./usr/share/applications/de.orvikmesser.OrvikMesser.desktop \
            ./usr/share/metainfo/de.orvikmesser.OrvikMesser.metainfo.xml \
            ./usr/share/mime/packages/de.orvikmesser.OrvikMesser.xml \
            ./usr/share/icons/hicolor/scalable/apps/orvik-messer.svg \
            ./usr/share/icons/hicolor/48x48/apps/orvik-messer.png \
            ./usr/share/man/man1/orvik-messer.1.gz ./usr/share/man/man1/orvik.1.gz \
            ./usr/share/man/de/man1/orvik-messer.1.gz ./usr/share/man/de/man1/orvik.1.gz \
            ./usr/share/doc/orvik-messer/copyright; do
  grep -qx "$path" <<<"$contents" || fail "$path fehlt im Paket"
done

remove() { dpkg -r orvik-messer >/dev/null 2>&1 || true; }
trap remove EXIT
if ! dpkg -i "$deb" >"$work/dpkg.log" 2>&1; then
  echo "dpkg -i: Abhängigkeiten fehlen, apt-get -f install holt sie"
  DEBIAN_FRONTEND=noninteractive apt-get -f install -y -qq -o DPkg::Lock::Timeout=120 >"$work/apt.log" 2>&1 ||
    { cat "$work/dpkg.log" "$work/apt.log"; exit 1; }
fi
dpkg-query -W -f='${Status}' orvik-messer | grep -q 'ok installed' || { fail "Paket nicht installiert"; exit 1; }

version=$(dpkg-deb -f "$deb" Version)
[ "$(/usr/bin/orvik --version)" = "orvik $version" ] || fail "orvik --version: $(/usr/bin/orvik --version)"
[ "$(command -v orvik-messer)" = /usr/bin/orvik-messer ] || fail "orvik-messer liegt nicht im Suchpfad"

# The Chronik's file type, as a file manager asks for it outside any desktop
# (xdg-mime's generic way, no user settings): the triggers of shared-mime-info
# and desktop-file-utils ran with the installation, so a *.chronik.json file
# has the type, and the program's menu entry is the one to open it.
mkdir -p "$work/mime/home"
cat >"$work/mime/x.chronik.json" <<'CHRONIK'
{"format": "orvik-chronik", "version": 1, "name": "Die Probe", "jetzt": "2271-08-15T00:00", "eintraege": []}
CHRONIK
xdg_mime() { env -i PATH=/usr/bin:/bin HOME="$work/mime/home" xdg-mime query "$@" 2>&1; }
filetype=$(xdg_mime filetype "$work/mime/x.chronik.json")
[ "$filetype" = application/x-orvik-chronik+json ] || fail "xdg-mime query filetype x.chronik.json: $filetype"
handler=$(xdg_mime default application/x-orvik-chronik+json)
[ "$handler" = de.orvikmesser.OrvikMesser.desktop ] || fail "xdg-mime query default: '$handler'"

# running PID: whether the process is there and not yet ended (a zombie has
# ended); catches_term PID: whether it has its SIGTERM handler in place (bit
# 15 of SigCgt in /proc/PID/status), as the program does right before it
# opens its window.
running() {
  local state
  state=$(awk '/^State:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}

# On the offscreen platform: the program starts, opens its window and ends
# with 0 when the session asks it to (SIGTERM), however soon that comes.
QT_QPA_PLATFORM=offscreen LANG=de_DE.UTF-8 /usr/bin/orvik-messer >"$work/offscreen.log" 2>&1 &
pid=$!
deadline=$((SECONDS + 60))
while running "$pid" && ! catches_term "$pid" && [ "$SECONDS" -lt "$deadline" ]; do
  sleep 0.05
done
if running "$pid" && catches_term "$pid"; then
  kill -TERM "$pid"
  rc=0; wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "offscreen: Exit-Code $rc nach SIGTERM"
elif running "$pid"; then
  kill -KILL "$pid"; wait "$pid" || true
  fail "offscreen: nach 60 s fängt das Programm SIGTERM noch nicht ab: $(cat "$work/offscreen.log")"
else
  rc=0; wait "$pid" || rc=$?
  fail "offscreen: das Programm endete von selbst mit $rc: $(cat "$work/offscreen.log")"
fi

# On an X server: the window appears with its caption; closed, the program
# ends with 0.
cat >"$work/x11-run.sh" <<'INNER'
set -u
QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 /usr/bin/orvik-messer &
pid=$!
if ! timeout 30 xdotool search --sync --onlyvisible --name '^Ruzevovir Orvik-Messer ;-\)$' >/dev/null; then
  echo "kein Fenster 'Ruzevovir Orvik-Messer ;-)' nach 30 s" >&2
  kill -KILL "$pid"; exit 1
fi
# The class the menu entry names (StartupWMClass), so the desktop groups the
# window under its menu entry.
xdotool search --class '^orvik-messer$' >/dev/null || { echo "kein Fenster der Klasse orvik-messer" >&2; kill -KILL "$pid"; exit 1; }
kill -TERM "$pid"
wait "$pid"
INNER
rc=0
xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/x11-run.sh" >"$work/x11.log" 2>&1 || rc=$?
[ "$rc" -eq 0 ] || fail "X11: Exit-Code $rc: $(cat "$work/x11.log")"

remove
trap - EXIT
[ ! -e /usr/bin/orvik-messer ] || fail "nach dpkg -r liegt /usr/bin/orvik-messer noch da"
# Removed, the package takes its file type and its place as the handler along.
[ "$(xdg_mime filetype "$work/mime/x.chronik.json")" != application/x-orvik-chronik+json ] ||
  fail "nach dpkg -r ist der Dateityp der Chronik noch bekannt"
[ -z "$(xdg_mime default application/x-orvik-chronik+json)" ] ||
  fail "nach dpkg -r öffnet noch $(xdg_mime default application/x-orvik-chronik+json) die Chronik"
[ "$failures" -eq 0 ]
