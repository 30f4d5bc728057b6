// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

namespace Kavmelo {

// A position in one of the two divisions: a book of its list, a unit (a
// seder, a lament of Lamentations or a chapter) and a verse of that unit.
struct Position
{
    qint16 book = 0;
    qint16 unit = 0;
    qint16 verse = 0;

    friend bool operator==(const Position &, const Position &) = default;
};

// A position is converted through its absolute verse, counted from the start
// of the book: the seder-books and chapter-books do not correspond one to one.

// `from`, a position of the division typed in direction `mode`, in the other
// division: CalcAbsPsk, MapBook and WalkToUnit in turn.
Position convert(Direction mode, Position from);

// Moves `book` and its absolute verse `absoluteVerse` into the other list. For a book
// outside its list it writes nothing.
void MapBook(Direction mode, qint16 book, qint16 absoluteVerse, qint16 &resultBook, qint16 &resultAbsoluteVerse);

} // namespace Kavmelo
