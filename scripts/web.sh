#!/usr/bin/env bash
# Builds Orvik-Messer's JavaScript module into build/web/: the plain C++ cores
# and the bindings (web/) compiled to WebAssembly by emscripten in
# build/web/wasm, and the npm package in build/web/npm (package.json,
# orvik.mjs, orvik-core.cjs with its wasm inside, orvik.d.ts); `npm pack` in
# build/web/npm makes the installable package.
#
#   scripts/web.sh --no-serve   builds only
#   scripts/web.sh              builds, and says that there is no page to serve yet
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

serve=1
for arg in "$@"; do
  case $arg in
    --no-serve) serve=0 ;;
    *)
      echo "Aufruf: scripts/web.sh [--no-serve]" >&2
      exit 2
      ;;
  esac
done

install_packages emscripten nodejs
# Debian's emscripten finds its JavaScript tools (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Smallest code: the wasm travels to every browser.
emcmake cmake -S . -B build/web/wasm -DCMAKE_BUILD_TYPE=MinSizeRel -DORVIK_WERROR=ON -DORVIK_GUI=OFF \
  -DORVIK_CLI=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_TESTS=OFF -DORVIK_WEB_PACKAGE_DIR="$PWD/build/web/npm" >/dev/null
cmake --build build/web/wasm -j"$(nproc)"
echo "Paket: build/web/npm ($(du -sh build/web/npm | cut -f1); 'npm pack' dort macht das Paket)"

if [ "$serve" -eq 1 ]; then
  echo "Die Seite gibt es noch nicht: gebaut ist nur das Modul."
fi
