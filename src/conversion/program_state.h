// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/versification.h"

#include <cstdint>

namespace Kavmelo {

// Direction of conversion.
enum class Direction : std::uint8_t {
    ModePrkToSdr, // chapter and verse into seder and verse-in-seder
    ModeSdrToPrk, // seder and verse-in-seder into chapter and verse
};

// What the two main windows share for the life of the program: the direction
// and the book chosen in the one for the other, and the numbering of the
// chapters and verses that the user types and reads, chosen in the book
// choice window and kept for the next run. What a press decides is its own
// value and stays out of it.
struct ProgramState
{
    Direction ConvMode = Direction::ModePrkToSdr;
    std::int16_t SelSdrBook = 0; // chosen seder-book, 1 to 24
    std::int16_t SelPrkBook = 0; // chosen chapter-book, 1 to 39
    Numbering numbering = Numbering::Tables;

    // The book chosen for the current direction.
    std::int16_t book() const { return ConvMode == Direction::ModeSdrToPrk ? SelSdrBook : SelPrkBook; }
};

} // namespace Kavmelo
