#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The static checks: clang-tidy with the checks of .clang-tidy, and clazy's
# check that a connection to a lambda names a context object, without which
# the lambda still runs after the window it uses is gone. The files of src/,
# tests/ and bench/ are read with the `dev` build's compile_commands.json (it
# builds the benchmarks), those of fuzz/ with the `fuzz` build's, the only
# one that compiles them. Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in dev fuzz; do
    if [ ! -f "build/$preset/compile_commands.json" ]; then
        echo "lint: no build/$preset/compile_commands.json; run: cmake --preset $preset && cmake --build --preset $preset" >&2
        exit 2
    fi
done
# GCC's own warning options (cmake/warnings.cmake) are unknown to clang.
unknown=-extra-arg=-Wno-unknown-warning-option

# The project's own files of the given folders, with the build that compiles
# them; the generated ones in the build folder are left out.
lint() {
    local build=$1 files
    shift
    # The planted includes of tests/layers/ are there not to build; src/web/
    # is compiled by the `web` build alone, with emscripten's headers.
    mapfile -t files < <(git ls-files "${@/%//*.cpp}" | grep -v -e '^tests/layers/' -e '^src/web/')
    run-clang-tidy-14 -p "$build" "$unknown" -quiet "${files[@]/#/$PWD/}"
    # clazy-standalone reports a finding as a warning and exits 0 all the same.
    local clazy
    clazy=$(printf '%s\n' "${files[@]}" |
        xargs -P "$(nproc)" -n 8 clazy-standalone -p "$build" "$unknown" -checks=connect-3arg-lambda 2>&1)
    if grep -q 'warning:' <<<"$clazy"; then
        printf '%s\n' "$clazy" >&2
        exit 1
    fi
}
lint build/dev src tests bench
lint build/fuzz fuzz
