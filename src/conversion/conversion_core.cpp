// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/conversion_core.h"

#include "data/book_catalogue.h"
#include "data/verse_counts.h"

#include <algorithm>

namespace Kavmelo {

namespace {

enum class Division { Sedarim, Chapters };

std::int16_t versesBefore(Division division, std::int16_t book, std::int16_t unit)
{
    return division == Division::Sedarim ? PskBeforeSdr(book, unit) : PskBeforePrk(book, unit);
}

// The division in which a position is typed in direction `mode`.
Division typedIn(Direction mode)
{
    return mode == Direction::ModeSdrToPrk ? Division::Sedarim : Division::Chapters;
}

// The absolute verse of `verse` in `unit` of `book`, in the division of `mode`.
std::int16_t CalcAbsPsk(Direction mode, std::int16_t book, std::int16_t unit, std::int16_t verse)
{
    return std::int16_t(verse + versesBefore(typedIn(mode), book, unit));
}

// Turns the absolute verse `absoluteVerse` of `resultBook` into unit and verse of the
// other division.
void WalkToUnit(Direction mode, std::int16_t absoluteVerse, std::int16_t resultBook, std::int16_t &resultUnit,
                std::int16_t &resultVerse)
{
    // The result is in the other division: chapters when converting from
    // sedarim, sedarim when converting from chapters.
    const bool chapters = typedIn(mode) == Division::Sedarim;
    const std::int16_t *before = chapters ? PskBeforePrkRow(resultBook) : PskBeforeSdrRow(resultBook);
    if (!before) {
        resultUnit = 1;
        resultVerse = absoluteVerse;
        return;
    }
    // The range check keeps `absoluteVerse` inside the book, where each verse's unit is
    // found by index.
    if (const std::int16_t unit =
            chapters ? PrkHoldingPsk(resultBook, absoluteVerse) : SdrHoldingPsk(resultBook, absoluteVerse)) {
        resultUnit = unit;
        resultVerse = std::int16_t(absoluteVerse - before[unit]);
        return;
    }
    // Outside it, the first unit whose verses reach `absoluteVerse`: the units fill the
    // book without gaps, so the running totals only grow and halving finds
    // it; beyond the book the search stops one past the last unit.
    const std::int16_t units = chapters ? PrkCount(resultBook) : SdrCount(resultBook);
    const std::int16_t *reached = std::lower_bound(before + 2, before + units + 2, absoluteVerse);
    resultUnit = std::int16_t(reached - before - 1);
    resultVerse = std::int16_t(absoluteVerse - before[resultUnit]);
}

} // namespace

namespace {

// For each chapter-book its seder-book and the verses of the chapter-books
// of that seder-book before it: where its verses start in the seder-book,
// less one.
struct PlaceInSdrBook
{
    std::int16_t sdrBook[PrkBookCount + 1] = {};
    std::int16_t versesBeforePrkBook[PrkBookCount + 1] = {};
};

const PlaceInSdrBook &placesInSdrBooks()
{
    static const PlaceInSdrBook places = [] {
        PlaceInSdrBook all;
        for (std::int16_t s = 1; s <= SdrBookCount; ++s) {
            std::int16_t before = 0;
            for (std::int16_t c = PrkBooksOfSdrBook[s].first; c <= PrkBooksOfSdrBook[s].last; ++c) {
                all.sdrBook[c] = s;
                all.versesBeforePrkBook[c] = before;
                before = std::int16_t(before + PskInPrkBook(c));
            }
        }
        return all;
    }();
    return places;
}

} // namespace

std::optional<BookVerse> MapBook(Direction mode, std::int16_t book, std::int16_t absoluteVerse)
{
    const PlaceInSdrBook &places = placesInSdrBooks();
    if (mode == Direction::ModeSdrToPrk) {
        if (book < 1 || book > SdrBookCount)
            return std::nullopt;
        // A verse equal to a chapter-book's total is its last verse and stays.
        const PrkBookRange range = PrkBooksOfSdrBook[book];
        std::int16_t c = range.first;
        while (c < range.last && absoluteVerse > places.versesBeforePrkBook[c + 1])
            ++c;
        return BookVerse{c, std::int16_t(absoluteVerse - places.versesBeforePrkBook[c])};
    }
    if (book < 1 || book > PrkBookCount)
        return std::nullopt;
    return BookVerse{places.sdrBook[book], std::int16_t(absoluteVerse + places.versesBeforePrkBook[book])};
}

Position convert(Direction mode, Position from)
{
    Position to;
    const BookVerse mapped =
        MapBook(mode, from.book, CalcAbsPsk(mode, from.book, from.unit, from.verse)).value_or(BookVerse{});
    to.book = mapped.book;
    WalkToUnit(mode, mapped.absoluteVerse, to.book, to.unit, to.verse);
    return to;
}

} // namespace Kavmelo
