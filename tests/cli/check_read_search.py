#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""kavmelo-cli read and search against the data file itself.

    check_read_search.py KAVMELO_CLI WLC_TSV

search: a scan of its own over the verse text, written apart from the
program's search, finds the same verses in the same order and the same words
in each, for a table of searches. read: every seder of the sedarim table is
read from its first verse to its last, each verse once, in order."""

import concurrent.futures
import json
import subprocess
import sys
import unicodedata

CLI, TSV = sys.argv[1], sys.argv[2]
FINALS = str.maketrans("ךםןףץ", "כמנפצ")
FAILURES = []


def fail(message):
    FAILURES.append(message)
    print("FAIL:", message)


def consonants(word):
    """A word's letters, the final ones as plain."""
    return "".join(c for c in word if "\u05d0" <= c <= "\u05ea").translate(FINALS)


def readings(text):
    """The ketiv and the qere of a verse, each a list of (word, its number
    among the verse's words)."""
    for mark in "\u05be\u05c3\u05c0":  # maqaf, sof pasuq, paseq
        text = text.replace(mark, " ")
    text = text.replace("[", " [ ").replace("]", " ] ")
    words = []  # (letters, pointed, in qere, ketiv)
    in_qere = False
    for token in text.split():
        if token == "[":
            i = len(words) - 1
            while i >= 0 and not words[i][1] and not words[i][2]:
                words[i][3] = True
                i -= 1
            in_qere = True
        elif token == "]":
            in_qere = False
        elif consonants(token) and not (token in ("פ", "ס") and not in_qere):
            pointed = any(not ("\u05d0" <= c <= "\u05ea") for c in token)
            words.append([consonants(token), pointed, in_qere, False])
    numbered = list(enumerate(words))
    ketiv = [(w[0], i) for i, w in numbered if not w[2]]
    qere = [(w[0], i) for i, w in numbered if not w[3]]
    return ketiv, qere


VERSES = []
with open(TSV, encoding="utf-8") as data:
    for line in data:
        osis, text = line.rstrip("\n").split("\t")
        VERSES.append((osis, readings(text)))


def scan(phrase, books=None):
    """The verses whose ketiv or qere holds the phrase's words one after
    another, each with the numbers of the words found."""
    wanted = phrase.translate(FINALS).split()
    found = []
    for osis, verse_readings in VERSES:
        if books and osis.split(".")[0] not in books:
            continue
        words = set()
        for reading in verse_readings:
            for start in range(len(reading) - len(wanted) + 1):
                if [w for w, _ in reading[start : start + len(wanted)]] == wanted:
                    words.update(i for _, i in reading[start : start + len(wanted)])
        if words:
            found.append((osis, sorted(words)))
    return found


def run(*arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, encoding="utf-8", check=False)


TWELVE = "Hos Joel Amos Obad Jonah Mic Nah Hab Zeph Hag Zech Mal".split()
# What is typed, the letters that the scan looks for, the books it looks in.
SEARCHES = [
    ("a word", ["בראשית"], "בראשית", None),
    ("a phrase", ["ויאמר", "יהוה", "אל", "משה", "לאמר"], "ויאמר יהוה אל משה לאמר", None),
    ("a phrase across a maqaf", ["על־פני", "המים"], "על פני המים", None),
    ("a ketiv", ["הוצא"], "הוצא", None),
    ("a qere", ["הַיְצֵא"], "היצא", None),
    ("a qere of two words", ["בא גד"], "בא גד", None),
    ("a ketiv of two words", ["מי", "אתי"], "מי אתי", None),
    ("a qere in place of a ketiv of two words", ["הארץ", "מאתי"], "הארץ מאתי", None),
    ("vowels and cantillation typed", ["בְּרֵאשִׁ֖ית", "בָּרָ֣א"], "בראשית ברא", None),
    ("a final letter typed plain", ["השמימ", "והארצ"], "השמים והארץ", None),
    ("the name's substitute", ["ה'", "אל", "משה", "לאמר"], "יהוה אל משה לאמר", None),
    ("another substitute", ["כה", "אמר", "יקוק", "צבאות"], "כה אמר יהוה צבאות", None),
    ("a substitute after a prefix", ["מזבח", "לה׳"], "מזבח ליהוה", None),
    ("a book limit", ["האלוקים", "--book", "Jonah"], "האלהים", ["Jonah"]),
    ("a seder-book limit", ["ביום", "ההוא", "--book", "The Twelve"], "ביום ההוא", TWELVE),
    ("a verse that the tables do not count", ["את", "קדמות", "ואת"], "את קדמות ואת", None),
    ("nothing found", ["זזזז"], "זזזז", None),
]


