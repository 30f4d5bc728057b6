#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs axe-core (MPL-2.0) from npm outside the tree, at the version that
# tests/web/package-lock.json pins, for the web page's browser test, which
# runs its accessibility check where it finds it. Nothing of it is built
# into or shipped with the page.
set -eu
# Debian's Node.js comes without npm, which is a package of its own; a
# Node.js from elsewhere brings its own npm, with which Debian's conflicts.
if ! command -v npm >/dev/null; then
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200 install -y -q --no-install-recommends npm
fi
prefix=${KAVMELO_AXE_MODULES:-/tmp/kavmelo-axe/node_modules}
folder=$(dirname "$prefix")
mkdir -p "$folder"
cp "$(dirname "$0")/../tests/web/package.json" "$(dirname "$0")/../tests/web/package-lock.json" "$folder/"
cd "$folder" && npm ci --no-audit --no-fund --silent
