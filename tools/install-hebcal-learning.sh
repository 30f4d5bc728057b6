#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Hebcal's @hebcal/learning (BSD-2-Clause) from npm outside the
# tree, for the test that compares the Tanakh Yomi schedule with it. Nothing
# of it is built into or shipped with Kavmelo.
set -eu
prefix=${KAVMELO_HEBCAL_MODULES:-/tmp/kavmelo-hebcal/node_modules}
npm install --no-save --prefix "$(dirname "$prefix")" @hebcal/learning
