// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the batch input of the whole Bible to standard output: every verse
// typed in sedarim, then every verse typed in chapters, one line each. With
// --references each line is the same position as one reference: a seder
// position as the window copies it in Hebrew ("בראשית סדר 24 5"), a chapter
// position as OSIS writes it ("Gen.27.5").
#include "data/book_catalogue.h"
#include "data/versification.h"
#include "every_verse.h"

#include <cstdio>
#include <cstring>

using namespace Kavmelo;

namespace {

void writeReference(Direction mode, const Position &p)
{
    if (mode == Direction::ModePrkToSdr) {
        std::printf("%s.%d.%d\n", osisBook(p.book).toUtf8().constData(), p.unit, p.verse);
        return;
    }
    const QByteArray book = SdrBookNames(p.book).trimmed().toUtf8();
    if (p.book == SdrRuth || p.book == SdrSongOfSongs)
        std::printf("%s פסוק %d\n", book.constData(), p.verse);
    else
        std::printf("%s %s %d %d\n", book.constData(), p.book == SdrLamentations ? "קינה" : "סדר", p.unit, p.verse);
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
