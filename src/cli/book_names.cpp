// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/book_names.h"

#include "cli/books_tsv.h"
#include "conversion/conversion_core.h"
#include "data/book_catalogue.h"
#include "data/english_names.h"
#include "data/verse_counts.h"
#include "data/versification.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Turns a book given by number or name into its number on the side being converted from, or into
// an error text. BooksTsv is read once into the list behind allBookNames, which must hold the
// seder-books first and then the chapter-books, both in number order from 1, because namesOf finds
// a book by its position. The spelling tables are built from that list and keep pointers into it,
// so it must not change afterwards. findBook tries digits first, then the names of the side asked
// for, then those of the other side, which serve only to word a more helpful error.
QList<BookNames> readTable()
{
    QList<BookNames> books;
    bool heading = true;
    for (const QString &line : QString::fromUtf8(BooksTsv).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        // The first line that does not start with # is the column heading; the flag is cleared
        // there, so later lines are read as books.
        if (std::exchange(heading, false))
            continue;
        const QStringList columns = line.split(u'\t');
        Q_ASSERT(columns.size() == 3);
        const bool sederBook = columns[0] == u"seder-book";
        const qint16 number = columns[1].toShort();
        books += BookNames{sederBook, number,
                           (sederBook ? englishSdrBookName(number) : englishPrkBookName(number)).toString(),
                           sederBook ? QString() : osisBook(number).toString(), columns[2].split(u';')};
    }
    Q_ASSERT(books.size() == SdrBookCount + PrkBookCount);
    return books;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// What a name is compared by. Hebrew has no case; Latin letters match in
// either. "Gen." and "Gen" are one name, as are "1 Sam", "1Sam" and
// "1  Sam".
QString folded(QStringView text)
{
    if (text.endsWith(u'.'))
        text.chop(1);
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size() && isDigit(text[i]))
        out += text[i++];
    // Blanks go only after leading digits: "1  Sam" becomes "1sam", while a name without a number
    // keeps the blanks between its words.
    if (i > 0) {
        while (i < text.size() && text[i] == u' ')
            ++i;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
    }
    return out;
}

// Empty text is not a number, so a blank field goes on to the name lookup.
bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

// The book of each folded spelling, one table for each list.
using BooksBySpelling = QHash<QString, const BookNames *>;

const BookNames *spelledAs(bool sederBooks, const QString &wanted)
{
    static const std::array<BooksBySpelling, 2> lists = [] {
        std::array<BooksBySpelling, 2> byList;
        for (const BookNames &book : allBookNames()) {
            // Within one list, insert replaces an equal key, so two books whose spellings fold
            // alike would leave only the later one to be found.
            for (const QString &spelling : book.spellings)
                byList[book.isSederBook].insert(folded(spelling), &book);
        }
        return byList;
    }();
    // An unknown spelling gives a null pointer, which findBook tests for.
    return lists[sederBooks].value(wanted);
}

QString described(const BookNames &book)
{
    return u"%1 (%2)"_s.arg(book.number).arg(book.english);
}

// Asks the conversion itself which seder-book a chapter-book falls in, so the error texts agree
// with it; the absolute value is not used here.
qint16 sederBookHolding(qint16 chapterBook)
{
    qint16 sederBook = 0;
    qint16 absolute = 0;
    MapBook(Direction::ModePrkToSdr, chapterBook, 1, sederBook, absolute);
    return sederBook;
}

QString chapterBookGivenFromSedarim(const QString &text, const BookNames &chapterBook)
{
    // The texts go in through one arg call, so a "%2" typed by the user stays as typed.
    return u"\"%1\" is chapter-book %2; from sedarim give seder-book %3, which holds it"_s.arg(
        text, described(chapterBook),
        described(namesOf(Direction::ModeSdrToPrk, sederBookHolding(chapterBook.number))));
}

// Needs at least one chapter-book in the seder-book, as first() and last() are read. The last
// wording names only the two ends, so it relies on the held books being numbered in a row.
QString sederBookGivenFromChapters(const QString &text, const BookNames &sederBook)
{
    QList<const BookNames *> held;
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        if (sederBookHolding(book) == sederBook.number)
            held += &namesOf(Direction::ModePrkToSdr, book);
    }
    const QString holder = described(sederBook);
    if (held.size() == 1)
        return u"\"%1\" is seder-book %2; from chapters give chapter-book %3"_s.arg(text, holder,
                                                                                    described(*held.first()));
    if (held.size() == 2)
        return u"\"%1\" could mean chapter-book %2 or %3, which seder-book %4 holds"_s.arg(
            text, described(*held.first()), described(*held.last()), holder);
    return u"\"%1\" could mean any of chapter-books %2 to %3, which seder-book %4 holds"_s.arg(
        text, described(*held.first()), described(*held.last()), holder);
}

QString noSuchBook(bool sederBooks)
{
    return sederBooks ? u"no seder-book of that number or name (1 to 24); kavmelo-cli books lists them"_s
                      : u"no chapter-book of that number or name (1 to 39); kavmelo-cli books lists them"_s;
}

} // namespace

const QList<BookNames> &allBookNames()
{
    static const QList<BookNames> books = readTable();
    return books;
}

const BookNames &namesOf(Direction mode, qint16 number)
{
    // With 24 seder-books, chapter-book 1 stands at index 24 + 1 - 1 = 24.
    const qsizetype offset = mode == Direction::ModeSdrToPrk ? 0 : SdrBookCount;
    return allBookNames().at(offset + number - 1);
}

FoundBook findBook(Direction mode, QStringView text)
{
    const bool fromSedarim = mode == Direction::ModeSdrToPrk;
    const QStringView wanted = text.trimmed();
    if (isDigits(wanted)) {
        // Read digit by digit, held above every book number once past it.
        int number = 0;
        for (const QChar c : wanted)
            number = std::min(number * 10 + (c.unicode() - u'0'), 1000);
        // The limit depends on the side: 25 is a chapter-book but no seder-book, and 0 is neither.
        if (number >= 1 && number <= (fromSedarim ? SdrBookCount : PrkBookCount))
            return {qint16(number), {}};
        return {0, noSuchBook(fromSedarim)};
    }
    const QString key = folded(wanted);
    if (const BookNames *book = spelledAs(fromSedarim, key))
        return {book->number, {}};
    // A name found only on the other side still gives book 0, which callers take as failure.
    if (const BookNames *other = spelledAs(!fromSedarim, key)) {
        const QString typed = wanted.toString();
        return {0,
                fromSedarim ? chapterBookGivenFromSedarim(typed, *other) : sederBookGivenFromChapters(typed, *other)};
    }
    return {0, noSuchBook(fromSedarim)};
}

Fields bookFields(const BookNames &book)
{
    return {
        {"division", book.isSederBook ? u"seder-book"_s : u"chapter-book"_s},
        {"number", book.number},
        {"name", (book.isSederBook ? SdrBookNames(book.number) : PrkBookNames(book.number)).trimmed()},
        {"english", book.english},
        {"osis", book.osis},
        {"spellings", book.spellings},
    };
}

} // namespace Kavmelo
