// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sedarim_table.h"

#include "cli/answer.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the table of sedarim by pressing the first and last verse of each seder and copying the
// places found into a row. SederRows walks the seder-books and appendSedarim adds one row for each
// seder; SederFields then turns a finished row into named fields for output.
void appendSedarim(QList<SederRow> &rows, qint16 book)
{
    // QString::number writes ASCII digits, so they are read back in the C locale, whatever the
    // user's is.
    const QLocale digits = QLocale::c();
    for (qint16 seder = 1; seder <= SdrCount(book); ++seder) {
        SederRow row{book, seder, PskInSdr(book, seder)};
        const QString unit = QString::number(seder);
        const Answer first = AnswerPress(ModeSdrToPrk, book, unit, u"1"_s, digits);
        // The seder's verse count is also the number of its last verse: a size of 24 presses verse
        // 24.
        const Answer last = AnswerPress(ModeSdrToPrk, book, unit, QString::number(row.size), digits);
        row.firstBook = first.book;
        row.firstChapter = first.unit;
        row.firstVerse = first.verse;
        row.lastBook = last.book;
        row.lastChapter = last.unit;
        row.lastVerse = last.verse;
        row.firstOsis = first.osis;
        row.lastOsis = last.osis;
        rows += row;
    }
}

} // namespace

QList<SederRow> SederRows(qint16 sederBook)
{
    QList<SederRow> rows;
    for (qint16 book = 1; book <= SdrBookCount; ++book) {
        // 0 selects every book; a number that is no seder-book matches none and gives an empty
        // list.
        if (sederBook == 0 || sederBook == book)
            appendSedarim(rows, book);
    }
    return rows;
}

Fields SederFields(const SederRow &row)
{
    return {
        {"seder_book", row.sederBook},
        {"seder", row.seder},
        {"size", row.size},
        {"first_book", row.firstBook},
        {"first_chapter", row.firstChapter},
        {"first_verse", row.firstVerse},
        {"last_book", row.lastBook},
        {"last_chapter", row.lastChapter},
        {"last_verse", row.lastVerse},
        {"first_osis", row.firstOsis},
        {"last_osis", row.lastOsis},
    };
}
