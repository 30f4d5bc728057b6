#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the bench preset (Release) and runs the three benchmarks: the logic,
# the start-up against the same window without logic and a bare Qt window,
# and the whole-Bible batch against a minimal line filter and cat. Prints
# each table, then the figures beside their targets.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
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

# The per-round ratio of program $2 to program $3 in the timer's output $1.
ratio_of() {
    grep -F "ratio $2 / $3" "$1" | sed 's/^[^:]*: //'
}

echo
tools/bench-startup.sh "$bin/bench/kavmelo-bench-timer" "$bin/bench/kavmelo-bench-startup" \
    "$bin/bench/kavmelo-bench-widgets-only" "$bin/bench/kavmelo-bench-bare-window" \
    "$bin/bench/kavmelo-bench-verse-window" 61 | tee "$results/startup.txt"
widgets=$(ratio_of "$results/startup.txt" kavmelo-bench-startup kavmelo-bench-widgets-only)
startup=$(ratio_of "$results/startup.txt" kavmelo-bench-startup kavmelo-bench-bare-window)
verses=$(grep -E '^time kavmelo-bench-(verse-window|startup):' "$results/startup.txt" | tail -n 2 | sed 's/ ms (IQR.*//; s/.*median //' \
    | paste -sd' ' | awk '{ printf "%.2f ms", $1 - $2 }')

echo
tools/bench-batch.sh "$bin/bench/kavmelo-bench-timer" "$bin/src/cli/kavmelo-cli" \
    "$bin/bench/kavmelo-bench-batch-input" "$bin/bench/kavmelo-bench-line-floor" 61 | tee "$results/batch.txt"
plain=$(ratio_of "$results/batch.txt" "kavmelo-cli batch" kavmelo-bench-line-floor)
json=$(ratio_of "$results/batch.txt" "kavmelo-cli batch --json" kavmelo-bench-line-floor)
references=$(ratio_of "$results/batch.txt" "kavmelo-cli batch < references" "kavmelo-cli batch")
references_json=$(ratio_of "$results/batch.txt" "kavmelo-cli batch --json < references" "kavmelo-cli batch --json")

echo
tools/bench-read-search.sh "$bin/bench/kavmelo-bench-timer" "$bin/src/cli/kavmelo-cli" 61 | tee "$results/read-search.txt"
search_one=$(ratio_of "$results/read-search.txt" "kavmelo-cli search ירושלם" "kavmelo-cli convert Gen 1:1 --text")
search_three=$(ratio_of "$results/read-search.txt" "kavmelo-cli search ויאמר יהוה אל" "kavmelo-cli convert Gen 1:1 --text")
read_psalms=$(ratio_of "$results/read-search.txt" "kavmelo-cli read Ps 1:1-150:6" "kavmelo-cli batch --text < psalms")

"$bin/bench/kavmelo-bench-reading-view" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/reading.csv" --benchmark_out_format=csv
reading_view=$(sed -n '/^name,/,$p' "$results/reading.csv" | awk -F, '$1 == "\"longestSederOpens_median\"" { printf "%.1f ms", $3 }')

# The time of benchmark $1 of the logic, which reports it in ms.
milliseconds() {
    sed -n '/^name,/,$p' "$results/logic.csv" | awk -F, -v name="\"$1\"" '$1 == name { printf "%.2f", $3 }'
}

echo
echo "Summary, $(date +%F), $(nproc) cores"
printf '  %-48s %s\n' \
    "full press, slowest sample (< 1000 ns)" "$(per_verse Press/) ns" \
    "full press, every verse" "$(per_verse sweepPresses/from_sedarim) / $(per_verse sweepPresses/from_chapters) ns" \
    "conversion, slowest sample (< 100 ns)" "$(per_verse Conversion/) ns" \
    "conversion, every verse (< 100 ns)" "$(per_verse sweepConversion/from_sedarim) / $(per_verse sweepConversion/from_chapters) ns" \
    "start-up / widgets only (<= 1.03 x, 1.02 x)" "$widgets" \
    "start-up / bare window" "$startup" \
    "verse window's first opening (difference)" "$verses" \
    "batch / line floor, plain (<= 5 x)" "$plain" \
    "batch / line floor, --json (<= 5.5 x)" "$json" \
    "references / four fields, plain (<= 1.5 x)" "$references" \
    "references / four fields, --json (<= 1.5 x)" "$references_json" \
    "search of one word / of three, whole Bible (<= 10 ms)" "$(milliseconds searchWords/one_word) / $(milliseconds searchWords/three_words) ms" \
    "plain scan of the consonants, one word / three" "$(milliseconds plainScan/one_word) / $(milliseconds plainScan/three_words) ms" \
    "longest seder's verses and texts" "$(milliseconds longestSeder/full) ms" \
    "search process / convert --text, one / three words (<= 2 x)" "$search_one / $search_three" \
    "read of Psalms / batch --text of its verses (<= 3 x)" "$read_psalms" \
    "the longest seder's reading view opens (<= 50 ms)" "$reading_view"
