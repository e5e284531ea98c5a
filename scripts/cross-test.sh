#!/usr/bin/env bash
# Cross test on another CPU: scripts/cross-test.sh aarch64
#
# Installs what it needs from Debian's packages (the aarch64 cross compiler,
# qemu-user, and through multiarch the arm64 QtCore and GoogleTest beside the
# amd64 ones), cross-builds the Qt-free cores with their tests and orvik into
# build/aarch64/, and under qemu-user:
#   - runs every core test program and replays every fuzz corpus;
#   - runs orvik's own tests (the amd64 test program, which starts the arm64
#     orvik through a wrapper);
#   - runs the arm64 orvik and an amd64 orvik built from the same sources on
#     the same inputs (the travel memos with 18-digit numbers, both calendars)
#     under German, US and C settings: every text, error and exit code must
#     be the same.
# The test programs run with ORVIK_EXHAUSTIVE_SAMPLE=20000 (unless it is set):
# their exhaustive loops check a seeded sample of 20,000 cases, not all.
# Each stage ends with its time in seconds, the whole run with its total.
# Building against the arm64 QtCore needs its headers and CMake files: they
# come from Debian's qt6-base-dev and qmake6 packages for arm64 of the
# installed QtCore's version, unpacked into build/aarch64/qt6 (installing
# them would pull in the arm64 graphics stack).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

arch=${1:-}
if [ "$arch" != aarch64 ]; then
  echo "usage: $0 aarch64" >&2
  exit 2
fi
start=$(date +%s)
jobs=$(nproc)
root=$PWD
out=$root/build/aarch64
emulator=(qemu-aarch64 -L /usr/aarch64-linux-gnu)

stage "aarch64: packages"
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${as_root[@]}" dpkg --add-architecture arm64
  "${as_root[@]}" apt-get update -qq
fi
install_packages g++-aarch64-linux-gnu qemu-user libqt6core6:arm64 libgtest-dev:arm64

