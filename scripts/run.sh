#!/usr/bin/env bash
# Builds Orvik-Messer (Release) and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "orvik-messer: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)." >&2
  exit 1
fi

scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DORVIK_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target orvik-messer -j"$(nproc)"
exec build/release/app/orvik-messer "$@"
