#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands on a machine that has never seen the project: a
# minimal Debian 12 system made with debootstrap from the apt source this
# machine is configured with, a clean clone of COMMIT (default HEAD) copied
# in, and there, as root:
#   1. ./start.sh without a display: it installs only what building and
#      running need (none of tools/debian-packages-tests.txt), builds, and the
#      program says that it needs a display;
#   2. ./test.sh: it installs the rest and every test passes;
#   3. ./start.sh on an Xvfb of that system, until the book choice window is
#      mapped; then the program is ended by its process id.
# Whatever happens, every process still running in the new system is ended
# and its mounts are undone. Needs root (debootstrap, chroot, mount).
# Usage: tools/check-fresh-machine.sh [COMMIT]
set -euo pipefail
if ((EUID != 0)); then
    exec sudo "$0" "$@"
fi
cd "$(dirname "$0")/.."

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
work=$PWD/build/fresh-machine
root=$work/root
log=$work/log
mounts=(proc sys dev/pts dev/shm)

say() { printf '%s  %s\n' "$(date -u +%T)" "$*" | tee -a "$log"; }

# The end of the log, then what failed; the check fails.
fail() {
    tail -n 30 "$log"
    say "$*"
    exit 1
}

# The processes whose root directory is the new system, or one below it.
inside() {
    local entry target
    for entry in /proc/[0-9]*; do
        target=$(readlink "$entry/root" 2>/dev/null) || continue
        [[ "$target" == "$root" || "$target" == "$root"/* ]] && echo "${entry#/proc/}"
    done
    return 0
}

clean_up() {
    local pids signal
    # The step that was running, debootstrap among them, which runs outside.
    # shellcheck disable=SC2046
    kill $(jobs -p) 2>/dev/null || true
    for signal in TERM KILL; do
        pids=$(inside)
        [[ -z "$pids" ]] && break
        # shellcheck disable=SC2086
        kill -s "$signal" $pids 2>/dev/null || true
        for _ in {1..50}; do
            [[ -z "$(inside)" ]] && break
            sleep 0.1
        done
    done
    for ((i = ${#mounts[@]} - 1; i >= 0; --i)); do
        if mountpoint -q "$root/${mounts[i]}"; then
            umount --lazy "$root/${mounts[i]}"
        fi
    done
    # Only once nothing is mounted into it any more.
    rm -rf --one-file-system "$root"
}

# The Debian archive of this machine's apt sources that carries bookworm
# itself (not its updates or security archive).
mirror() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$file" ]] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
             { uris = ""; suites = ""
               for (i = 1; i <= NF; ++i) {
                   if ($i ~ /^URIs:/) uris = substr($i, 6)
                   if ($i ~ /^Suites:/) suites = " " substr($i, 8) " "
               }
               if (suites ~ /[ \t]bookworm[ \t]/) { split(uris, u, " "); print u[1] } }' "$file"
    done
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -E 's/\[[^]]*\]//' | awk '$1 == "deb" && $3 == "bookworm" { print $2 }'
}

clean_environment=(/usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
    HOME=/root LANG=C.UTF-8 TERM=dumb)
in_new_system() { chroot "$root" "${clean_environment[@]}" "$@"; }
# The same for a long step, waited for so that a signal stops the check at once.
step() {
    in_new_system "$@" >>"$log" 2>&1 &
    wait $!
}

mkdir -p "$work"
: >"$log"
trap clean_up EXIT
# A stopped run cleans up too.
trap 'exit 130' INT TERM HUP
clean_up

urls=$(mirror)
url=${urls%%$'\n'*}
[[ -n "$url" ]] || fail "no apt source of bookworm in /etc/apt"
say "debootstrap --variant=minbase bookworm from $url"
debootstrap --variant=minbase bookworm "$root" "$url" >>"$log" 2>&1 &
wait $!
# The sources of this machine, updates and security included.
rm -f "$root/etc/apt/sources.list"
cp -a /etc/apt/sources.list* "$root/etc/apt/"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# The certificates that this machine's network adds to the system's own (an
# intercepting proxy's, say), so that the new system reaches over HTTPS what
# this one reaches; its ca-certificates takes them in when it is installed.
if [[ -d /usr/local/share/ca-certificates ]]; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
# Packages start no services in the new system: they would outlive it.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"

say "a clean clone of $commit"
git clone --quiet --no-checkout "$PWD" "$root/root/kavmelo"
git -C "$root/root/kavmelo" checkout --quiet --detach "$commit"

count_installed() { in_new_system dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii'; }
before=$(count_installed)

say "./start.sh without a display"
status=0
step bash -c 'cd /root/kavmelo && ./start.sh' || status=$?
tail -1 "$log" | grep -q 'Kavmelo needs a graphical display' ||
    fail "./start.sh failed (exit $status) before the program started; the whole log: $log"
say "./start.sh installed $(($(count_installed) - before)) packages, built and started the program"
present=$(grep -v '^#' "$root/root/kavmelo/tools/debian-packages-tests.txt" |
    { xargs chroot "$root" dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' 2>/dev/null || true; } |
    awk '$1 == "ii" { print $2 }')
[[ -z "$present" ]] || fail "./start.sh installed packages that only the tests need: ${present//$'\n'/ }"

say "./test.sh"
step bash -c 'cd /root/kavmelo && ./test.sh' || fail "./test.sh failed; the whole log: $log"
say "./test.sh passed: $(grep -E 'tests passed' "$log" | tail -1)"

say "./start.sh on an Xvfb"
chroot "$root" "${clean_environment[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/tmp/display" 2>>"$log" &
for _ in {1..100}; do
    [[ -s "$root/tmp/display" ]] && break
    sleep 0.1
done
display=:$(tr -d '\n' <"$root/tmp/display")
# chroot, env, bash and start.sh each end in exec: this process becomes the
# program.
chroot "$root" "${clean_environment[@]}" DISPLAY="$display" bash -c 'cd /root/kavmelo && exec ./start.sh' \
    >>"$log" 2>&1 &
program=$!
title='Kavmelo -תוכנה למציאת החלוקה היהודית של פסוקי התנ"ך'
mapped=
for _ in {1..600}; do
    kill -0 "$program" 2>/dev/null || break
    window=$(in_new_system DISPLAY="$display" xwininfo -root -tree 2>/dev/null |
        grep -F "\"$title\"" | awk '{ print $1 }' | head -1 || true)
    if [[ -n "$window" ]] &&
        in_new_system DISPLAY="$display" xwininfo -id "$window" | grep -q 'Map State: IsViewable'; then
        mapped=$window
        break
    fi
    sleep 0.5
done
[[ -n "$mapped" ]] || fail "./start.sh showed no window titled \"$title\"; the whole log: $log"
executable=$(readlink "/proc/$program/exe")
[[ "$executable" == */src/app/kavmelo ]] || fail "process $program, which showed the window, runs $executable"
say "the book choice window $mapped is mapped; ending the program, process $program"
kill "$program"
wait "$program" || true
say "the README's commands work on a fresh Debian 12 system"
