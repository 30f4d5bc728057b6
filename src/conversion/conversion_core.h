// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <cstdint>
#include <optional>

namespace Kavmelo {

// A position in one of the two divisions: a book of its list, a unit (a
// seder, a lament of Lamentations or a chapter) and a verse of that unit.
struct Position
{
    std::int16_t book = 0;
    std::int16_t unit = 0;
    std::int16_t verse = 0;

    friend bool operator==(const Position &, const Position &) = default;
};

// A position is converted through its absolute verse, counted from the start
// of the book: the seder-books and chapter-books do not correspond one to one.

// `from`, a position of the division typed in direction `mode`, in the other
// division: CalcAbsPsk, MapBook and WalkToUnit in turn.
Position convert(Direction mode, Position from);

// A book and an absolute verse within it.
struct BookVerse
{
    std::int16_t book = 0;
    std::int16_t absoluteVerse = 0;

    friend bool operator==(const BookVerse &, const BookVerse &) = default;
};

// `book` and its absolute verse `absoluteVerse` in the other list; nothing for
// a book outside its list.
std::optional<BookVerse> MapBook(Direction mode, std::int16_t book, std::int16_t absoluteVerse);

} // namespace Kavmelo
