#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the Unicode tables of src/text/ from the Unicode Character Database
that Debian's unicode-data installs in /usr/share/unicode:

    tools/generate-unicode-tables.py > src/text/unicode_tables.inc
    tools/generate-unicode-tables.py /other/ucd > src/text/unicode_tables.inc

The output is committed, so building needs no unicode-data; run this again
after the package moves to a newer Unicode and let the tests of text/ say
what changed. Its tables:

- the properties of every code point as runs: a code point's run is the last
  one that starts at or before it (binary search); each run names one of a
  few hundred records of general category, bidirectional class, grapheme
  break property (with Extended_Pictographic as a value of its own) and
  digit value;
- the simple lowercase mappings, the simple case foldings and the mirror
  images of brackets, as sorted runs of code points that map alike.

The values follow QChar's: a code point that UnicodeData.txt leaves out is
unassigned (Cn); a bidirectional class is DerivedBidiClass.txt's, whose
@missing lines give the unassigned ones theirs (R in the Hebrew blocks, AL in
the Arabic ones, L elsewhere); the digit value is the Digit field, so that "²"
is 2 and "①" is 1; the lowercase is the simple one, but a code point whose
lowercase is longer in every language (SpecialCasing.txt: "İ") keeps itself.
"""

import os
import re
import sys

CATEGORIES = [
    "Mn", "Mc", "Me", "Nd", "Nl", "No", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co", "Cn",
    "Lu", "Ll", "Lt", "Lm", "Lo", "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc", "Sk", "So",
]
DIRECTIONS = [
    "L", "R", "EN", "ES", "ET", "AN", "CS", "B", "S", "WS", "ON", "LRE", "LRO", "AL", "RLE", "RLO",
    "PDF", "NSM", "BN", "LRI", "RLI", "FSI", "PDI",
]
# The order of GraphemeBreak in unicode.cpp.
GRAPHEME_BREAKS = [
    "Other", "CR", "LF", "Control", "Extend", "ZWJ", "Regional_Indicator", "Prepend", "SpacingMark",
    "L", "V", "T", "LV", "LVT", "Extended_Pictographic",
]
CODE_POINTS = 0x110000


def data_lines(path):
    """The fields of each line of a UCD file, comments and blanks left out."""
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.split("#", 1)[0].strip()
            if line:
                yield [field.strip() for field in line.split(";")]


def code_range(text):
    first, _, last = text.partition("..")
    return int(first, 16), int(last or first, 16)


def version(path):
    with open(path, encoding="utf-8") as file:
        match = re.search(r"-(\d+\.\d+\.\d+)\.txt", file.readline())
    return match.group(1) if match else "unknown"


def read(ucd):
    category = ["Cn"] * CODE_POINTS
    digit = [-1] * CODE_POINTS
    lower = {}
    first = None
    for fields in data_lines(os.path.join(ucd, "UnicodeData.txt")):
        c = int(fields[0], 16)
        if fields[1].endswith(", First>"):
            first = c
            continue
        start = first if fields[1].endswith(", Last>") else c
        first = None
        for d in range(start, c + 1):
            category[d] = fields[2]
        if fields[7]:
            digit[c] = int(fields[7])
        if fields[13]:
            lower[c] = int(fields[13], 16)

    # The classes of unassigned code points are the file's @missing lines
    # (R in the Hebrew blocks, AL in the Arabic ones), in long names.
    short = {fields[2]: fields[1] for fields in data_lines(os.path.join(ucd, "PropertyValueAliases.txt"))
             if fields[0] == "bc"}
    direction = ["L"] * CODE_POINTS
    bidi = os.path.join(ucd, "extracted", "DerivedBidiClass.txt")
    with open(bidi, encoding="utf-8") as file:
        for line in file:
            if line.startswith("# @missing:"):
                fields = [field.strip() for field in line[len("# @missing:"):].split(";")]
                start, end = code_range(fields[0])
                direction[start:end + 1] = [short[fields[1]]] * (end + 1 - start)
    for fields in data_lines(bidi):
        start, end = code_range(fields[0])
        for c in range(start, end + 1):
            direction[c] = fields[1]

    grapheme = ["Other"] * CODE_POINTS
    for fields in data_lines(os.path.join(ucd, "auxiliary", "GraphemeBreakProperty.txt")):
        start, end = code_range(fields[0])
        for c in range(start, end + 1):
            grapheme[c] = fields[1]
    for fields in data_lines(os.path.join(ucd, "emoji", "emoji-data.txt")):
        if fields[1] == "Extended_Pictographic":
            start, end = code_range(fields[0])
            for c in range(start, end + 1):
                assert grapheme[c] == "Other", hex(c)
                grapheme[c] = "Extended_Pictographic"

    # QChar::toLower leaves a code point whose lowercase is longer than one
    # code point in every language (İ, i and a dot above) as it is.
    for fields in data_lines(os.path.join(ucd, "SpecialCasing.txt")):
        if fields[4] == "" and len(fields[1].split()) > 1:
            del lower[int(fields[0], 16)]

    fold = {}
    for fields in data_lines(os.path.join(ucd, "CaseFolding.txt")):
        if fields[1] in ("C", "S"):
            fold[int(fields[0], 16)] = int(fields[2], 16)

    mirror = {}
    for fields in data_lines(os.path.join(ucd, "BidiMirroring.txt")):
        mirror[int(fields[0], 16)] = int(fields[1], 16)

    return category, direction, grapheme, digit, lower, fold, mirror


def mappings(name, mapping):
    """The mapping as runs of code points a stride apart (1, or 2 where capital
    and small letters alternate) that all map by one difference:
    {first, last, stride, difference}."""
    runs = []
    for c in sorted(mapping):
        difference = mapping[c] - c
        if runs:
            first, last, stride, diff = runs[-1]
            if diff == difference and (c - last == stride or (first == last and c - last in (1, 2))):
                runs[-1] = (first, c, c - last, diff)
                continue
        runs.append((c, c, 1, difference))
    lines = [f"constexpr MappingRun {name}[] = {{"]
    row = []
    for first, last, stride, difference in runs:
        row.append(f"{{0x{first:X}, 0x{last:X}, {stride}, {difference}}},")
        if len(row) == 5:
            lines.append("    " + " ".join(row))
            row = []
    if row:
        lines.append("    " + " ".join(row))
    lines.append("};")
    return lines


def main():
    ucd = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    category, direction, grapheme, digit, lower, fold, mirror = read(ucd)

    records = {}
    runs = []
    for c in range(CODE_POINTS):
        record = (CATEGORIES.index(category[c]), DIRECTIONS.index(direction[c]),
                  GRAPHEME_BREAKS.index(grapheme[c]), digit[c])
        index = records.setdefault(record, len(records))
        if not runs or runs[-1][1] != index:
            runs.append((c, index))
    assert len(records) < 1 << 11

    out = [
        "// SPDX-License-Identifier: GPL-3.0-or-later",
        "// Generated by tools/generate-unicode-tables.py from the Unicode Character",
        f"// Database {version(os.path.join(ucd, 'auxiliary', 'GraphemeBreakProperty.txt'))}"
        " (Debian's unicode-data): do not edit.",
        "",
        "// Category, BidiDirection, GraphemeBreak, digit value.",
        "constexpr Properties PropertyRecords[] = {",
    ]
    row = []
    for record in records:
        row.append("{" + ", ".join(str(v) for v in record) + "},")
        if len(row) == 8:
            out.append("    " + " ".join(row))
            row = []
    if row:
        out.append("    " + " ".join(row))
    out += ["};", "", "// The first code point of a run << 11 | its record.",
            "constexpr std::uint32_t PropertyRuns[] = {"]
    row = []
    for start, index in runs:
        row.append(f"0x{start << 11 | index:X},")
        if len(row) == 8:
            out.append("    " + " ".join(row))
            row = []
    if row:
        out.append("    " + " ".join(row))
    out += ["};", ""]
    out += mappings("LowercaseMappings", lower) + [""]
    out += mappings("CaseFoldings", fold) + [""]
    out += mappings("MirrorImages", mirror)
    print("\n".join(out))


if __name__ == "__main__":
    main()
