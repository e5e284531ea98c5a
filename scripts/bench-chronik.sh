#!/usr/bin/env bash
# Times `orvik chronik` on a Chronik of 10,000 entries (fixed seed): a third
# of them repeating, in turn yearly and monthly in each of the three
# calendars and every day, the others once, all beginning within a year of
# 15.08.2271, jetzt.
#
#   scripts/bench-chronik.sh [path/to/orvik] [runs]
#
# Without a path it builds build/release/cli/orvik first. Runs under German
# settings. Prints, each the sum of `runs` runs (5):
# - `chronik liste --json` over its default range, the year from jetzt, which
#   holds 104,327 occurrences, against `alle --json` on the beginnings of the
#   same occurrences;
# - reading and writing the file (`chronik vorstellen --minuten 1`) against
#   `jq . FILE` on it, and the largest memory of vorstellen (its maximum
#   resident set) against the file's size, whole and beyond what vorstellen
#   takes on a Chronik without entries.
# scripts/bench-cli.sh runs it last.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/lib.sh
install_packages jq time
bench_setup 5 "$@"
runs=$count

file="$work/kampagne.chronik.json"
awk -v n=10000 '
  BEGIN {
    srand(2271)
    split("erde jebeem kridan", calendars, " ")
    split("31 28 31 30 31 30 31 31 30 31 30 31", length_of, " ")
    printf "{\n  \"format\": \"orvik-chronik\",\n  \"version\": 1,\n  \"name\": \"Messung\",\n"
    printf "  \"jetzt\": \"2271-08-15T00:00\",\n  \"eintraege\": [\n"
    for (i = 0; i < n; i++) {
      # A day 0..364 after 15.08.2271, and a time of day.
      offset = int(rand() * 365); y = 2271; m = 8; d = 15 + offset
      while (d > length_of[m] + (m == 2 && y % 4 == 0)) { d -= length_of[m] + (m == 2 && y % 4 == 0); m++; if (m > 12) { m = 1; y++ } }
      begin = sprintf("%04d-%02d-%02dT%02d:%02d", y, m, d, int(rand() * 24), int(rand() * 60))
      if (i % 3 == 0) {
        kind = (i / 3) % 7
        if (kind == 6) repetition = "{\"alle_tage\": 1}"
        else repetition = sprintf("{\"kalender\": \"%s\", \"art\": \"%s\"}", calendars[int(kind / 2) + 1], kind % 2 ? "monatlich" : "jaehrlich")
      } else {
        repetition = "null"
      }
      printf "    {\n      \"id\": \"%08x-0000-4000-8000-%012x\",\n      \"titel\": \"Eintrag %d\",\n", i, i, i
      printf "      \"beginn\": \"%s\",\n      \"wiederholung\": %s,\n", begin, repetition
      printf "      \"kategorie\": \"Kategorie %d\",\n      \"sichtbar\": \"%s\",\n", i % 12, i % 5 ? "alle" : "spielleitung"
      printf "      \"notiz\": \"Notiz zu Eintrag %d, mit etwas Text\"\n    }%s\n", i, i + 1 < n ? "," : ""
    }
    printf "  ]\n}\n"
  }' >"$file"

orvik_de chronik liste --json "$file" |
  sed 's/^{"beginn":{.*"zeitpunkt":"\([^"]*\)"},"ende".*/\1/' >"$work/moments.txt"
occurrences=$(wc -l <"$work/moments.txt")
bytes=$(wc -c <"$file")
echo "Chronik: 10000 Einträge, $bytes Bytes; $occurrences Vorkommen von 15.08.2271 bis 14.08.2272"

declare -A work_of
# times NAME INPUT COMMAND...: the work of `runs` runs of COMMAND reading
# INPUT, printed and kept in work_of[NAME].
times() {
  timed_runs "$1" "$runs" "$2" "${@:3}"
  printf '%-34s x %2d %8.2f %8.2f %8.2f\n' "$1" "$runs" "$run_wall" "$run_user" "$run_sys"
}
printf '%-39s %8s %8s %8s\n' "" wall user sys
times "chronik liste --json" /dev/null orvik_de chronik liste --json "$file"
times "alle --json" "$work/moments.txt" orvik_de alle --json
times "chronik vorstellen --minuten 1" /dev/null orvik_de chronik vorstellen "$file" --minuten 1
times "jq . FILE" /dev/null jq . "$file"
awk -v l="${work_of[chronik liste --json]}" -v a="${work_of[alle --json]}" -v o="$occurrences" \
  'BEGIN { printf "chronik liste --json/alle --json, %d occurrences: %.2fx\n", o, (a > 0 ? l / a : 0) }'
awk -v v="${work_of[chronik vorstellen --minuten 1]}" -v j="${work_of[jq . FILE]}" \
  'BEGIN { printf "chronik vorstellen --minuten 1/jq . FILE: %.2fx\n", (j > 0 ? v / j : 0) }'
# max_kib ARGUMENT...: the largest resident set of orvik with these arguments, in KiB.
max_kib() {
  env -u LC_ALL -u LC_NUMERIC -u LC_TIME LANG=de_DE.UTF-8 /usr/bin/time -f %M "$orvik" "$@" 2>&1 >/dev/null | tail -1
}
kib=$(max_kib chronik vorstellen "$file" --minuten 1)
# The program itself, its libraries and locale data: vorstellen on a Chronik without entries.
orvik_de chronik neu "$work/leer.chronik.json"
base=$(max_kib chronik vorstellen "$work/leer.chronik.json" --minuten 1)
awk -v k="$kib" -v b="$base" -v f="$bytes" 'BEGIN {
  printf "chronik vorstellen --minuten 1: %d KiB at most, %.1fx the file; %d KiB beyond an empty Chronik'"'"'s %d KiB, %.1fx the file\n",
    k, k * 1024 / f, k - b, b, (k - b) * 1024 / f
}'
