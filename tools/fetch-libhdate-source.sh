#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks Debian's source of libhdate (GPL-3.0-or-later) outside the tree, for
# the web page's build, which compiles its C with emscripten: the page has no
# system library to link. Through a list of source archives of its own in the
# cache folder, so that the machine's apt sources stay as they are; nothing of
# it is copied into the repository. Prints the folder of the unpacked source.
#   tools/fetch-libhdate-source.sh [CACHE_FOLDER]
set -eu
cache=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/kavmelo/libhdate}
mkdir -p "$cache/apt/lists/partial" "$cache/apt/archives/partial" "$cache/source"
if ! ls -d "$cache"/source/libhdate-*/src >/dev/null 2>&1; then
    cat >"$cache/apt/sources.list" <<'LIST'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
    set -- -o Dir::Etc::SourceList="$cache/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent \
        -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache="$cache/apt" -o Debug::NoLocking=1
    # apt's own download user cannot write into root's cache folder.
    [ "$(id -u)" -ne 0 ] || set -- "$@" -o APT::Sandbox::User=root
    apt-get "$@" -qq update
    # The version of the native build's library where it is installed, so
    # that the page's calendar is the windows' own. apt checks the files
    # against the archive's signed lists; dpkg-source need not check the
    # .dsc's own signature again.
    version=$(dpkg-query -W -f '${source:Version}' libhdate-dev 2>/dev/null || true)
    (cd "$cache/source" && apt-get "$@" -qq --download-only source "libhdate${version:+=$version}" &&
        dpkg-source --no-check -x ./*.dsc >/dev/null)
fi
for unpacked in "$cache"/source/libhdate-*/; do
    echo "$unpacked"
    break
done
