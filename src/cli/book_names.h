// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fields.h"
#include "conversion/program_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Kavmelo {

// A book of one of the two lists with the names it goes by: the rows of
// books.tsv, read once.
struct BookNames
{
    bool isSederBook = false;
    qint16 number = 0;
    QString english;
    QString osis; // chapter-books only
    QStringList spellings; // the stored name without its blanks first
};

// The 24 seder-books, then the 39 chapter-books.
const QList<BookNames> &allBookNames();

// The names of book `number` of the list that `mode` converts from.
const BookNames &namesOf(Direction mode, qint16 number);

// A book named on the command line, or why the text names none.
struct FoundBook
{
    qint16 book = 0; // 0 when `error` says why
    QString error;
};

// The book that `text` names in the list from which `mode` converts (the
// seder-books from sedarim, the chapter-books from chapters): its number in
// digits or one of its spellings, blanks around either ignored, Latin letters
// in either case. A name of the other list is an error that names the books
// it corresponds to.
FoundBook findBook(Direction mode, QStringView text);

// The fields of a row of `kavmelo-cli books`: division, number, stored name
// without its blanks, English name, OSIS identifier and every spelling.
Fields bookFields(const BookNames &book);

} // namespace Kavmelo
