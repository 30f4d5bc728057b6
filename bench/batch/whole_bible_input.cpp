// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the batch input of the whole Bible to standard output: every verse
// typed in sedarim, then every verse typed in chapters, one line each. With
// --references each line is the same position as one reference: a seder
// position as the window copies it in Hebrew ("בראשית סדר 24 5"), a chapter
// position as OSIS writes it ("Gen.27.5").
#include "data/book_catalogue.h"
#include "data/versification.h"
#include "every_verse.h"
#include "text/strings.h"
#include "text/utf8.h"

#include <cstdio>
#include <cstring>
#include <string>

using namespace Kavmelo;

namespace {

void writeReference(Direction mode, const Position &p)
{
    if (mode == Direction::ModePrkToSdr) {
        std::printf("%s.%d.%d\n", toUtf8(osisBook(p.book)).c_str(), p.unit, p.verse);
        return;
    }
    const std::string book = toUtf8(trimmed(SdrBookNames(p.book)));
    if (p.book == SdrRuth || p.book == SdrSongOfSongs)
        std::printf("%s פסוק %d\n", book.c_str(), p.verse);
    else
        std::printf("%s %s %d %d\n", book.c_str(), p.book == SdrLamentations ? "קינה" : "סדר", p.unit, p.verse);
}

} // namespace

int main(int argc, char **argv)
{
    const bool references = argc > 1 && std::strcmp(argv[1], "--references") == 0;
    for (const Direction mode : {Direction::ModeSdrToPrk, Direction::ModePrkToSdr}) {
        const char *direction = mode == Direction::ModeSdrToPrk ? "to-chapters" : "to-sedarim";
        for (const Position &p : everyVerse(mode)) {
            if (references)
                writeReference(mode, p);
            else
                std::printf("%s\t%d\t%d\t%d\n", direction, p.book, p.unit, p.verse);
        }
    }
    return 0;
}