def check_search(name, typed, phrase, books):
    expected = scan(phrase, books)
    answer = run("search", "--json", *typed)
    got = [json.loads(line) for line in answer.stdout.splitlines()]
    want_status = 0 if expected else 1
    if answer.returncode != want_status:
        fail(f"{name}: status {answer.returncode}, not {want_status}: {answer.stderr}")
    if [v["osis"] for v in got] != [osis for osis, _ in expected]:
        fail(f"{name}: {len(got)} verses, the scan finds {len(expected)}")
        return
    for verse, (osis, words) in zip(got, expected):
        # The words found, as the text shows them, are the scan's.
        found = [consonants(unicodedata.normalize("NFC", w)) for w in verse["found"]]
        scanned = [w for w, i in enumerate_words(osis) if i in words]
        if found != scanned:
            fail(f"{name}: {osis} marks {found}, the scan {scanned}")
    count = f"{len(expected)} verse" if len(expected) == 1 else f"{len(expected)} verses"
    if expected and count not in answer.stderr:
        fail(f"{name}: standard error says {answer.stderr!r}, not the count {count}")


def enumerate_words(osis):
    ketiv, qere = dict(VERSES)[osis]
    return sorted(set(ketiv) | set(qere), key=lambda wi: wi[1])


def check_read_every_seder():
    sedarim = [json.loads(line) for line in run("sedarim", "--json").stdout.splitlines()]
    english = {}
    for line in run("books", "--json").stdout.splitlines():
        book = json.loads(line)
        if book["division"] == "seder-book":
            english[book["number"]] = book["english"]

    def reference(row):
        name = english[row["seder_book"]]
        if name in ("Ruth", "Song of Songs"):
            return f"{name} verse 1-{row['size']}"
        unit = "lament" if name == "Lamentations" else "seder"
        return f"{name} {unit} {row['seder']}"

    def read(row):
        return row, run("read", "--json", "--text=consonants", reference(row))

    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        for row, answer in pool.map(read, sedarim):
            verses = [json.loads(line) for line in answer.stdout.splitlines()]
            where = reference(row)
            if answer.returncode != 0 or len(verses) != row["size"]:
                fail(f"read {where}: status {answer.returncode}, {len(verses)} verses, not {row['size']}")
                continue
            first, last = verses[0], verses[-1]
            ends = [
                (first["book"], first["chapter"], first["verse"]),
                (last["book"], last["chapter"], last["verse"]),
            ]
            if ends != [
                (row["first_book"], row["first_chapter"], row["first_verse"]),
                (row["last_book"], row["last_chapter"], row["last_verse"]),
            ]:
                fail(f"read {where}: from {ends[0]} to {ends[1]}, not as the sedarim table says")
            if [(v["seder_book"], v["seder"], v["seder_verse"]) for v in verses] != [
                (row["seder_book"], row["seder"], n) for n in range(1, row["size"] + 1)
            ]:
                fail(f"read {where}: not each verse of the seder once, in order")
            if not first["osis"].startswith(row["first_osis"]) or not last["osis"].endswith(row["last_osis"]):
                fail(f"read {where}: {first['osis']} to {last['osis']}")
            if not all(v["text"] for v in verses):
                fail(f"read {where}: a verse without its text")


for case in SEARCHES:
    check_search(*case)
check_read_every_seder()
sys.exit(1 if FAILURES else 0)
