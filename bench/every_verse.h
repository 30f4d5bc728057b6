// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <vector>

// A position as a student types it: a book of the list of `mode` with its
// unit and verse.
struct TypedPosition
{
    Direction mode;
    qint16 book;
    qint16 unit;
    qint16 verse;
};

// Every verse of the Bible in the division typed in direction `mode`, in the
// order of the books, from the verse-count tables; 23204 either way. The
// tables must be filled first.
std::vector<TypedPosition> EveryVerse(Direction mode);
