#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Hebcal's @hebcal/leyning and @hebcal/core (BSD-2-Clause) from npm
# outside the tree, for the test that compares the weekly portions with them
# and for tools/extract-parashot.mjs. Nothing of them is built into or
# shipped with Kavmelo.
set -eu
prefix=${KAVMELO_HEBCAL_MODULES:-/tmp/kavmelo-hebcal/node_modules}
npm install --no-save --prefix "$(dirname "$prefix")" @hebcal/leyning @hebcal/core
