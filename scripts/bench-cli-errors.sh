#!/usr/bin/env bash
# What bad lines cost against good ones: times `orvik kridan` and
# `orvik jebeem` on 1,000,000 good dates from standard input, on 1,000,000
# empty lines and on 1,000,000 dates that do not exist ("31.02.2271"), and
# `orvik alle` on 1,000,000 good moments and on 1,000,000 dates that do not
# exist ("2271-13-45"); each bad line gets an empty output line and
# "Zeile N: ..." on standard error, both outputs going to files. Prints the
# ratio of their work (user + system seconds), bad lines against good ones.
# The good dates are ISO dates spread evenly over 01.01.2270..31.12.2272, near
# the calendars' reference dates, where a conversion costs least: the ratio is
# against the cheapest good lines. The good moments are those dates with a
# time of day (2270-01-01T00:00, 2270-01-02T00:37, ...).
#
#   scripts/bench-cli-errors.sh [path/to/orvik] [count]
#
# Without a path it builds build/release/cli/orvik first. Runs under German
# settings (LANG=de_DE.UTF-8); fails unless every good line converts and every
# bad line is reported.
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/lib.sh
bench_setup 1000000 "$@"

awk -v n="$count" -v good="$work/good.txt" -v empty="$work/empty.txt" -v wrong="$work/wrong.txt" \
  -v moments="$work/moments.txt" -v wrong_moment="$work/wrong-moment.txt" '
  BEGIN {
    split("31 28 31 30 31 30 31 31 30 31 30 31", length_of)
    days = 0
    for (y = 2270; y <= 2272; y++)
      for (m = 1; m <= 12; m++)
        for (d = 1; d <= length_of[m] + (m == 2 && y % 4 == 0); d++)
          date[days++] = sprintf("%04d-%02d-%02d", y, m, d)
    for (i = 0; i < n; i++) {
      print date[i % days] > good
      print "" > empty
      print "31.02.2271" > wrong
      minute = i * 37 % 1440
      printf "%sT%02d:%02d\n", date[i % days], int(minute / 60), minute % 60 > moments
      print "2271-13-45" > wrong_moment
    }
  }'

# Runs orvik COMMAND on INPUT; prints "wall user sys" and leaves its outputs
# in out.txt and err.txt and its exit status in status.txt.
run() {
  local TIMEFORMAT='%R %U %S'
  local status=0
  { time orvik_de "$1" <"$2" >"$work/out.txt" 2>"$work/err.txt" || status=$?; } 2>&1
  echo "$status" >"$work/status.txt"
}

printf '%-8s %-6s %9s %8s %8s %8s %8s\n' command input lines wall user sys work
# command, then its inputs as kind=file: the good lines first.
benches=(
  "kridan good=good.txt empty=empty.txt wrong=wrong.txt"
  "jebeem good=good.txt empty=empty.txt wrong=wrong.txt"
  "alle good=moments.txt wrong=wrong-moment.txt"
)
for bench in "${benches[@]}"; do
  read -r command inputs <<<"$bench"
  declare -A work_of=()
  kinds=()
  for input in $inputs; do
    kind=${input%%=*}
    kinds+=("$kind")
    run "$command" "$work/${input#*=}" >"$work/times.txt"
    read -r wall user sys <"$work/times.txt"
    status=$(cat "$work/status.txt")
    lines=$(wc -l <"$work/out.txt")
    blank=$(grep -c '^$' "$work/out.txt" || true)
    messages=$(wc -l <"$work/err.txt")
    if [[ "$kind" == good && ("$status" -ne 0 || "$lines" -ne "$count" || "$blank" -ne 0 || "$messages" -ne 0) ]] ||
       [[ "$kind" != good && ("$status" -ne 1 || "$blank" -ne "$count" || "$messages" -ne "$count") ]]; then
      echo "orvik $command on $kind lines: status $status, $lines lines, $blank empty, $messages messages" >&2
      exit 1
    fi
    work_of[$kind]=$(cpu_seconds "$user" "$sys" %.2f)
    printf '%-8s %-6s %9d %8s %8s %8s %8s\n' "$command" "$kind" "$count" "$wall" "$user" "$sys" "${work_of[$kind]}"
  done
  ratios=
  for kind in "${kinds[@]:1}"; do
    ratios+="${ratios:+, }$(awk -v k="$kind" -v g="${work_of[good]}" -v b="${work_of[$kind]}" \
      'BEGIN { printf "%s/good work: %.2f", k, (g > 0 ? b / g : 0) }')"
  done
  printf '%-8s %s\n' "$command" "$ratios"
done
