#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need and is missing, builds the
# programs without their tests, and starts the windowed program.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset default -DBUILD_TESTING=OFF
cmake --build --preset default
exec build/default/src/app/kavmelo
