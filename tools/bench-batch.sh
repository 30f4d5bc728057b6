#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch mode of the command-line program over the whole Bible, every
# verse in both directions, against cat of the same input:
#   tools/bench-batch.sh KAVMELO_CLI BATCH_INPUT_GENERATOR [RUNS]
# The two run one after the other, RUNS times each (11 unless given); the
# medians are compared.
set -euo pipefail
source "$(dirname "$0")/bench-lib.sh"

cli=$1
generator=$2
runs=${3:-11}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" >"$work/input"
lines=$(wc -l <"$work/input")

# Milliseconds of one run of the command given, input from the whole Bible.
run_once() {
    local begin end
    begin=$(now_ns)
    "$@" <"$work/input" >/dev/null
    end=$(now_ns)
    awk -v ns=$((end - begin)) 'BEGIN { printf "%.2f", ns / 1e6 }'
}

# A batch that fails half-way would look fast.
if ! "$cli" batch <"$work/input" >"$work/output"; then
    echo "$cli batch failed" >&2
    exit 1
fi

cli_ms=() cat_ms=()
for ((i = 0; i < runs; ++i)); do
    cli_ms+=("$(run_once "$cli" batch)")
    cat_ms+=("$(run_once cat)")
done

cli_time=$(median "${cli_ms[@]}") cat_time=$(median "${cat_ms[@]}")
printf 'Batch of the whole Bible, %d lines, median of %d runs each\n' "$lines" "$runs"
printf '  %-22s %9s ms   (target 250 ms)\n' "$(basename "$cli") batch" "$cli_time"
printf '  %-22s %9s ms\n' cat "$cat_time"
printf '  %-22s %9s ×   %s ns a line\n' ratio "$(ratio "$cli_time" "$cat_time")" \
    "$(awk -v ms="$cli_time" -v n="$lines" 'BEGIN { printf "%.0f", ms * 1e6 / n }')"
