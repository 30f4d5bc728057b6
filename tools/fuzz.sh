#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz preset and runs every fuzz target for a bounded time from
# its committed corpus. Usage: tools/fuzz.sh [seconds per target, default 60]
# Target fuzz_NAME reads fuzz/corpus/NAME/; its dictionary is fuzz/press.dict,
# what every target types into the two fields, with fuzz/NAME.dict added.
# fuzz_batch may grow its inputs past the 64 KiB line limit of a batch, which
# libFuzzer's default length of 4096 bytes never reaches, and starts from a
# seed with lines at the limit.
# The corpus is copied, so new inputs stay out of the repository; any crash,
# leak, hang or sanitizer report fails the run and its input is kept in the
# artifact folder that is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts=build/fuzz/findings
mkdir -p "$artifacts"

failed=0
for corpus in fuzz/corpus/*/; do
    name=$(basename "$corpus")
    target=build/fuzz/fuzz/fuzz_$name
    cp -r "$corpus" "$work/$name"
    cat fuzz/press.dict >"$work/$name.dict"
    [[ "$name" == press ]] || cat "fuzz/$name.dict" >>"$work/$name.dict"
    length=()
    [[ "$name" != batch ]] || length=(-max_len=200000)
    echo "fuzz_$name: ${seconds}s from $(ls "$corpus" | wc -l) inputs"
    if ! "$target" -max_total_time="$seconds" -timeout=10 "${length[@]}" -print_final_stats=1 -dict="$work/$name.dict" \
        -artifact_prefix="$artifacts/$name-" "$work/$name" >"$work/$name.log" 2>&1; then
        tail -n 60 "$work/$name.log"
        echo "fuzz_$name: FINDING, input kept under $artifacts/" >&2
        failed=1
        continue
    fi
    grep -E 'DONE|stat::(number_of_executed_units|average_exec_per_sec)' "$work/$name.log"
done
exit "$failed"
