#!/usr/bin/env bash
# Installs the build into a fresh folder with `cmake --install` and checks that
# every file of a desktop application lands where the freedesktop.org
# conventions put it under the prefix, and that the menu entry, the metainfo
# and the icons agree with each other and with docs/screenshots.
# Usage: install-layout.sh BUILD_DIR STAGE_DIR SOURCE_DIR
set -euo pipefail
build=$1 stage=$2 source=$3
id=de.orvikmesser.OrvikMesser

rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null

failures=0
fail() { echo "FEHLER: $*" >&2; failures=$((failures + 1)); }

for program in orvik-messer orvik; do
  [ -x "$stage/bin/$program" ] || fail "bin/$program fehlt oder ist nicht ausführbar"
  man=$stage/share/man/man1/$program.1.gz
  if [ -f "$man" ]; then
    gzip -t "$man" || fail "$man ist kein gültiges gzip"
    # groff's warnings about the page's markup (unknown macros, bad escapes).
    warnings=$(gzip -dc "$man" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "$program.1: $warnings"
  else
    fail "Handbuchseite $man fehlt"
  fi
done

desktop=$stage/share/applications/$id.desktop
metainfo=$stage/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "Menüeintrag $desktop fehlt"
[ -f "$metainfo" ] || fail "Metainfo $metainfo fehlt"
[ -f "$stage/share/doc/orvik-messer/copyright" ] || fail "share/doc/orvik-messer/copyright fehlt"

icons=$stage/share/icons/hicolor
[ -f "$icons/scalable/apps/orvik-messer.svg" ] || fail "scalable/apps/orvik-messer.svg fehlt"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/orvik-messer.png
  if [ -f "$png" ]; then
    # Width and height from the PNG header (bytes 16..23, big-endian).
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "$png ist ${w}x${h} statt ${size}x${size}"
  else
    fail "Symbol $png fehlt"
  fi
done

if [ -f "$desktop" ]; then
  grep -qx 'Exec=orvik-messer' "$desktop" || fail "Exec im Menüeintrag ist nicht orvik-messer"
  grep -qx 'Icon=orvik-messer' "$desktop" || fail "Icon im Menüeintrag ist nicht orvik-messer"
  grep -qx 'Categories=Utility;Calculator;' "$desktop" || fail "Kategorien im Menüeintrag"
  grep -q '^Name\[de\]=' "$desktop" || fail "kein deutscher Name im Menüeintrag"
  grep -q '^Comment\[de\]=' "$desktop" || fail "kein deutscher Kommentar im Menüeintrag"
fi
if [ -f "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "die Metainfo nennt den Menüeintrag nicht"
  grep -q '<summary xml:lang="de">' "$metainfo" || fail "keine deutsche Zusammenfassung in der Metainfo"
  # Every screenshot of the pages is listed, and nothing else.
  listed=$(grep -o 'screenshots/[a-z]*\.png' "$metainfo" | sed 's|screenshots/||' | sort)
  present=$(find "$source/docs/screenshots" -maxdepth 1 -name '*.png' -printf '%f\n' | sort)
  [ -n "$present" ] || fail "docs/screenshots enthält keine Bilder"
  [ "$listed" = "$present" ] || fail "Metainfo listet [$(echo $listed)], docs/screenshots hat [$(echo $present)]"
fi

# Nothing but the programs and their data: no libraries or headers of the build.
unexpected=$(cd "$stage" && find . -type f | grep -Ev '^\./(bin/orvik(-messer)?|share/(applications|metainfo|icons/hicolor|man/man1|doc/orvik-messer)/.*)$' || true)
[ -z "$unexpected" ] || fail "unerwartete Dateien: $unexpected"

[ "$failures" -eq 0 ]
