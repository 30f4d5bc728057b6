// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/osis.h"

#include "cli/book_names.h"
#include "data/digit_texts.h"

#include <QStringBuilder>

QString OsisRef(qint16 book, qint16 chapter, qint16 verse)
{
    // The tables split Genesis 31/32 as the other editions do: their 31:55
    // opens chapter 32 of the Masoretic text, and the verses of their chapter
    // 32 are numbered one higher there. Every other verse keeps the number
    // that the tables give it.
    if (book == 1 && chapter == 31 && verse == 55) {
        chapter = 32;
        verse = 1;
    } else if (book == 1 && chapter == 32) {
        ++verse;
    }
    // Every conversion answer carries one: joined in one allocation.
    return NamesOf(ModePrkToSdr, book).osis % u'.' % DigitText(chapter) % u'.' % DigitText(verse);
}
