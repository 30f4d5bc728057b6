#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every window in its main states, and each kind of message box, to
# PNG files in build/default/screenshots: offscreen, and from a private X
# server under metacity with the window manager's frames (desktop-*.png;
# desktop-verse-result-seder-opening.png is docs/screenshot.png).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --tests
cmake --preset default
cmake --build --preset default
ctest --preset default -L screenshots
ls build/default/screenshots/*.png build/default/screenshots/*/*.png
