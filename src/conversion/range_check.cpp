// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/range_check.h"

#include "data/book_catalogue.h"
#include "data/verse_counts.h"

using namespace Qt::StringLiterals;

namespace {

const QString InBook = u" בספר "_s;
const QString InSdr = u" בסדר "_s;
const QString InPrk = u" בפרק "_s;
const QString ThereAre = u"  יש  "_s;
const QString Sedarim = u"  סדרים  "_s;
const QString Perakim = u"  פרקים  "_s;
const QString Psukim = u"  פסוקים  "_s;

// The texts of the refusals, built from their pieces.
QString UnitMessage(Direction mode, qint16 book)
{
    if (mode == ModeSdrToPrk)
        return InBook + SdrBookNames(book) + ThereAre + QString::number(SdrCount(book)) + Sedarim;
    return InBook + PrkBookNames(book) + ThereAre + QString::number(PrkCount(book)) + Perakim;
}

QString VerseMessage(Direction mode, qint16 book, qint16 unit)
{
    if (mode == ModeSdrToPrk)
        return InBook + SdrBookNames(book) + InSdr + QString::number(unit) + ThereAre
            + QString::number(PskInSdr(book, unit)) + Psukim;
    return InBook + PrkBookNames(book) + InPrk + QString::number(unit) + ThereAre
        + QString::number(PskInPrk(book, unit)) + Psukim;
}

} // namespace

std::variant<InRange, Refusal> CheckRange(Direction mode, qint16 book, qint16 unit, qint16 verse)
{
    if (mode == ModeSdrToPrk) {
        if (SdrCount(book) < unit)
            return Refusal{UnitMessage(mode, book)};
        if (PskInSdr(book, unit) >= verse)
            return InRange{verse};
        return Refusal{VerseMessage(mode, book, unit)};
    }

    if (PrkCount(book) < unit)
        return Refusal{UnitMessage(mode, book)};
    if (PskInPrk(book, unit) >= verse)
        return InRange{verse};
    // Editions whose Genesis 32 opens a verse earlier count 33 verses there;
    // editions with an additional verse 68 count 73 in Nehemiah 7.
    if (book == PrkGenesis && unit == 32 && verse == 33)
        return InRange{.verse = 32, .gen32Shifted = true};
    if (book == PrkNehemiah && unit == 7 && verse == 73)
        return InRange{.verse = 72, .neh7Has73 = true};
    return Refusal{VerseMessage(mode, book, unit)};
}
