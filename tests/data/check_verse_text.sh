#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The verse text and its sized letters made again from the OSIS files in $2
# are the committed ones, byte for byte; without the files the check is skipped (status 77).
set -eu
[ -f "$2/Gen.xml" ] || { echo "no OSIS files in $2: skipped"; exit 77; }
python3 "$1/tools/extract-verse-text.py" "$2" | cmp - "$1/src/data/wlc.tsv"
python3 "$1/tools/extract-verse-text.py" --letters "$2" | cmp - "$1/src/data/wlc-letters.tsv"
