#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of a program against the bare Qt window:
#   tools/bench-startup.sh BARE_WINDOW PROGRAM [RUNS]
# Both are benchmark builds that print a marker and quit once their first
# window is shown and the event loop is idle. They run offscreen, one after
# the other, RUNS times each (21 unless given); the medians are compared.
set -euo pipefail
source "$(dirname "$0")/bench-lib.sh"

bare=$1
program=$2
runs=${3:-21}
marker='kavmelo-startup: first window shown, event loop idle'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

# One start: prints the milliseconds to the marker and the peak RSS in KiB.
start_once() {
    local begin end
    begin=$(now_ns)
    /usr/bin/time -f %M -o "$work/rss" "$1" >"$work/out" 2>"$work/err"
    end=$(now_ns)
    if ! grep -qxF "$marker" "$work/out"; then
        echo "$1 did not print the start-up marker" >&2
        cat "$work/err" >&2
        exit 1
    fi
    echo "$(awk -v ns=$((end - begin)) 'BEGIN { printf "%.2f", ns / 1e6 }') $(tail -n 1 "$work/rss")"
}

bare_ms=() bare_kib=() program_ms=() program_kib=()
for ((i = 0; i < runs; ++i)); do
    read -r ms kib < <(start_once "$bare")
    bare_ms+=("$ms") bare_kib+=("$kib")
    read -r ms kib < <(start_once "$program")
    program_ms+=("$ms") program_kib+=("$kib")
done

bare_time=$(median "${bare_ms[@]}") program_time=$(median "${program_ms[@]}")
bare_rss=$(median "${bare_kib[@]}") program_rss=$(median "${program_kib[@]}")
printf 'Start-up, offscreen, median of %d runs each, alternating\n' "$runs"
printf '  %-22s %9s ms %9s KiB\n' "$(basename "$bare")" "$bare_time" "$bare_rss"
printf '  %-22s %9s ms %9s KiB\n' "$(basename "$program")" "$program_time" "$program_rss"
printf '  %-22s %9s ×  %9s ×   (targets 1.2 and 1.2)\n' ratio "$(ratio "$program_time" "$bare_time")" \
    "$(ratio "$program_rss" "$bare_rss")"
