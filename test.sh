#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need and is missing, builds,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --tests
cmake --preset default -DBUILD_TESTING=ON -DKAVMELO_BENCHMARKS=ON
cmake --build --preset default
ctest --preset default
# The web page, from the same core: its answers are held to this build's
# command line over the whole Bible, and it is typed into and clicked in a
# headless Chromium. A test that finds none of its inputs would be skipped:
# here every input is made, so a skip is a failure.
tools/whole-outputs.sh build/default/src/cli/kavmelo-cli build/default/bench/kavmelo-bench-batch-input \
    build/whole-outputs
tools/install-axe-core.sh
cmake --preset web
cmake --build --preset web
ctest --preset web | tee build/web/ctest.log
if grep -q 'Skipped' build/web/ctest.log; then
    echo "a test of the web page was skipped" >&2
    exit 1
fi
