#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The weekly portions against Hebcal: every parasha's aliyot, maftir, weekday
# aliyot and haftarot, and the reading of every Shabbat from 1948 to the end
# of 2100 in Israel and abroad. Needs node and @hebcal/leyning installed
# outside the tree (tools/install-hebcal-leyning.sh); skipped (77) without
# them.
set -euo pipefail
cli=$1
modules=${KAVMELO_HEBCAL_MODULES:-/tmp/kavmelo-hebcal/node_modules}
if ! command -v node >/dev/null || [ ! -d "$modules/@hebcal/leyning" ] || [ ! -d "$modules/@hebcal/core" ]; then
    echo "skipped: node or $modules/@hebcal/leyning is missing"
    exit 77
fi
node "$(dirname "$0")/parashot_hebcal.mjs" "$modules" "$cli"
