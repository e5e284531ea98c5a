#!/usr/bin/env bash
# Builds Orvik-Messer for the browser and for node into build/web/: the plain
# C++ cores and the bindings (web/) compiled to WebAssembly by emscripten in
# build/web/wasm, the npm package in build/web/npm (package.json, orvik.mjs,
# regional.mjs, orvik-core.cjs with its wasm inside, orvik.d.ts; `npm pack`
# there makes the installable package) and the page in build/web/site, a
# folder of static files for any web server.
#
#   scripts/web.sh              builds, then serves the page at http://127.0.0.1:8080/
#   scripts/web.sh --port=8181  the same on another port
#   scripts/web.sh --no-serve   builds only
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

serve=1
port=8080
for arg in "$@"; do
  case $arg in
    --no-serve) serve=0 ;;
    --port=[0-9]*) port=${arg#--port=} ;;
    *)
      echo "Aufruf: scripts/web.sh [--no-serve | --port=PORT]" >&2
      exit 2
      ;;
  esac
done

install_packages emscripten nodejs esbuild nlohmann-json3-dev
# Debian's emscripten finds its JavaScript tools (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Smallest code: the wasm travels to every browser.
emcmake cmake -S . -B build/web/wasm -DCMAKE_BUILD_TYPE=MinSizeRel -DORVIK_WERROR=ON -DORVIK_GUI=OFF \
  -DORVIK_CLI=OFF -DORVIK_BENCHMARKS=OFF -DORVIK_TESTS=OFF -DORVIK_WEB_PACKAGE_DIR="$PWD/build/web/npm" \
  -DORVIK_WEB_SITE_DIR="$PWD/build/web/site" >/dev/null
cmake --build build/web/wasm -j"$(nproc)"
echo "Paket: build/web/npm ($(du -sh build/web/npm | cut -f1); 'npm pack' dort macht das Paket)"
echo "Seite: build/web/site ($(du -sh build/web/site | cut -f1))"

if [ "$serve" -eq 1 ]; then
  echo "Die Seite: http://127.0.0.1:$port/ (Strg+C beendet)"
  # Debian's Python (not a shim of another one on PATH): its types for .mjs,
  # .wasm and .webmanifest are the ones browsers need.
  exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory build/web/site "$port"
fi
