#!/usr/bin/env bash
# Builds Orvik-Messer (Release, scripts/build.sh: all it installs) and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "orvik-messer: keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)." >&2
  exit 1
fi

scripts/setup.sh
scripts/build.sh
exec build/release/app/orvik-messer "$@"
