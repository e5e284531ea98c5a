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
  # The English page and the German one (the window and --help are German).
  for folder in man1 de/man1; do
    man=$stage/share/man/$folder/$program.1.gz
    if [ -f "$man" ]; then
      gzip -t "$man" || fail "$man ist kein gültiges gzip"
      # groff's warnings about the page's markup (unknown macros, bad escapes).
      warnings=$(gzip -dc "$man" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
      [ -z "$warnings" ] || fail "$folder/$program.1: $warnings"
    else
      fail "Handbuchseite $man fehlt"
    fi
  done
  [ "$(gzip -dc "$stage/share/man/de/man1/$program.1.gz" | grep -c '^\.SH BESCHREIBUNG$')" = 1 ] ||
    fail "de/man1/$program.1 ist nicht deutsch"
  [ "$(gzip -dc "$stage/share/man/man1/$program.1.gz" | grep -c '^\.SH DESCRIPTION$')" = 1 ] ||
    fail "man1/$program.1 ist nicht englisch"
done

# man finds the German pages under a German locale and the English ones
# otherwise. A German locale is built into the stage's neighbour folder with
# localedef (LOCPATH), since the system may have none generated.
if command -v man >/dev/null; then
  locales=$stage.locales
  rm -rf "$locales" && mkdir -p "$locales"
  german=(-L de_DE.UTF-8)
  if localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" >/dev/null 2>&1; then
    german=()
  fi
  for program in orvik-messer orvik; do
    found=$(LOCPATH=$locales LANG=de_DE.UTF-8 LC_ALL= LANGUAGE= MANPATH=$stage/share/man man "${german[@]}" -w "$program" 2>&1)
    [ "$found" = "$stage/share/man/de/man1/$program.1.gz" ] || fail "man $program unter de_DE: $found"
    found=$(LANG=C.UTF-8 LC_ALL= LANGUAGE= MANPATH=$stage/share/man man -w "$program" 2>&1)
    [ "$found" = "$stage/share/man/man1/$program.1.gz" ] || fail "man $program unter C: $found"
  done
  rm -rf "$locales"
else
  fail "man fehlt: scripts/setup.sh installiert es (man-db)"
fi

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
  # A file opened from the file manager comes as the one argument (%f).
  grep -qx 'Exec=orvik-messer %f' "$desktop" || fail "Exec im Menüeintrag ist nicht 'orvik-messer %f'"
  grep -qx 'MimeType=application/x-orvik-chronik+json;' "$desktop" || fail "der Menüeintrag nennt den Typ der Chronik nicht"
  grep -qx 'Icon=orvik-messer' "$desktop" || fail "Icon im Menüeintrag ist nicht orvik-messer"
  grep -qx 'Categories=Utility;Calculator;' "$desktop" || fail "Kategorien im Menüeintrag"
  grep -q '^Name\[de\]=' "$desktop" || fail "kein deutscher Name im Menüeintrag"
  grep -q '^Comment\[de\]=' "$desktop" || fail "kein deutscher Kommentar im Menüeintrag"
  # The actions "Kalenderblatt" and "Chronik" open the main window with that window in front.
  grep -qx 'Actions=Kalenderblatt;Chronik;' "$desktop" || fail "keine Aktionen Kalenderblatt und Chronik im Menüeintrag"
  for action in 'Kalenderblatt --kalenderblatt' 'Chronik --chronik'; do
    read -r name option <<<"$action"
    sed -n "/^\\[Desktop Action $name\\]\$/,/^\\[/p" "$desktop" | grep -qx "Exec=orvik-messer $option" ||
      fail "die Aktion $name ruft nicht orvik-messer $option auf"
  done
fi
if [ -f "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "die Metainfo nennt den Menüeintrag nicht"
  grep -q '<summary xml:lang="de">' "$metainfo" || fail "keine deutsche Zusammenfassung in der Metainfo"
  grep -q '<mediatype>application/x-orvik-chronik+json</mediatype>' "$metainfo" ||
    fail "die Metainfo nennt den Typ der Chronik nicht"
  # Every screenshot of the window is listed, and nothing else (web.png shows
  # the page in a browser, which the package does not install).
  listed=$(grep -o 'screenshots/[a-z]*\.png' "$metainfo" | sed 's|screenshots/||' | sort)
  present=$(find "$source/docs/screenshots" -maxdepth 1 -name '*.png' ! -name web.png -printf '%f\n' | sort)
  [ -n "$present" ] || fail "docs/screenshots enthält keine Bilder"
  [ "$listed" = "$present" ] || fail "Metainfo listet [$(echo $listed)], docs/screenshots hat [$(echo $present)]"
fi

# The Chronik's file type: update-mime-database reads it into a database of
# its own beside the stage, where a *.chronik.json file gets the type under
# both comments, as a kind of JSON.
mime=$stage/share/mime/packages/$id.xml
if [ ! -f "$mime" ]; then
  fail "Dateityp $mime fehlt"
elif command -v update-mime-database >/dev/null; then
  database=$stage.mime
  rm -rf "$database" && mkdir -p "$database/packages"
  cp "$mime" /usr/share/mime/packages/freedesktop.org.xml "$database/packages/"
  if update-mime-database "$database" >"$database.log" 2>&1; then
    grep -qx '50:application/x-orvik-chronik+json:\*\.chronik\.json' "$database/globs2" ||
      fail "globs2 ordnet *.chronik.json nicht zu: $(grep chronik "$database/globs2")"
    grep -qx 'application/x-orvik-chronik+json application/json' "$database/subclasses" ||
      fail "application/x-orvik-chronik+json ist keine Art von application/json"
    for comment in '<comment>Orvik-Messer chronicle</comment>' '<comment xml:lang="de">Orvik-Messer-Chronik</comment>'; do
      grep -qF "$comment" "$database/application/x-orvik-chronik+json.xml" || fail "der Dateityp hat nicht $comment"
    done
  else
    fail "update-mime-database: $(cat "$database.log")"
  fi
  rm -rf "$database" "$database.log"
else
  fail "update-mime-database fehlt: scripts/setup.sh installiert es (shared-mime-info)"
fi

# Nothing but the programs and their data: no libraries or headers of the build.
unexpected=$(cd "$stage" && find . -type f | grep -Ev '^\./(bin/orvik(-messer)?|share/(applications|metainfo|mime/packages|icons/hicolor|man/man1|man/de/man1|doc/orvik-messer)/.*)$' || true)
[ -z "$unexpected" ] || fail "unerwartete Dateien: $unexpected"

[ "$failures" -eq 0 ]
