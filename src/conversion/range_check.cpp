// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/range_check.h"

#include "data/book_catalogue.h"
#include "data/verse_counts.h"

namespace Kavmelo {

namespace {

// Tests a unit and then a verse against the verse-count tables, from above only, so the caller
// must pass both as at least 1. The unit goes first, so verses are looked up just for a unit
// within the book's count. Each refusal carries the real count from the list of its mode, for the
// message to quote.
Refusal tooManyUnits(Direction mode, std::int16_t book)
{
    return {Refusal::Reason::UnitBeyondBook, mode, book, 0,
            mode == Direction::ModeSdrToPrk ? SdrCount(book) : PrkCount(book)};
}

Refusal tooManyVerses(Direction mode, std::int16_t book, std::int16_t unit)
{
    return {Refusal::Reason::VerseBeyondUnit, mode, book, unit,
            mode == Direction::ModeSdrToPrk ? PskInSdr(book, unit) : PskInPrk(book, unit)};
}

} // namespace

std::variant<InRange, Refusal> CheckRange(Direction mode, std::int16_t book, std::int16_t unit, std::int16_t verse)
{
    if (mode == Direction::ModeSdrToPrk) {
        if (SdrCount(book) < unit)
            return tooManyUnits(mode, book);
        if (PskInSdr(book, unit) >= verse)
            return InRange{verse};
        return tooManyVerses(mode, book, unit);
    }

    if (PrkCount(book) < unit)
        return tooManyUnits(mode, book);
    if (PskInPrk(book, unit) >= verse)
        return InRange{verse};
    // Editions whose Genesis 32 opens a verse earlier count 33 verses there;
    // editions with an additional verse 68 count 73 in Nehemiah 7.
    if (book == PrkGenesis && unit == 32 && verse == 33)
        return InRange{.verse = 32, .gen32Shifted = true};
    // Both exceptions follow the table test, so they matter just where the table's chapter is
    // shorter; Nehemiah 7:73 goes on as 72, with the flag keeping the difference.
    if (book == PrkNehemiah && unit == 7 && verse == 73)
        return InRange{.verse = 72, .neh7Has73 = true};
    return tooManyVerses(mode, book, unit);
}

} // namespace Kavmelo
