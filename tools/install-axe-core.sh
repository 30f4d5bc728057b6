#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs axe-core (MPL-2.0) from npm outside the tree, at the version that
# tests/web/package-lock.json pins, for the web page's browser test, which
# runs its accessibility check where it finds it. Nothing of it is built
# into or shipped with the page.
set -eu
prefix=${KAVMELO_AXE_MODULES:-/tmp/kavmelo-axe/node_modules}
folder=$(dirname "$prefix")
mkdir -p "$folder"
cp "$(dirname "$0")/../tests/web/package.json" "$(dirname "$0")/../tests/web/package-lock.json" "$folder/"
cd "$folder" && npm ci --no-audit --no-fund --silent
