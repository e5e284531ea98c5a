#!/usr/bin/env bash
# Times `orvik jebeem`, `orvik kridan` and `orvik alle` on 1,000,000 Earth
# dates from standard input, spread evenly at random (fixed seed) over two
# spans: 01.01.2000..31.12.2500, and the whole calendar 01.01.0001..31.12.9999,
# each once in the German short date format and once in ISO 8601.
#
#   scripts/bench-cli.sh [path/to/orvik] [count]
#
# Without a path it builds build/release/cli/orvik first. Runs under German
# settings (LANG=de_DE.UTF-8). Prints wall, user and system seconds per run and
# the work (user + system) per 10,000 dates, then the work of `orvik kridan`
# and of `orvik alle` against that of `orvik jebeem` on the same dates over
# the whole calendar; fails unless every date converts. Then times `orvik
# alle` and `orvik alle --json` on the ISO dates over the whole calendar, each
# with a time of day (fixed seed), and prints the work of the JSON against
# that of the text. Last, times `orvik blatt --monate 1200 kridan 1 11562`
# (33,012 days, text and --json) against `orvik alle` (text and --json) on
# the same 33,012 moments, the beginnings of those Kridan days, each run
# `sheet_runs` times (10), and prints the work of blatt against that of alle;
# then runs scripts/bench-chronik.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/lib.sh
bench_setup 1000000 "$@"

# `count` dates from first_year..last_year into dates-<span>-de.txt and
# dates-<span>-iso.txt. Day numbers as orvik counts them (30.12.1899 is day 0)
# to civil dates.
make_dates() {
  local span=$1 first_year=$2 last_year=$3
  awk -v n="$count" -v fy="$first_year" -v ly="$last_year" \
    -v german="$work/dates-$span-de.txt" -v iso="$work/dates-$span-iso.txt" '
    function days_from_civil(y, m, d,   era, yoe, doy) {
      y -= (m <= 2); era = int(y / 400); yoe = y - era * 400
      doy = int((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5) + d - 1
      return era * 146097 + yoe * 365 + int(yoe / 4) - int(yoe / 100) + doy - 693899
    }
    BEGIN {
      srand(2271)
      first = days_from_civil(fy, 1, 1); last = days_from_civil(ly, 12, 31)
      for (i = 0; i < n; i++) {
        z = first + int(rand() * (last - first + 1)) + 693899
        era = int(z / 146097); doe = z - era * 146097
        yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
        doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
        mp = int((5 * doy + 2) / 153); d = doy - int((153 * mp + 2) / 5) + 1
        m = mp < 10 ? mp + 3 : mp - 9; y = yoe + era * 400 + (m <= 2)
        printf "%02d.%02d.%04d\n", d, m, y > german
        printf "%04d-%02d-%02d\n", y, m, d > iso
      }
    }'
}
make_dates 2000-2500 2000 2500
make_dates 0001-9999 1 9999

TIMEFORMAT='%R %U %S'
declare -A work_of
printf '%-8s %-10s %-7s %10s %8s %8s %8s %18s\n' command span format dates wall user sys "work/10000 dates"
for span in 2000-2500 0001-9999; do
  for command in jebeem kridan alle; do
    for format in de iso; do
      input="$work/dates-$span-$format.txt"
      { times=$( { time orvik_de "$command" <"$input" >"$work/out.txt" 2>"$work/err.txt"; } 2>&1 ); } || {
        echo "orvik $command failed on $span:" >&2
        head -5 "$work/err.txt" >&2
        exit 1
      }
      lines=$(wc -l <"$work/out.txt")
      empty=$(grep -c '^$' "$work/out.txt" || true)
      if [[ "$lines" -ne "$count" || "$empty" -ne 0 ]]; then
        echo "orvik $command: $lines lines, $empty empty, for $count dates from $span" >&2
        exit 1
      fi
      read -r wall user sys <<<"$times"
      per=$(awk -v u="$user" -v s="$sys" -v n="$count" 'BEGIN { printf "%.3f s", (u + s) * 10000 / n }')
      printf '%-8s %-10s %-7s %10d %8s %8s %8s %18s\n' "$command" "$span" "$format" "$count" "$wall" "$user" "$sys" "$per"
      work_of["$command-$span-$format"]=$(cpu_seconds "$user" "$sys")
    done
  done
done

# The costs against `orvik jebeem` on the same dates over the whole calendar.
for command in kridan alle; do
  for format in de iso; do
    awk -v c="$command" -v f="$format" -v a="${work_of[$command-0001-9999-$format]}" \
      -v j="${work_of[jebeem-0001-9999-$format]}" \
      'BEGIN { printf "%s/jebeem, 0001-9999, %s: %.1fx\n", c, f, (j > 0 ? a / j : 0) }'
  done
done

# JSON against text: `alle --json` and `alle` on the same moments.
awk 'BEGIN { srand(2271) } { printf "%s %02d:%02d\n", $0, int(rand() * 24), int(rand() * 60) }' \
  "$work/dates-0001-9999-iso.txt" >"$work/moments.txt"
for json in "" --json; do
  { times=$( { time orvik_de alle $json <"$work/moments.txt" >"$work/out.txt" 2>"$work/err.txt"; } 2>&1 ); } || {
    echo "orvik alle $json failed:" >&2
    head -5 "$work/err.txt" >&2
    exit 1
  }
  read -r wall user sys <<<"$times"
  printf '%-14s %10d moments %8s %8s %8s\n' "alle${json:+ $json}" "$count" "$wall" "$user" "$sys"
  work_of["alle$json"]=$(cpu_seconds "$user" "$sys")
done
awk -v a="${work_of[alle--json]}" -v t="${work_of[alle]}" \
  'BEGIN { printf "alle --json/alle, 0001-9999, moments: %.1fx\n", (t > 0 ? a / t : 0) }'

# The calendar sheet against alle on the moments of its rows: 1200 Kridan
# months from 1. Sil-Diran 11562, each row the moment its Kridan day begins.
sheet_runs=10
orvik_de blatt --json --monate 1200 kridan 1 11562 |
  sed 's/.*"zeitpunkt":"\([^"]*\)".*/\1/' >"$work/sheet-moments.txt"
rows=$(wc -l <"$work/sheet-moments.txt")
if [[ "$rows" -ne 33012 ]]; then
  echo "orvik blatt --monate 1200 kridan 1 11562: $rows rows, not 33012" >&2
  exit 1
fi
# run_times NAME INPUT COMMAND...: the work of sheet_runs runs of COMMAND,
# each reading the file INPUT, printed and kept in work_of[NAME].
run_times() {
  timed_runs "$1" "$sheet_runs" "$2" "${@:3}"
  printf '%-22s %6d rows x %2d %8.2f %8.2f %8.2f\n' "$1" "$rows" "$sheet_runs" "$run_wall" "$run_user" "$run_sys"
}
run_times "blatt" /dev/null orvik_de blatt --monate 1200 kridan 1 11562
run_times "alle" "$work/sheet-moments.txt" orvik_de alle
run_times "blatt --json" /dev/null orvik_de blatt --json --monate 1200 kridan 1 11562
run_times "alle --json" "$work/sheet-moments.txt" orvik_de alle --json
for json in "" " --json"; do
  awk -v j="$json" -v b="${work_of[blatt$json]}" -v a="${work_of[alle$json]}" \
    'BEGIN { printf "blatt%s/alle%s, 33012 Kridan days: %.2fx\n", j, j, (a > 0 ? b / a : 0) }'
done

# Last, the Chronik's subcommands on a Chronik of 10,000 entries.
scripts/bench-chronik.sh "$orvik"
