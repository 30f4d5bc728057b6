#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming the file and line, when a C++ file is not formatted as
# .clang-format says. Without arguments it checks every tracked C++ file;
# with file names, only those (tools/hooks/pre-commit checks the staged
# change itself).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    files=("$@")
fi
[ ${#files[@]} -eq 0 ] || clang-format --dry-run -Werror "${files[@]}"
