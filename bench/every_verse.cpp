// SPDX-License-Identifier: GPL-3.0-or-later
#include "every_verse.h"

#include "data/book_catalogue.h"
#include "data/verse_counts.h"

#include <cstdint>

namespace Kavmelo {

std::vector<Position> everyVerse(Direction mode)
{
    const bool sedarim = mode == Direction::ModeSdrToPrk;
    std::vector<Position> verses;
    // The bounds are inclusive because books, units and verses count from 1. Each inner bound is
    // looked up for the current book and unit, so the verses come out in reading order.
    for (std::int16_t b = 1; b <= (sedarim ? SdrBookCount : PrkBookCount); ++b) {
        for (std::int16_t u = 1; u <= (sedarim ? SdrCount(b) : PrkCount(b)); ++u) {
            for (std::int16_t v = 1; v <= (sedarim ? PskInSdr(b, u) : PskInPrk(b, u)); ++v)
                verses.push_back({b, u, v});
        }
    }
    return verses;
}

} // namespace Kavmelo
