#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes what the command-line program answers over the whole Bible, in every
# form, into a folder: the batch of every verse both ways, plain and --json,
# in each numbering and with each text form, the same positions as
# references, the tables, a year of the daily cycle and of the weekly
# readings, whole books read and words searched. Two folders made by two
# builds compare with `diff -r`: a change meant to keep every answer shows
# none.
#   tools/whole-outputs.sh KAVMELO_CLI BATCH_INPUT_GENERATOR FOLDER
set -uo pipefail

cli=$1
generator=$2
out=$3
mkdir -p "$out"

"$generator" >"$out/input"
"$generator" --references >"$out/references"

# Each answer and its exit status, so that a refusal that turns into an
# answer shows too.
run() {
    local name=$1
    shift
    "$cli" "$@" >"$out/$name" 2>"$out/$name.err"
    echo "$?" >>"$out/$name.err"
}

for json in "" --json; do
    suffix=${json:+.json}
    run "batch$suffix" batch $json <"$out/input"
    run "batch-references$suffix" batch $json <"$out/references"
    for numbering in wlc kjv; do
        run "batch-$numbering$suffix" batch $json --numbering "$numbering" <"$out/input"
    done
    for form in full pointed consonants; do
        run "batch-text-$form$suffix" batch $json "--text=$form" <"$out/input"
    done
    run "sedarim$suffix" sedarim $json
    run "books$suffix" books $json
    run "tanakh-yomi$suffix" tanakh-yomi --from 2026-09-01 --to 2027-09-30 $json
    run "parasha$suffix" parasha --from 2026-09-01 --to 2028-09-30 $json
    run "parasha-diaspora$suffix" parasha --from 2026-09-01 --to 2028-09-30 --diaspora $json
    run "read-psalms$suffix" read Ps $json --text=pointed
    run "read-seder$suffix" read "בראשית סדר כד" $json
    run "search$suffix" search ירושלם $json
    run "search-phrase$suffix" search "ויאמר יהוה אל" --book Exod $json
done
run tanakh-yomi.ics tanakh-yomi --from 2026-09-01 --to 2027-09-30 --ics
# Refusals and their messages, typed as people type them.
printf '%s\n' "Gen 51:1" "Num 25:19" "בראשית סדר 99" "Ez 3:4" "Gen 1:1-Exod 2:2" "" "x" \
    "2 Kgs 0:1" "Ps 151" "Gen 1:1, 3, 5" "Hos 14:10" |
    while IFS= read -r line; do run "refused-$(printf %s "$line" | md5sum | cut -c1-8)" convert "$line" --json; done
