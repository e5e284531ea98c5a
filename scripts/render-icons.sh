#!/usr/bin/env bash
# Renders the program icon (app/orvik-messer.svg) into the PNG sizes of the
# hicolor theme, app/desktop/icons/<N>x<N>/orvik-messer.png. Run it again only
# when the SVG changes, and commit the PNGs. Needs rsvg-convert (Debian:
# librsvg2-bin) and optipng if present.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v rsvg-convert >/dev/null || { echo "render-icons: rsvg-convert fehlt (apt-get install librsvg2-bin)" >&2; exit 1; }

for size in 16 22 24 32 48 64 128 256; do
  dir=app/desktop/icons/${size}x${size}
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
    --output "$dir/orvik-messer.png" app/orvik-messer.svg
  if command -v optipng >/dev/null; then optipng -quiet -o5 -strip all "$dir/orvik-messer.png"; fi
done
