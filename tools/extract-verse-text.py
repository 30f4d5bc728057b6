#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Extracts the Hebrew text of every verse from the OSIS files of the Open
Scriptures Hebrew Bible (the Westminster Leningrad Codex) into one file, one
verse a line: its OSIS identifier, a tab, its text as Hebrew editions print
it, with vowels and cantillation.

    tools/extract-verse-text.py SOURCE_DIR > src/data/wlc.tsv
    tools/extract-verse-text.py --letters SOURCE_DIR > src/data/wlc-letters.tsv

SOURCE_DIR holds Gen.xml to 2Chr.xml: wlc/ of a clone of
github.com/openscriptures/morphhb, or Debian's bibledit-data,
/usr/share/bibledit/sources/morphhb/. The text keeps the source's code
points in the source's order (no Unicode normalisation, which would reorder
the marks of most verses). Words lose the "/" between their morphemes;
maqaf and sof pasuq join without a blank, and paseq stands between blanks,
also inside a qere, where the source writes it joined to the word after it. A ketiv is followed by a blank and its qere in brackets,
"הוצא [הַיְצֵ֣א]"; a qere without ketiv is the bracket alone, a ketiv whose
qere is empty is followed by empty brackets, "אם []". The section marks pe
and samekh and the inverted nun stand apart between blanks, as the source
has them, also inside a verse. Every other note (second accentuations, remarks on the source) is
left out.

With --letters it writes instead the 11 letters that the Codex writes large,
small or suspended (the XML's x-large, x-small and x-suspended), one a line:
the verse's OSIS identifier, the letter's number among the verse's letters
(U+05D0 to U+05EA of its text, from 0) and its size. The text keeps them as
plain letters.
"""

import pathlib
import sys
import xml.etree.ElementTree as ET

OSIS = "{http://www.bibletechnologies.net/2003/OSIS/namespace}"

# The books in the order of the Hebrew Bible, as Kavmelo numbers its
# chapter-books, under their OSIS names.
BOOKS = (
    "Gen Exod Lev Num Deut Josh Judg 1Sam 2Sam 1Kgs 2Kgs Isa Jer Ezek Hos Joel Amos Obad Jonah Mic "
    "Nah Hab Zeph Hag Zech Mal Ps Prov Job Song Ruth Lam Eccl Esth Dan Ezra Neh 1Chr 2Chr"
).split()

# Marks that join the word before them without a blank.
JOINING = {"x-maqqef", "x-sof-pasuq"}


# The large, small and suspended letters of the Codex, each marked in a
# word's text by a character of its own before it while the verse is joined.
SIZES = {"x-large": "\ue000", "x-small": "\ue001", "x-suspended": "\ue002"}
SIZE_NAMES = {"\ue000": "large", "\ue001": "small", "\ue002": "suspended"}


def word_text(element):
    parts = [element.text or ""]
    for child in element:
        parts.append(SIZES.get(child.get("type"), "") + "".join(child.itertext()) + (child.tail or ""))
    return "".join(parts).replace("/", "")


def sized_letters(text):
    """The verse's text without the marks of its sized letters, and each of
    those letters as (its number among the verse's letters from 0, its
    size)."""
    letters = []
    count = 0
    plain = []
    for c in text:
        if c in SIZE_NAMES:
            letters.append((count, SIZE_NAMES[c]))
            continue
        if "\u05d0" <= c <= "\u05ea":
            count += 1
        plain.append(c)
    return "".join(plain), letters


def pieces(elements):
    """The verse's (or a qere's) pieces: (text, blank before it). A blank
    stands where the source has white space between two elements, also across
    the notes left out, and never before a joining mark or after a maqaf."""
    out = []
    blank = False
    after_maqaf = False
    after_paseq = False
    for element in elements:
        tag = element.tag.removeprefix(OSIS)
        kind = element.get("type")
        text = None
        before = (blank or after_paseq) and not after_maqaf
        if tag == "w":
            text = word_text(element)
        elif tag == "seg":
            text = element.text
            if kind in JOINING:
                before = False
            elif kind == "x-paseq":
                before = True
        elif tag == "note" and kind == "variant":
            reading = element.find(OSIS + "rdg")
            text = "[" + ("" if reading is None else join(pieces(list(reading)))) + "]"
            before = out != [] and not after_maqaf
        if text is not None:
            out.append((text, before))
            after_maqaf = tag == "seg" and kind == "x-maqqef"
            after_paseq = tag == "seg" and kind == "x-paseq"
            blank = False
        blank = blank or bool(element.tail and element.tail.isspace())
    return out


def join(parts):
    return "".join((" " if before and i > 0 else "") + text for i, (text, before) in enumerate(parts))


def main():
    arguments = sys.argv[1:]
    letters_only = arguments[:1] == ["--letters"]
    if letters_only:
        arguments = arguments[1:]
    if len(arguments) != 1:
        sys.exit("usage: extract-verse-text.py [--letters] SOURCE_DIR")
    source = pathlib.Path(arguments[0])
    lines = []
    for book in BOOKS:
        root = ET.parse(source / f"{book}.xml").getroot()
        for verse in root.iter(OSIS + "verse"):
            osis = verse.get("osisID")
            text, sized = sized_letters(join(pieces(list(verse))))
            if letters_only:
                lines += [f"{osis}\t{letter}\t{size}\n" for letter, size in sized]
            else:
                lines.append(osis + "\t" + text + "\n")
    sys.stdout.buffer.write("".join(lines).encode("utf-8"))


if __name__ == "__main__":
    main()
