#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The static checks, on the compile_commands.json of the `dev` build: clang-tidy
# with the checks of .clang-tidy, and clazy's check that a connection to a
# lambda names a context object, without which the lambda still runs after
# the window it uses is gone. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/dev
if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint: no $build/compile_commands.json; run: cmake --preset dev && cmake --build --preset dev" >&2
    exit 2
fi
# The project's own files; the generated ones in the build folder are left out.
mapfile -t files < <(git ls-files 'src/*.cpp' 'tests/*.cpp')
# GCC's own warning options (cmake/warnings.cmake) are unknown to clang.
unknown=-extra-arg=-Wno-unknown-warning-option
run-clang-tidy-14 -p "$build" "$unknown" -quiet "${files[@]/#/$PWD/}"
# clazy-standalone reports a finding as a warning and exits 0 all the same.
clazy=$(printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 8 clazy-standalone -p "$build" "$unknown" -checks=connect-3arg-lambda 2>&1)
if grep -q 'warning:' <<<"$clazy"; then
    printf '%s\n' "$clazy" >&2
    exit 1
fi
