// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "every_verse.h"

namespace Kavmelo {

// Positions that a press benchmark repeats: an ordinary verse and the
// longest walk of each direction, and a verse with an edition note, each
// typed in the division of `mode`.
struct SamplePosition
{
    const char *name;
    Direction mode;
    Position position;
};

inline constexpr SamplePosition SamplePositions[] = {
    {"Genesis seder 8:5", Direction::ModeSdrToPrk, {1, 8, 5}},
    // The last seder of Psalms: the walk passes all 150 psalms.
    {"Psalms seder 19:126", Direction::ModeSdrToPrk, {15, 19, 126}},
    {"Genesis 32:32", Direction::ModePrkToSdr, {1, 32, 32}},
    // The longest psalm and the Psalms locator.
    {"Psalms 119:176", Direction::ModePrkToSdr, {27, 119, 176}},
};

} // namespace Kavmelo