# The arm64 Qt headers and CMake files of exactly the installed QtCore.
qt_version=$(dpkg-query -W -f='${Version}' libqt6core6:arm64)
qt=$out/qt6
if [ "$(cat "$qt/version" 2>/dev/null)" != "$qt_version" ]; then
  rm -rf "$qt" "$out/debs"
  mkdir -p "$qt" "$out/debs"
  (cd "$out/debs" && apt-get download -q "qt6-base-dev:arm64=$qt_version" "qmake6:arm64=$qt_version" 2>&1 |
    grep -v '^W: Download is performed unsandboxed' || true)
  for deb in "$out"/debs/*.deb; do dpkg-deb -x "$deb" "$qt"; done
  # The CMake files name the library beside themselves: the installed one.
  for lib in /usr/lib/aarch64-linux-gnu/libQt6Core.so.6*; do
    ln -sf "$lib" "$qt/usr/lib/aarch64-linux-gnu/"
  done
  echo "$qt_version" > "$qt/version"
fi

stage "aarch64: cross build"
cmake -S . -B "$out/build" --toolchain "$root/cmake/aarch64-linux-gnu.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DORVIK_GUI=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON -DQt6_DIR="$qt/usr/lib/aarch64-linux-gnu/cmake/Qt6" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$out/build" -j"$jobs"
orvik_arm64=$(find "$out/build" -type f -name orvik -perm -u+x | head -n1)
file -b "$orvik_arm64" | grep -q 'ARM aarch64' || { echo "no arm64 orvik: $orvik_arm64" >&2; exit 1; }

# orvik's tests run on the host; the program they start is the arm64 orvik.
wrapper=$out/orvik-arm64
printf '#!/bin/sh\nexec %s "%s" "$@"\n' "${emulator[*]}" "$orvik_arm64" > "$wrapper"
chmod +x "$wrapper"

stage "aarch64: host build of orvik's tests and of orvik for comparison"
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DORVIK_GUI=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON \
  -DORVIK_CLI_PROGRAM="$wrapper" >/dev/null
cmake --build "$out/host" -j"$jobs" --target orvik_cli_tests orvik_cli_example_tests orvik
orvik_amd64=$(find "$out/host" -type f -name orvik -perm -u+x | head -n1)
cli_tests=$(find "$out/host" -type f \( -name orvik_cli_tests -o -name orvik_cli_example_tests \) -perm -u+x)

# Under emulation the exhaustive test loops take a seeded sample of this
# many cases instead of every one (natively they run in full).
export ORVIK_EXHAUSTIVE_SAMPLE=${ORVIK_EXHAUSTIVE_SAMPLE:-20000}

stage "aarch64: core tests under qemu-user"
failed=0
while IFS= read -r test; do
  echo "-- ${test#"$out/build/"}"
  "${emulator[@]}" "$test" --gtest_brief=1 || failed=1
done < <(find "$out/build/tests" -type f -perm -u+x \( -name '*_test' -o -name '*_tests' \) ! -name 'orvik_cli_*' | sort)
ctest --test-dir "$out/build" -L '^corpus$' --output-on-failure -j"$jobs" || failed=1

stage "aarch64: orvik's tests with the arm64 orvik"
for cli_test in $cli_tests; do "$cli_test" --gtest_brief=1 || failed=1; done

stage "aarch64: orvik on arm64 and amd64, the same texts"
# One run per line: the arguments, then "|" and the standard input (\n for
# line breaks). German notation first; under US and C settings the same
# texts are read with "." as decimal separator or fail the same way.
runs=(
  "reisedauer|"
  "reisedauer --faktor 123456789012345678 --strecke 987654321098765432|"
  "reisedauer --faktor 299792458123456789 --strecke 0,000000000000000001|"
  "reisedauer --faktor 1,5e-7 --strecke 4,2465|"
  "reisedauer --faktor 0 --strecke 120|"
  "reisedauer --faktor 1e299 --strecke 1|"
  "strecke --faktor 999999999999999999 --tage 1491308 --stunden 23 --minuten 59|"
  "strecke --faktor 3,14159265358979324 --tage 0 --stunden 0 --minuten 1|"
  "strecke --faktor 1.5 --tage 12|"
  "strecke --faktor 1e296 --tage 1491308|"
  "faktor --strecke 123456789012345678 --tage 1|"
  "faktor --strecke 0,000001 --tage 0 --stunden 0 --minuten 1|"
  "faktor --strecke 1e300 --minuten 1|"
  "faktor --strecke 120 --tage 0|"
  "faktor --strecke 9,87654321e-300 --tage 100000|"
  "jebeem --tage 30.04.2272 2270-12-17 01.01.0001 31.12.9999|"
  "jebeem --tage 4/30/2272 12/17/2270|"
  "jebeem|2271-08-15\n1899-12-30\n2000-02-29\n"
  "erde 6 vriha VRIHA 524|"
  "erde 1 nargo NARGO -1000|"
  "kridan 2271-08-15 16.06.2271 1.1.1 9999-12-31|"
  "kridan 8/15/2271 6/16/2271|"
  "kridan|2271-08-15\n31.02.2271\n16.06.2271\n"
  "alle 2271-08-16T11:03 0001-01-01T00:00 9999-12-31T23:59|"
  "alle --json|2271-06-16T18:29\n2271-06-16T18:30\nx\n"
  "kridan-erde 17 Tsempir-Dan 11562 15,5|"
  "kridan-erde --json 1 Selif-Anin 19387 18|"
  "plan|"
  "plan --json --abreise-kridan 17 --faktor 7,5 --strecke 1234,5678|"
  "plan --abreise 0001-01-01T00:00 --faktor 0,001 --strecke 0,000123456789|"
)
compared=0
differ=0
for lang in de_DE.UTF-8 en_US.UTF-8 C; do
  for run in "${runs[@]}"; do
    read -r -a args <<< "${run%%|*}"
    input=${run#*|}
    results=()
    for program in "$orvik_amd64" "$wrapper"; do
      result=$(printf "$input" | env -i PATH=/usr/bin:/bin LANG="$lang" "$program" "${args[@]}" 2>&1; echo "exit $?")
      results+=("$result")
    done
    compared=$((compared + 1))
    if [ "${results[0]}" != "${results[1]}" ]; then
      differ=$((differ + 1))
      echo "LANG=$lang orvik ${run%%|*}: the texts differ"
      diff <(echo "${results[0]}") <(echo "${results[1]}") || true
    fi
  done
done
echo "$compared runs compared, $differ differ"
[ "$differ" -eq 0 ] || failed=1

stage_end
echo "== aarch64: $(( $(date +%s) - start )) s =="
exit "$failed"
