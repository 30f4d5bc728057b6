#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the Debian package, run by CTest from the build folder:
#   check_package.sh build    CPACK_CONFIG DIR  builds the package afresh into DIR
#                                               and unpacks it into DIR/root
#   check_package.sh fields   DIR VERSION       its version, and dependencies computed
#                                               from the programs' libraries plus the
#                                               fonts and Qt's Hebrew translation
#   check_package.sh contents DIR LIST          the files it holds are exactly those of LIST
#   check_package.sh starts   DIR               the windowed program, unpacked, starts
#                                               offscreen and runs until timeout stops it
set -euo pipefail

package() {
    local debs=("$1"/*.deb)
    if ((${#debs[@]} != 1)) || [[ ! -f "${debs[0]}" ]]; then
        echo "expected one package in $1" >&2
        exit 1
    fi
    echo "${debs[0]}"
}

build() {
    rm -rf "$2"
    cpack --config "$1" -B "$2"
    dpkg-deb --extract "$(package "$2")" "$2/root"
}

fields() {
    local deb version depends
    deb=$(package "$1")
    version=$(dpkg-deb --field "$deb" Version)
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "Version: $version"
    echo "Depends: $depends"
    [[ "$version" == "$2" ]]
    [[ "$depends" =~ (^|, )culmus(,|$) ]]
    [[ "$depends" =~ (^|, )qt6-translations-l10n(,|$) ]]
    # Found by dpkg-shlibdeps in the windowed program, not written by hand.
    [[ "$depends" =~ libqt6widgets6 ]]
}

contents() {
    local deb
    deb=$(package "$1")
    # Fields of a listing line: mode, owner, size, date, time, path.
    diff -u <(grep -v '^#' "$2" | sort) \
        <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | sort)
}

starts() {
    local status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "$1/root/usr/bin/kavmelo" || status=$?
    echo "exit status $status (124: still running when timeout stopped it)"
    ((status == 124))
}

"$@"
