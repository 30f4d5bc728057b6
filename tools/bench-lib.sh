# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the benchmark scripts: sourced, not run.

# The median of the numbers given as arguments.
median() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# $1 divided by $2, to two places.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
}

# Nanoseconds since the epoch.
now_ns() {
    date +%s%N
}
