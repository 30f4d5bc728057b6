#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kavmelo-cli search and read as processes, each beside what bounds it: a
# search of one word and of three over the whole Bible against convert of
# one verse with its text (which unpacks the text too), and read of the
# whole of Psalms against the same verses through batch --text:
#   tools/bench-read-search.sh TIMER KAVMELO_CLI [ROUNDS]
set -euo pipefail

timer=$1
cli=$2
rounds=${3:-61}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The verses of Psalms as batch lines, from read's own fields.
"$cli" read 'Ps 1:1-150:6' | awk -F '\t' '{ printf "to-sedarim\t%s\t%s\t%s\n", $5, $6, $7 }' >"$work/psalms"
echo "Psalms: $(wc -l <"$work/psalms") verses"

echo
echo "search over the whole Bible / convert of one verse with its text"
"$timer" --rounds "$rounds" "$cli" search ירושלם -- "$cli" search ויאמר יהוה אל -- "$cli" convert 'Gen 1:1' --text

echo
echo "read of the whole of Psalms / the same verses through batch --text"
"$timer" --rounds "$rounds" "$cli" read 'Ps 1:1-150:6' -- --stdin "$work/psalms" "$cli" batch --text
