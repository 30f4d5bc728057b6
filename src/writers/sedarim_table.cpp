// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/sedarim_table.h"

#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"
#include "forms/press_decision.h"

#include <cassert>

namespace Kavmelo {

namespace {

// What the verse window answers for `verse` of the seder: a verse of the
// chapter division.
Position inChapters(std::int16_t book, std::int16_t seder, std::int16_t verse)
{
    return std::get<PressResult>(decideTyped(Direction::ModeSdrToPrk, book, {seder, verse})).result;
}

// A seder's first or last verse in `numbering`: the first or the last verse
// of that numbering that the verse of the tables is. No seder opens or ends
// with a psalm's title, which English Bibles leave unnumbered.
std::u16string firstVerseIn(Numbering numbering, const Position &first)
{
    const BibleReference reference = referenceIn(numbering, first.book, first.unit, first.verse);
    assert(!reference.isTitle());
    return osisVerse(reference.book, reference.first);
}

std::u16string lastVerseIn(Numbering numbering, const Position &last)
{
    const BibleReference reference = referenceIn(numbering, last.book, last.unit, last.verse);
    assert(!reference.isTitle());
    return osisVerse(reference.book, reference.last);
}

void appendSedarim(std::vector<SederRow> &rows, std::int16_t book)
{
    for (std::int16_t seder = 1; seder <= SdrCount(book); ++seder)
        rows.push_back(sederSpan(book, {seder, 1}, {seder, PskInSdr(book, seder)}));
}

} // namespace

SederRow sederSpan(std::int16_t sdrBook, SederVerse first, SederVerse last)
{
    SederRow row{sdrBook, first.seder,
                 std::int16_t(PskBeforeSdr(sdrBook, last.seder) + last.verse - PskBeforeSdr(sdrBook, first.seder)
                              - first.verse + 1)};
    const Position firstVerse = inChapters(sdrBook, first.seder, first.verse);
    const Position lastVerse = inChapters(sdrBook, last.seder, last.verse);
    row.firstBook = firstVerse.book;
    row.firstChapter = firstVerse.unit;
    row.firstVerse = firstVerse.verse;
    row.lastBook = lastVerse.book;
    row.lastChapter = lastVerse.unit;
    row.lastVerse = lastVerse.verse;
    row.firstOsis = firstVerseIn(Numbering::Leningrad, firstVerse);
    row.lastOsis = lastVerseIn(Numbering::Leningrad, lastVerse);
    row.firstKjv = firstVerseIn(Numbering::English, firstVerse);
    row.lastKjv = lastVerseIn(Numbering::English, lastVerse);
    return row;
}

std::vector<SederRow> sederRows(std::int16_t sdrBook)
{
    std::vector<SederRow> rows;
    for (std::int16_t book = 1; book <= SdrBookCount; ++book) {
        if (sdrBook == 0 || sdrBook == book)
            appendSedarim(rows, book);
    }
    return rows;
}
Fields sederFields(const SederRow &row)
{
    return {
        {"seder_book", row.sdrBook},
        {"seder", row.seder},
        {"size", row.size},
        {"first_book", row.firstBook},
        {"first_chapter", row.firstChapter},
        {"first_verse", row.firstVerse},
        {"last_book", row.lastBook},
        {"last_chapter", row.lastChapter},
        {"last_verse", row.lastVerse},
        {"first_osis", row.firstOsis},
        {"last_osis", row.lastOsis},
        {"first_kjv", row.firstKjv},
        {"last_kjv", row.lastKjv},
    };
}

} // namespace Kavmelo
