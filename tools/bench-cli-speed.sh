#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's speed, two builds paired in one run against the least a
# line filter does: the whole-Bible batch (plain and --json), the same input
# 100 times over for the cost of a line, an empty input, and `books` against
# an empty C++ program linked with the same libraries:
#   tools/bench-cli-speed.sh TIMER LINE_FLOOR EMPTY_PROGRAM BATCH_INPUT_GENERATOR CLI_BEFORE CLI_AFTER [ROUNDS]
# A line's cost is the 100-times run less the empty run, divided by its
# lines; the floor's likewise.
set -euo pipefail

timer=$1
floor=$2
empty=$3
generator=$4
before=$5
after=$6
rounds=${7:-21}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" >"$work/input"
for _ in $(seq 100); do cat "$work/input"; done >"$work/input100"
lines=$(wc -l <"$work/input")

for format in plain --json; do
    options=()
    [[ $format == plain ]] || options=("$format")
    bytes=$(($("$after" batch "${options[@]}" <"$work/input" | wc -c) / lines))
    for input in input input100; do
        echo
        echo "Batch, $format, $input ($bytes bytes an answer)"
        "$timer" --rounds "$rounds" --input "$work/$input" "$before" batch "${options[@]}" \
            -- "$after" batch "${options[@]}" -- "$floor" "$bytes"
    done
done
echo
echo "Empty input, and books"
"$timer" --rounds "$rounds" "$before" batch -- "$after" batch -- "$floor" 276 \
    -- "$before" books -- "$after" books -- "$empty"
