// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/notes.h"
#include "annotations/seder_openings.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kavmelo {

// A text as an answer writes it: its UTF-8, the same on one line (the line
// ends between the lines of a seder opening standing as " / ", so that a
// value keeps to its line, and every control character escaped as "\u001b"),
// and the inside of its JSON string, escaped, without the quotes.
struct Utf8Text
{
    std::string utf8;
    std::string oneLine;
    std::string json;
};

Utf8Text toUtf8Text(std::u16string_view text);
// One of its forms alone, for a text written once: on one line, or the inside
// of its JSON string.
std::string toOneLineUtf8(std::u16string_view text);
std::string toJsonUtf8(std::u16string_view text);

// The beginning of an OSIS reference to any verse of one chapter, its book
// and number each with the point after it ("Gen.27."), in a block of 16 bytes
// that is copied whole; and the verses from `firstRenumbered` to
// `lastRenumbered`, among which lie all that a numbering other than the
// tables' writes otherwise (none where the first is past the last). Every
// other verse keeps its chapter and verse in every numbering.
struct OsisChapter
{
    char text[16] = {};
    std::int16_t firstRenumbered = 1;
    std::int16_t lastRenumbered = 0;
    std::uint8_t size = 0;

    bool keeps(std::int16_t verse) const { return verse < firstRenumbered || verse > lastRenumbered; }
};

// Every text that an answer takes from the tables, made once and indexed by
// what it is: the book names, notes and their labels, seder openings,
// numerals, the pieces of the Psalms place and the OSIS names of the
// chapter-books. Entries outside a table are empty.
struct Utf8Texts
{
    std::array<Utf8Text, SdrBookCount + 1> sdrBookNames;
    std::array<Utf8Text, PrkBookCount + 1> prkBookNames;
    std::array<Utf8Text, std::size_t(MsgNote::Neh7Of73) + 1> notes;
    std::array<Utf8Text, int(NoteLabel::PskFiftyFive) + 1> noteLabels;
    std::array<Utf8Text, SdrOpeningSlots + 1> openings;
    std::array<Utf8Text, MaxHebNumeral + 1> numerals;
    std::array<Utf8Text, 6> psalmsBooks;
    Utf8Text psalmIn;
    Utf8Text psalmVerseIn;
    std::array<std::string, PrkBookCount + 1> osisBooks;
    // Chapter `c` of chapter-book `b` at osisChapters[firstOsisChapter[b] + c - 1].
    std::vector<OsisChapter> osisChapters;
    std::array<std::size_t, PrkBookCount + 1> firstOsisChapter{};

    // Chapter `chapter` of chapter-book `book`, both in the tables.
    const OsisChapter &osisChapter(std::int16_t book, std::int16_t chapter) const
    {
        return osisChapters[firstOsisChapter[std::size_t(book)] + std::size_t(chapter) - 1];
    }
};

// Made on the first call, which the others check inline: every answer asks.
Utf8Texts makeTableTexts();
inline const Utf8Texts &tableTexts()
{
    static const Utf8Texts texts = makeTableTexts();
    return texts;
}

// The inside of a JSON string for `utf8`: quotation mark, backslash and the
// control characters escaped.
std::string jsonEscaped(std::string_view utf8);

} // namespace Kavmelo
