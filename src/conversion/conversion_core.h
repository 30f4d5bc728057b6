// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

// A position is converted through its absolute verse, counted from the start
// of the book: the seder-books and chapter-books do not correspond one to one.

// The absolute verse of `verse` in `unit` of `book`, in the division of `mode`.
qint16 CalcAbsPsk(Direction mode, qint16 book, qint16 unit, qint16 verse);

// Moves `book` and its absolute verse `a` into the other list. For a book
// outside its list it writes nothing.
void MapBook(Direction mode, qint16 book, qint16 a, qint16 &resultBook, qint16 &resultA);

// Turns the absolute verse `a` of `resultBook` into unit and verse of the
// other division.
void WalkToUnit(Direction mode, qint16 a, qint16 resultBook, qint16 &resultUnit, qint16 &resultVerse);
