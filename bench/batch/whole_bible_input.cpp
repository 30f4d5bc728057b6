// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the batch input of the whole Bible to standard output: every verse
// typed in sedarim, then every verse typed in chapters, one line each.
#include "every_verse.h"

#include <cstdio>

using namespace Kavmelo;

int main()
{
    for (const Direction mode : {Direction::ModeSdrToPrk, Direction::ModePrkToSdr}) {
        const char *direction = mode == Direction::ModeSdrToPrk ? "to-chapters" : "to-sedarim";
        for (const Position &p : everyVerse(mode))
            std::printf("%s\t%d\t%d\t%d\n", direction, p.book, p.unit, p.verse);
    }
    return 0;
}
