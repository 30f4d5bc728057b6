#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: those of
# tools/debian-packages.txt, which building and running need, and with
# --tests also those of tools/debian-packages-tests.txt. Does nothing, and
# needs neither root nor the network, when all are there.
# Usage: tools/install-deps.sh [--tests]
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
mapfile -t packages < <(grep -hEv '^(#|$)' "${lists[@]}")

# dpkg-query gives the state of every package it knows, "ii" for installed,
# and fails on one it has never seen.
if states=$(dpkg-query -W -f='${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null) && ! grep -qv '^ii' <<<"$states"; then
    exit 0
fi

sudo=()
((EUID == 0)) || sudo=(sudo)
# sudo would drop DEBIAN_FRONTEND from the environment; env passes it on.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=1200)
"${apt[@]}" update -qq
# The whole list: apt installs what is missing and leaves the rest at its
# version (--no-upgrade), and marks every package named as installed by
# hand, so that none is ever taken for a dependency left over and autoremoved.
"${apt[@]}" install -y -q --no-install-recommends --no-upgrade "${packages[@]}"
