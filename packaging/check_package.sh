#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the Debian package, run by CTest from the build folder:
#   check_package.sh build    CPACK_CONFIG DIR  builds the package afresh into DIR
#                                               and unpacks it into DIR/root
#   check_package.sh reproducible CPACK_CONFIG DIR  a second build of the package is
#                                               byte for byte the one in DIR
#   check_package.sh fields   DIR VERSION       its version, and dependencies computed
#                                               from the programs' libraries plus the
#                                               fonts and Qt's Hebrew translation
#   check_package.sh contents DIR LIST          the files it holds are exactly those of LIST
#   check_package.sh starts   DIR               the windowed program, unpacked, starts
#                                               offscreen and runs until timeout stops it
#   check_package.sh documents DIR VERSION      the changelog reads as a Debian changelog
#                                               whose latest entry is VERSION; the
#                                               copyright file names the licence
#   check_package.sh lintian  DIR               Debian's package checker finds no error,
#                                               no warning and none of the info tags that
#                                               the package once had
#   check_package.sh manpages DIR               every program has a manual page, and each
#                                               renders without a warning
#   check_package.sh hardening DIR              both programs carry Debian's hardening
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

reproducible() {
    local again=$2/again
    rm -rf "$again"
    # A clock of seconds would date the second build otherwise.
    sleep 1
    cpack --config "$1" -B "$again" >/dev/null
    cmp "$(package "$2")" "$(package "$again")"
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
    [[ "$depends" =~ (^|, )fonts-sil-ezra(,|$) ]]
    [[ "$depends" =~ (^|, )qt6-translations-l10n(,|$) ]]
    # Found by dpkg-shlibdeps in the windowed program, not written by hand.
    [[ "$depends" =~ libqt6widgets6 ]]
    # The Hebrew calendar of the daily cycle of sedarim.
    [[ "$depends" =~ libhdate1 ]]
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

documents() {
    local doc=$1/root/usr/share/doc/kavmelo version
    version=$(gzip -dc "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
    echo "changelog: $version"
    [[ "$version" == "$2" ]]
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright"
    grep -qx 'License: GPL-3+' "$doc/copyright"
    grep -qx 'Files: packaging/org.kavmelo.Kavmelo.svg' "$doc/copyright"
    grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright"
}

lintian() {
    local deb output status=0
    deb=$(package "$1")
    # Its complaint about running as root goes to standard error and is no
    # finding about the package.
    output=$(command lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb") || status=$?
    echo "${output:-lintian: no tags}"
    ((status == 0)) || return 1
    ! grep -E ' (no-changelog|no-copyright-file|no-manual-page|hardening-no-bindnow|binary-has-unneeded-section)( |$)' \
        <<<"$output"
}

manpages() {
    local root=$1/root program page warnings status=0
    for program in "$root"/usr/bin/*; do
        page=$root/usr/share/man/man1/$(basename "$program").1.gz
        if [[ ! -f "$page" ]]; then
            echo "no manual page for $(basename "$program")"
            status=1
            continue
        fi
        # man exits with 0 even when it warns: the warnings are what counts.
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
        if [[ -n "$warnings" ]]; then
            printf '%s:\n%s\n' "$page" "$warnings"
            status=1
        fi
    done
    return $status
}

hardening() {
    # Debian 12's start files carry no control-flow protection note, so that
    # check cannot pass for any program built there.
    hardening-check --nocfprotection --verbose "$1"/root/usr/bin/*
}

"$@"
