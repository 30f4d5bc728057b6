#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset default
cmake --build --preset default
exec build/default/src/app/kavmelo
