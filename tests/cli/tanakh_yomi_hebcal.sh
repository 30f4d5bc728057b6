#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every day of the cycle from its start to the end of 2100 against Hebcal's
# published schedule. Needs node and @hebcal/learning installed outside the
# tree (tools/install-hebcal-learning.sh); skipped (77) without them.
set -euo pipefail
cli=$1
modules=${KAVMELO_HEBCAL_MODULES:-/tmp/kavmelo-hebcal/node_modules}
if ! command -v node >/dev/null || [ ! -d "$modules/@hebcal/learning" ]; then
    echo "skipped: node or $modules/@hebcal/learning is missing"
    exit 77
fi
"$cli" tanakh-yomi --from 1948-10-26 --to 2100-12-31 --json | node "$(dirname "$0")/tanakh_yomi_hebcal.mjs" "$modules"
