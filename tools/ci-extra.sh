#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks after the ordinary test run: the format of every C++ file,
# clang-tidy and clazy on the `dev` and `fuzz` builds, a build with every warning an error
# and its tests, every test under AddressSanitizer and
# UndefinedBehaviorSanitizer and the instrumented program on a real desktop,
# about two minutes of fuzzing in all, then the README's commands on a fresh
# minimal Debian 12 system.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
tools/check-format.sh
cmake --preset dev
cmake --build --preset dev
cmake --preset fuzz
cmake --build --preset fuzz
tools/lint.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
ctest --preset sanitize-desktop

targets=$(find fuzz/corpus -mindepth 1 -maxdepth 1 -type d | wc -l)
tools/fuzz.sh $((120 / targets))

tools/check-fresh-machine.sh
