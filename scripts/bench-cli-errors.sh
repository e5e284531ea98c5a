#!/usr/bin/env bash
# What bad lines cost against good ones: times `orvik kridan` and
# `orvik jebeem` on 1,000,000 good dates from standard input, on 1,000,000
# empty lines and on 1,000,000 dates that do not exist ("31.02.2271"; each a
# bad line: an empty output line and "Zeile N: ..." on standard error), both outputs going to files, and prints the ratio of their
# work (user + system seconds). The good dates are ISO dates spread evenly over
# 01.01.2270..31.12.2272, near the calendars' reference dates, where a
# conversion costs least: the ratio is against the cheapest good lines.
#
#   scripts/bench-cli-errors.sh [path/to/orvik] [count]
#
# Without a path it builds build/release/cli/orvik first. Runs under German
# settings (LANG=de_DE.UTF-8); fails unless every good date converts and every
# empty line is reported.
set -euo pipefail
cd "$(dirname "$0")/.."

orvik=${1:-}
count=${2:-1000000}
if [[ -z "$orvik" ]]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/release -j"$(nproc)" --target orvik >/dev/null
  orvik=build/release/cli/orvik
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$count" -v good="$work/good.txt" -v empty="$work/empty.txt" -v wrong="$work/wrong.txt" '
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
    }
  }'

# Runs orvik COMMAND on INPUT; prints "wall user sys" and leaves its outputs
# in out.txt and err.txt and its exit status in status.txt.
run() {
  local TIMEFORMAT='%R %U %S'
  local status=0
  { time env -u LC_ALL -u LC_NUMERIC -u LC_TIME LANG=de_DE.UTF-8 "$orvik" "$1" <"$2" >"$work/out.txt" \
      2>"$work/err.txt" || status=$?; } 2>&1
  echo "$status" >"$work/status.txt"
}

printf '%-8s %-6s %9s %8s %8s %8s %8s\n' command input lines wall user sys work
for command in kridan jebeem; do
  declare -A work_of=()
  for kind in good empty wrong; do
    read -r wall user sys < <(run "$command" "$work/$kind.txt")
    status=$(cat "$work/status.txt")
    lines=$(wc -l <"$work/out.txt")
    blank=$(grep -c '^$' "$work/out.txt" || true)
    messages=$(wc -l <"$work/err.txt")
    if [[ "$kind" == good && ("$status" -ne 0 || "$lines" -ne "$count" || "$blank" -ne 0 || "$messages" -ne 0) ]] ||
       [[ "$kind" != good && ("$status" -ne 1 || "$blank" -ne "$count" || "$messages" -ne "$count") ]]; then
      echo "orvik $command on $kind lines: status $status, $lines lines, $blank empty, $messages messages" >&2
      exit 1
    fi
    work_of[$kind]=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')
    printf '%-8s %-6s %9d %8s %8s %8s %8s\n' "$command" "$kind" "$count" "$wall" "$user" "$sys" "${work_of[$kind]}"
  done
  awk -v c="$command" -v g="${work_of[good]}" -v e="${work_of[empty]}" -v w="${work_of[wrong]}" \
    'BEGIN { printf "%-8s empty/good work: %.2f, wrong/good work: %.2f\n", c, (g > 0 ? e / g : 0), (g > 0 ? w / g : 0) }'
done
