#!/usr/bin/env bash
# Cross test on another CPU: scripts/cross-test.sh aarch64|s390x
#
#   aarch64  64-bit ARM (little-endian, like amd64)
#   s390x    64-bit IBM Z (big-endian: every byte order assumption shows)
#
# Installs what it needs from Debian's packages (the CPU's cross compiler and
# qemu-user), takes the CPU's QtCore and GoogleTest with what they need from
# Debian through multiarch (dpkg --add-architecture) and unpacks them into
# build/<cpu>/sysroot rather than installing them (that would pull in the
# foreign graphics stack with the Qt headers, and where the host has security
# updates that the foreign architecture lacks, the two cannot be installed
# side by side). It cross-builds the Qt-free cores with their tests and orvik
# with cmake/<cpu>-linux-gnu.cmake into build/<cpu>/build, and under
# qemu-user:
#   - runs every core test program and replays every fuzz corpus;
#   - runs orvik's own tests (the amd64 test program, which starts the
#     foreign orvik through a wrapper);
#   - runs the foreign orvik and an amd64 orvik built from the same sources
#     on the same inputs (the travel memos with 18-digit numbers, both
#     calendars) under German, US and C settings: every text, error and exit
#     code must be the same.
# The test programs run with ORVIK_EXHAUSTIVE_SAMPLE=20000 (unless it is set):
# their exhaustive loops check a seeded sample of 20,000 cases, not all.
# Each stage ends with its time in seconds, the whole run with its total.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

# The CPU: its Debian architecture and what file(1) calls its programs.
arch=${1:-}
case "$arch" in
  aarch64) debian_arch=arm64 machine='ARM aarch64' ;;
  s390x) debian_arch=s390x machine='IBM S/390' ;;
  *)
    echo "usage: $0 aarch64|s390x" >&2
    exit 2
    ;;
esac
start=$(date +%s)
jobs=$(nproc)
root=$PWD
triplet=$arch-linux-gnu
out=$root/build/$arch
sysroot=$out/sysroot
emulator=("qemu-$arch" -L "$sysroot")

stage "$arch: packages"
if ! dpkg --print-foreign-architectures | grep -qx "$debian_arch"; then
  "${as_root[@]}" dpkg --add-architecture "$debian_arch"
  "${as_root[@]}" apt-get update -qq
fi
install_packages "g++-$triplet" qemu-user file

# The foreign QtCore and GoogleTest with every library they need (the C
# library included: the programs run with the sysroot as their root), and
# the Qt headers and CMake files of the same version, unpacked anew when
# Debian's versions change.
qt_version=$(apt-cache show --no-all-versions "libqt6core6:$debian_arch" | sed -n 's/^Version: //p')
mapfile -t packages < <(
  apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances "libqt6core6:$debian_arch" "libgtest-dev:$debian_arch" | grep -x "[^ <]*:$debian_arch" | sort -u
  echo "qt6-base-dev:$debian_arch=$qt_version"
  echo "qmake6:$debian_arch=$qt_version"
)
wanted=$(apt-get download --print-uris "${packages[@]}" | awk '{ print $2 }' | sort)
if [ "$(cat "$sysroot/packages" 2>/dev/null)" != "$wanted" ]; then
  rm -rf "$sysroot" "$out/debs"
  mkdir -p "$sysroot" "$out/debs"
  (cd "$out/debs" && apt-get download -q "${packages[@]}" 2>&1 |
    grep -v '^W: Download is performed unsandboxed' || true)
  for deb in "$out"/debs/*.deb; do dpkg-deb -x "$deb" "$sysroot"; done
  echo "$wanted" > "$sysroot/packages"
fi

stage "$arch: cross build"
cmake -S . -B "$out/build" --toolchain "$root/cmake/$triplet.cmake" -DORVIK_CROSS_SYSROOT="$sysroot" \
  -DCMAKE_BUILD_TYPE=Release -DORVIK_GUI=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON \
  -DQt6_DIR="$sysroot/usr/lib/$triplet/cmake/Qt6" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$out/build" -j"$jobs"
orvik_foreign=$(find "$out/build" -type f -name orvik -perm -u+x | head -n1)
file -b "$orvik_foreign" | grep -q "$machine" || { echo "no $debian_arch orvik: $orvik_foreign" >&2; exit 1; }

# orvik's tests run on the host; the program they start is the foreign orvik.
wrapper=$out/orvik-$debian_arch
printf '#!/bin/sh\nexec %s "%s" "$@"\n' "${emulator[*]}" "$orvik_foreign" > "$wrapper"
chmod +x "$wrapper"

stage "$arch: host build of orvik's tests and of orvik for comparison"
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DORVIK_GUI=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_WERROR=ON \
  -DORVIK_CLI_PROGRAM="$wrapper" >/dev/null
cmake --build "$out/host" -j"$jobs" --target orvik_cli_tests orvik_cli_example_tests orvik
orvik_host=$(find "$out/host" -type f -name orvik -perm -u+x | head -n1)
cli_tests=$(find "$out/host" -type f \( -name orvik_cli_tests -o -name orvik_cli_example_tests \) -perm -u+x)

# Under emulation the exhaustive test loops take a seeded sample of this
# many cases instead of every one (natively they run in full).
export ORVIK_EXHAUSTIVE_SAMPLE=${ORVIK_EXHAUSTIVE_SAMPLE:-20000}

stage "$arch: core tests under qemu-user"
failed=0
while IFS= read -r test; do
  echo "-- ${test#"$out/build/"}"
  "${emulator[@]}" "$test" --gtest_brief=1 || failed=1
done < <(find "$out/build/tests" -type f -perm -u+x \( -name '*_test' -o -name '*_tests' \) ! -name 'orvik_cli_*' | sort)
ctest --test-dir "$out/build" -L '^corpus$' --output-on-failure -j"$jobs" || failed=1

stage "$arch: orvik's tests with the $debian_arch orvik"
for cli_test in $cli_tests; do "$cli_test" --gtest_brief=1 || failed=1; done

stage "$arch: orvik on $debian_arch and amd64, the same texts"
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
    for program in "$orvik_host" "$wrapper"; do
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
echo "== $arch: $(( $(date +%s) - start )) s =="
exit "$failed"
