#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the windowed program against its two
# floors, the same book choice window with no logic behind it and a bare Qt
# window:
#   tools/bench-startup.sh TIMER PROGRAM WIDGETS_ONLY BARE_WINDOW VERSE_WINDOW [ROUNDS]
# All three are benchmark builds that print a marker and end once their
# first window is shown and the event loop is idle. TIMER spawns them
# offscreen, each once a round in rotating order, ROUNDS rounds (61 unless
# given), and prints the medians of the runs and of the per-round ratios.
# Then the program against VERSE_WINDOW, itself continuing at once to the
# verse window: the difference is that window's first opening.
set -euo pipefail

timer=$1
program=$2
widgets_only=$3
bare=$4
verse_window=$5
rounds=${6:-61}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work

echo "Start-up to the first window, offscreen"
"$timer" --rounds "$rounds" --expect 'kavmelo-startup: first window shown, event loop idle' \
    "$program" -- "$widgets_only" -- "$bare"

echo
echo "Start-up through the verse window's first opening, offscreen"
"$timer" --rounds "$rounds" --expect 'kavmelo-startup: first window shown, event loop idle' \
    "$verse_window" -- "$program"
