#!/usr/bin/env bash
# Installs what building and testing Orvik-Messer needs on Debian 12, with
# apt-get (as root, or through sudo). Installs nothing that is already there.
set -euo pipefail
# shellcheck source=scripts/lib.sh
. "$(dirname "$0")/lib.sh"

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev         # Qt 6 Widgets
  libqt6svg6                     # the window icon (SVG)
  qt6-translations-l10n          # Qt's own dialogs, buttons and menus in German
  fonts-wine fonts-dejavu-core   # a free Tahoma for the window, a fixed-pitch font for the memos
  libcli11-dev                   # orvik's command-line parser (header-only)
  nlohmann-json3-dev             # every JSON text and the Chronik file (header-only)
  python3-jsonschema             # the written Chronik files checked against docs/chronik.schema.json
  libgtest-dev libbenchmark-dev  # tests and benchmarks
  libical-dev                    # orvik chronik ics read back (tests)
  xvfb xauth                     # screenshots of the real window
  desktop-file-utils appstream  # checks of the menu entry and the metainfo
  shared-mime-info xdg-utils libfile-mimeinfo-perl  # the Chronik's file type after installing the package (xdg-mime)
  poppler-utils                 # the Kalenderblatt PDF read back (pdftotext, pdfinfo)
  dpkg-dev file                  # the Debian package's dependencies (dpkg-shlibdeps)
  xdotool                        # finding the installed program's window under Xvfb
  strace                         # the window program's start reads no settings file (tests/app)
  man-db locales                 # man's choice of the German or English manual page
  clang-14 libclang-rt-14-dev    # the fuzz targets (libFuzzer, sanitizer runtimes)
  clang-format-14                # the code's format (.clang-format)
  emscripten nodejs              # the JavaScript module (WebAssembly) and its tests under node
  esbuild                        # the page's modules bundled into one
  chromium chromium-driver python3-selenium   # the page's tests in headless Chromium
)

install_packages "${packages[@]}"
# npm only makes the module's package (`npm pack`); a Node.js from elsewhere
# brings its own.
command -v npm >/dev/null || install_packages npm
