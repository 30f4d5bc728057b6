// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/osis.h"

#include "cli/book_names.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"

#include <QStringBuilder>

Position OsisVerse(const Position &chapters)
{
    // The tables split Genesis 31/32 as the other editions do: their 31:55
    // opens chapter 32 of the Masoretic text, and the verses of their chapter
    // 32 are numbered one higher there. Every other verse keeps the number
    // that the tables give it.
    if (chapters.book == PrkGenesis && chapters.unit == 31 && chapters.verse == 55)
        return {chapters.book, 32, 1};
    if (chapters.book == PrkGenesis && chapters.unit == 32)
        return {chapters.book, chapters.unit, qint16(chapters.verse + 1)};
    return chapters;
}

QString OsisRef(const Position &chapters)
{
    const Position verse = OsisVerse(chapters);
    return NamesOf(ModePrkToSdr, verse.book).osis % u'.' % DigitText(verse.unit) % u'.' % DigitText(verse.verse);
}
