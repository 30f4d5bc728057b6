#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page (the `web` preset, with Debian's emscripten) and serves
# it on this machine only, at http://127.0.0.1:PORT/ (8000 unless given),
# until interrupted. The folder it serves, build/web/web, is the whole page:
# put it on any static host as it is.
#   tools/serve-web.sh [PORT]
set -eu
cd "$(dirname "$0")/.."
port=${1:-8000}
cmake --preset web >/dev/null
cmake --build --preset web
echo "Kavmelo: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/web
