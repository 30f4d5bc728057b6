#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: those of
# tools/debian-packages.txt, which building and running need, and with
# --tests also those of tools/debian-packages-tests.txt. Does nothing when all
# are there. Usage: tools/install-deps.sh [--tests]
set -euo pipefail
cd "$(dirname "$0")"

lists=(debian-packages.txt)
case "${1-}" in
'') ;;
--tests) lists+=(debian-packages-tests.txt) ;;
*)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac

missing=()
while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done < <(cat "${lists[@]}")

((${#missing[@]} == 0)) && exit 0

sudo=()
((EUID == 0)) || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
