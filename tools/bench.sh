#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the bench preset (Release) and runs the three benchmarks: the logic,
# the start-up against a bare Qt window, and the whole-Bible batch against
# cat. Prints each table, then the figures beside their targets.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/bench-lib.sh
tools/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench
bin=build/bench
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

echo
"$bin/bench/kavmelo-bench-logic" --benchmark_out="$results/logic.csv" --benchmark_out_format=csv

# The largest time a verse of the rows whose name starts with $1, in ns.
per_verse() {
    sed -n '/^name,/,$p' "$results/logic.csv" | awk -F, -v prefix="\"$1" '
        NR == 1 { for (i = 1; i <= NF; ++i) if ($i ~ /per_verse/) column = i; next }
        index($1, prefix) == 1 && $column > max { max = $column }
        END { printf "%.0f", max * 1e9 }'
}

echo
tools/bench-startup.sh "$bin/bench/kavmelo-bench-bare-window" "$bin/bench/kavmelo-bench-startup" 21 \
    | tee "$results/startup.txt"
startup=$(awk '$1 == "ratio" { print $2 " time, " $4 " memory" }' "$results/startup.txt")

echo
tools/bench-batch.sh "$bin/src/cli/kavmelo-cli" "$bin/bench/kavmelo-bench-batch-input" 11 | tee "$results/batch.txt"
batch=$(awk '$1 == "kavmelo-cli" { print $3 " ms" } $1 == "ratio" { print "(" $2 " × cat)" }' "$results/batch.txt" \
    | paste -sd' ')

echo
echo "Summary, $(date +%F), $(nproc) cores"
printf '  %-40s %s\n' \
    "full press, slowest sample (< 2000 ns)" "$(per_verse PressDo/) ns" \
    "full press, every verse (< 2000 ns)" "$(per_verse sweepPresses/from_sedarim) / $(per_verse sweepPresses/from_chapters) ns" \
    "conversion, slowest sample (< 100 ns)" "$(per_verse Conversion/) ns" \
    "conversion, every verse (< 100 ns)" "$(per_verse sweepConversion/from_sedarim) / $(per_verse sweepConversion/from_chapters) ns" \
    "start-up against bare window (<= 1.2 x)" "$startup" \
    "whole-Bible batch (< 250 ms)" "$batch"
