#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Unicode tables made again from the Unicode Character Database in $2 are
# the committed ones, byte for byte; without the database (Debian's
# unicode-data) the check is skipped (status 77). After the package moves to
# a newer Unicode, this fails until the tables are written again.
set -eu
[ -f "$2/UnicodeData.txt" ] || { echo "no Unicode Character Database in $2: skipped"; exit 77; }
python3 "$1/tools/generate-unicode-tables.py" "$2" | cmp - "$1/src/text/unicode_tables.inc"
