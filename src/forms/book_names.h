// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    bool isSdrBook = false;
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
// digits or one of its spellings, blanks around either ignored. Spellings
// are compared folded: Latin letters in either case, a trailing full stop
// dropped, a blank between words for any run of blanks, a leading numeral
// of a book in two written 1, I, First or 1st (and so for 2 and 3) with or
// without a blank after it ("1 Sam.", "I Sam", "1Sam"), and the Hebrew
// geresh and gershayim (U+05F3, U+05F4) one with the ASCII apostrophe and
// quotation mark and the typographic quotation marks. A name of the other
// list is an error that names the books it corresponds to; a name that
// could mean several books ("Jo") an error that names them.
FoundBook findBook(Direction mode, QStringView text);

// A book named by its number in ASCII digits, every byte a digit: the number
// where the list of `mode` has that book, 0 otherwise. Read digit by digit,
// held above every book number once past it, so that no run of digits
// overflows.
qint16 numberedBook(Direction mode, QByteArrayView digits);

// The longest spelling of a book with which `text` begins, ending at a
// blank, a full stop or the end of `text`, and the books it names in each
// list; the ambiguous names count as spellings here, and `error` says what
// they could mean. `length` is 0 where `text` begins with no spelling.
struct SpelledBook
{
    qsizetype length = 0;
    const BookNames *sdrBook = nullptr;
    const BookNames *prkBook = nullptr;
    QString error; // a name of several books
};
SpelledBook spellingAtStart(QStringView text);

// The seder-book that is chapter-book `prkBook` whole (Genesis, Psalms,
// Ruth), or none where it is part of one (1 Samuel, Hosea, Ezra).
const BookNames *wholeSdrBook(const BookNames &prkBook);

// Why `typed` names no book of the list that `mode` converts from, where it
// names `other` of the other list.
QString otherListError(Direction mode, const QString &typed, const BookNames &other);

} // namespace Kavmelo
