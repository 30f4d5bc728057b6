#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the lines of wlc.tsv of each chapter-book into FOLDER/NN.tsv.gz, NN
# its number from 01: a book is the run of lines whose OSIS identifiers
# begin with the same book. Compressed without a name or time, so that the
# same text gives the same files.
#   split-verse-text.sh WLC_TSV FOLDER
set -eu
text=$1
folder=$2
mkdir -p "$folder"
awk -v folder="$folder" '
{
    book = substr($0, 1, index($0, ".") - 1)
    if (book != previous) {
        if (out != "")
            close(out)
        previous = book
        out = sprintf("%s/%02d.tsv", folder, ++count)
    }
    print > out
}
END { if (count != 39) { print "expected 39 books, found " count > "/dev/stderr"; exit 1 } }' "$text"
gzip -9 -n -f "$folder"/[0-9][0-9].tsv
