// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/tanakh_yomi.h"
#include "conversion/conversion_core.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Kavmelo {

// One verse of the tables as a reader of a passage sees it: its place in
// both divisions and the lines of the verse text (data/verse_text.h) that
// hold it, one for most verses, four for Exodus 20:13 of the tables.
struct PassageVerse
{
    Position sedarim; // seder-book, seder (lament, scroll), verse of it
    Position chapters; // chapter-book, chapter, verse of the tables
    int firstLine = 0;
    int lastLine = 0;

    friend bool operator==(const PassageVerse &, const PassageVerse &) = default;
};

// A verse of a book by its unit (a seder, a lament, a chapter) and its
// number in the unit.
struct UnitVerse
{
    std::int16_t unit = 0;
    std::int16_t verse = 0;

    friend bool operator==(const UnitVerse &, const UnitVerse &) = default;
};

// A run of verses of one book of the list of `mode`, from `first` to `last`,
// units and verses of that division: a seder, a chapter, a range, the day's
// reading.
struct PassageSpan
{
    Direction mode = Direction::ModePrkToSdr;
    std::int16_t book = 0;
    UnitVerse first;
    UnitVerse last;

    friend bool operator==(const PassageSpan &, const PassageSpan &) = default;
};

PassageSpan wholeSeder(std::int16_t sdrBook, std::int16_t seder);
PassageSpan wholeChapter(std::int16_t prkBook, std::int16_t chapter);
// The seder, or the half of it, or the five laments, that a day reads.
PassageSpan dayReading(const TanakhYomiReading &reading);

// The verses of a span, first to last, in the order of its division. A seder
// that runs from one chapter-book into the next (Samuel, Kings, the Twelve,
// Ezra-Nehemiah, Chronicles) has verses of both.
std::vector<PassageVerse> passageVerses(const PassageSpan &span);

// The verse of the tables that a verse of the chapter division is, with its
// seder position.
PassageVerse passageVerse(std::int16_t prkBook, std::int16_t chapter, std::int16_t verse);

// The verse of the tables that line `line` of the verse text is, or is a
// part of; none for Joshua 21:36-37 of the Leningrad numbering, which the
// tables do not count.
std::optional<PassageVerse> verseOfLine(int line);

// Reads a passage as people write it: whatever readReference reads (a verse
// or a range, from either division, chapters in the tables' numbering), and
// a unit alone, "Gen 27", "בראשית סדר כד", "איכה קינה ב". Why it is none, in
// English: the reader's error or the verse window's refusal.
std::variant<PassageSpan, std::string> readPassage(const std::u16string &text);

} // namespace Kavmelo
