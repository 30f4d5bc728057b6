#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the pre-commit hook that refuses a commit whose staged C++ files
# are not formatted (tools/check-format.sh). `git commit --no-verify` skips it.
set -euo pipefail
cd "$(dirname "$0")/.."
hooks=$(git rev-parse --git-path hooks)
mkdir -p "$hooks"
cat > "$hooks/pre-commit" <<'HOOK'
#!/usr/bin/env bash
# Installed by tools/install-hooks.sh: the C++ files of the commit must be
# formatted (as they stand in the working tree).
set -euo pipefail
top=$(git rev-parse --show-toplevel)
mapfile -t files < <(git diff --cached --name-only --diff-filter=ACMR -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] || exec "$top/tools/check-format.sh" "${files[@]}"
HOOK
chmod +x "$hooks/pre-commit"
echo "Installed $hooks/pre-commit"
