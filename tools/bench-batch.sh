#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch mode of the command-line program over the whole Bible, every
# verse in both directions, plain and --json, its lines of four fields and
# the same positions as references ("בראשית סדר 24 5", "Gen.27.5") each
# beside the other, and against the least a line filter
# does (64 KiB blocks read, each line end found with memchr, an answer of the
# same mean size copied for each line, 64 KiB blocks written), and against cat
# writing a file of the same size as the answers:
#   tools/bench-batch.sh TIMER KAVMELO_CLI BATCH_INPUT_GENERATOR LINE_FLOOR [ROUNDS]
# TIMER spawns the four, each once a round in rotating order, ROUNDS rounds
# (61 unless given), and prints the medians of the runs and of the
# per-round ratios.
set -euo pipefail

timer=$1
cli=$2
generator=$3
floor=$4
rounds=${5:-61}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" >"$work/input"
"$generator" --references >"$work/references"
lines=$(wc -l <"$work/input")

for format in plain --json; do
    options=()
    [[ $format == plain ]] || options=("$format")
    # A batch that fails half-way would look fast.
    if ! "$cli" batch "${options[@]}" <"$work/input" >"$work/output" \
        || ! "$cli" batch "${options[@]}" <"$work/references" >/dev/null; then
        echo "$cli batch failed" >&2
        exit 1
    fi
    bytes=$(($(wc -c <"$work/output") / lines))
    echo
    echo "Batch of the whole Bible, $lines lines, $format, $bytes bytes an answer"
    "$timer" --rounds "$rounds" --input "$work/input" --stdin "$work/references" "$cli" batch "${options[@]}" \
        -- "$cli" batch "${options[@]}" -- "$floor" "$bytes" -- cat "$work/output"
done
