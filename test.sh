#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing need and is missing, builds,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --tests
cmake --preset default -DBUILD_TESTING=ON
cmake --build --preset default
ctest --preset default
