// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_names.h"

#include "conversion/conversion_core.h"
#include "data/book_catalogue.h"
#include "data/english_names.h"
#include "data/verse_counts.h"
#include "data/versification.h"
#include "forms/books_tsv.h"
#include "forms/numeral_marks.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

QList<BookNames> readTable()
{
    QList<BookNames> books;
    bool heading = true;
    for (const QString &line : QString::fromUtf8(BooksTsv).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        if (std::exchange(heading, false))
            continue;
        const QStringList columns = line.split(u'\t');
        Q_ASSERT(columns.size() == 3);
        const bool sdrBook = columns[0] == u"seder-book";
        const qint16 number = columns[1].toShort();
        books +=
            BookNames{sdrBook, number, (sdrBook ? englishSdrBookName(number) : englishPrkBookName(number)).toString(),
                      sdrBook ? QString() : osisBook(number).toString(), columns[2].split(u';')};
    }
    Q_ASSERT(books.size() == SdrBookCount + PrkBookCount);
    return books;
}

// Short names that students write for more than one book, and the
// chapter-books they could mean; no spelling of the table.
struct AmbiguousName
{
    std::u16string_view name; // folded
    std::array<qint16, 4> books; // 0 after the last
};

constexpr AmbiguousName AmbiguousNames[] = {
    {u"jo", {6, 16, 29, 19}},
    {u"ez", {36, 14}},
    {u"ha", {22, 24}},
    {u"אי'", {29, 32}},
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

char16_t lowered(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

bool endsName(QChar c)
{
    return c.isSpace() || c == u'.' || c == u',' || c == u':';
}

// Whether `text` starts with `word`, Latin letters in either case, followed
// by a blank or a full stop.
bool startsWithWord(QStringView text, std::u16string_view word)
{
    if (text.size() <= qsizetype(word.size()))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lowered(text[qsizetype(i)].unicode()) != word[i])
            return false;
    }
    const QChar after = text[qsizetype(word.size())];
    return after.isSpace() || after == u'.';
}

// The numeral of a book in two written as a word before its name, "I",
// "Second", "3rd": its digit and the length of the word, or 0.
std::pair<char16_t, qsizetype> numeralWord(QStringView text)
{
    static constexpr std::pair<std::u16string_view, char16_t> words[] = {
        {u"iii", u'3'},   {u"ii", u'2'},  {u"i", u'1'},   {u"first", u'1'}, {u"second", u'2'},
        {u"third", u'3'}, {u"1st", u'1'}, {u"2nd", u'2'}, {u"3rd", u'3'},
    };
    for (const auto &[word, digit] : words) {
        if (startsWithWord(text, word))
            return {digit, qsizetype(word.size())};
    }
    return {0, 0};
}

// A name as it is compared: see findBook. Names longer than any spelling do
// not fit, and name nothing.
constexpr qsizetype MaxFoldedName = 48;

struct FoldedName
{
    std::array<char16_t, MaxFoldedName> text{};
    qsizetype size = 0;
    bool fits = true;

    void put(char16_t c)
    {
        if (size == MaxFoldedName)
            fits = false;
        else
            text[std::size_t(size++)] = c;
    }
    std::u16string_view view() const { return {text.data(), std::size_t(size)}; }
};

FoldedName folded(QStringView text)
{
    FoldedName out;
    if (text.endsWith(u'.'))
        text.chop(1);
    qsizetype i = 0;
    if (const auto [digit, length] = numeralWord(text); digit) {
        out.put(digit);
        i = length;
    } else {
        while (i < text.size() && isDigit(text[i]))
            out.put(text[i++].unicode());
    }
    if (i > 0) {
        // "1 Sam", "1. Sam" and "1Sam" are one name.
        if (i < text.size() && text[i] == u'.' && out.size > 0)
            ++i;
        while (i < text.size() && text[i].isSpace())
            ++i;
    }
    bool blank = false;
    for (; i < text.size() && out.fits; ++i) {
        const char16_t c = text[i].unicode();
        if (text[i].isSpace()) {
            blank = true;
            continue;
        }
        if (std::exchange(blank, false))
            out.put(u' ');
        out.put(plainMark(lowered(c)));
    }
    return out;
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

// What a folded name is: a spelling of a book of either list or both, a
// name of several books, and whether a longer spelling goes on from it
// after a blank ("שמואל", "Song of").
struct NameEntry
{
    const BookNames *sdrBook = nullptr;
    const BookNames *prkBook = nullptr;
    const AmbiguousName *ambiguous = nullptr;
    bool goesOn = false;
};

struct NameIndex
{
    std::vector<QString> keys; // the folded names the map's views point into
    std::unordered_map<std::u16string_view, NameEntry> entries;

    const NameEntry *find(std::u16string_view key) const
    {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
};

std::u16string_view viewOf(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

const NameIndex &nameIndex()
{
    static const NameIndex index = [] {
        NameIndex all;
        std::vector<std::pair<QString, NameEntry>> names;
        for (const BookNames &book : allBookNames()) {
            for (const QString &spelling : book.spellings) {
                const FoldedName key = folded(spelling);
                Q_ASSERT(key.fits);
                NameEntry entry;
                (book.isSdrBook ? entry.sdrBook : entry.prkBook) = &book;
                names.emplace_back(QString::fromUtf16(key.text.data(), key.size), entry);
            }
        }
        for (const AmbiguousName &name : AmbiguousNames) {
            NameEntry entry;
            entry.ambiguous = &name;
            names.emplace_back(QString::fromUtf16(name.name.data(), qsizetype(name.name.size())), entry);
        }
        // Every word-beginning of a longer name, and a leading numeral, lets
        // the search go on.
        const std::size_t spellings = names.size();
        for (std::size_t i = 0; i < spellings; ++i) {
            const QString name = names[i].first;
            for (qsizetype blank = name.indexOf(u' '); blank > 0; blank = name.indexOf(u' ', blank + 1))
                names.emplace_back(name.first(blank), NameEntry{nullptr, nullptr, nullptr, true});
            if (qsizetype digits = 0; name.size() > 1 && isDigit(name[0])) {
                while (digits < name.size() && isDigit(name[digits]))
                    ++digits;
                names.emplace_back(name.first(digits), NameEntry{nullptr, nullptr, nullptr, true});
            }
        }
        for (const char16_t *word : {u"i", u"ii", u"iii", u"first", u"second", u"third", u"1st", u"2nd", u"3rd"})
            names.emplace_back(QString::fromUtf16(word), NameEntry{nullptr, nullptr, nullptr, true});
        all.keys.reserve(names.size());
        for (auto &[key, entry] : names) {
            all.keys.push_back(key);
            NameEntry &stored = all.entries[viewOf(all.keys.back())];
            if (entry.sdrBook)
                stored.sdrBook = entry.sdrBook;
            if (entry.prkBook)
                stored.prkBook = entry.prkBook;
            if (entry.ambiguous)
                stored.ambiguous = entry.ambiguous;
            stored.goesOn = stored.goesOn || entry.goesOn;
        }
        return all;
    }();
    return index;
}

const NameEntry *entryOf(QStringView text)
{
    const FoldedName key = folded(text);
    return key.fits ? nameIndex().find(key.view()) : nullptr;
}

QString described(const BookNames &book)
{
    return u"%1 (%2)"_s.arg(book.number).arg(book.english);
}

qint16 sdrBookHolding(qint16 prkBook)
{
    return MapBook(Direction::ModePrkToSdr, prkBook, 1).value_or(BookVerse{}).book;
}

QString prkBookGivenFromSedarim(const QString &text, const BookNames &prkBook)
{
    return u"\"%1\" is chapter-book %2; from sedarim give seder-book %3, which holds it"_s.arg(
        text, described(prkBook), described(namesOf(Direction::ModeSdrToPrk, sdrBookHolding(prkBook.number))));
}

QString sdrBookGivenFromChapters(const QString &text, const BookNames &sdrBook)
{
    QList<const BookNames *> held;
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        if (sdrBookHolding(book) == sdrBook.number)
            held += &namesOf(Direction::ModePrkToSdr, book);
    }
    const QString holder = described(sdrBook);
    if (held.size() == 1)
        return u"\"%1\" is seder-book %2; from chapters give chapter-book %3"_s.arg(text, holder,
                                                                                    described(*held.first()));
    if (held.size() == 2)
        return u"\"%1\" could mean chapter-book %2 or %3, which seder-book %4 holds"_s.arg(
            text, described(*held.first()), described(*held.last()), holder);
    return u"\"%1\" could mean any of chapter-books %2 to %3, which seder-book %4 holds"_s.arg(
        text, described(*held.first()), described(*held.last()), holder);
}

QString severalBooks(const QString &text, const AmbiguousName &name)
{
    QStringList books;
    for (const qint16 book : name.books) {
        if (book != 0)
            books += englishPrkBookName(book).toString();
    }
    const QString last = books.takeLast();
    return u"\"%1\" could mean %2 or %3"_s.arg(text, books.join(u", "_s), last);
}

QString noSuchBook(bool sdrBooks)
{
    return sdrBooks ? u"no seder-book of that number or name (1 to 24); kavmelo-cli books lists them"_s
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
    const qsizetype offset = mode == Direction::ModeSdrToPrk ? 0 : SdrBookCount;
    return allBookNames().at(offset + number - 1);
}

const BookNames *wholeSdrBook(const BookNames &prkBook)
{
    const qint16 holder = sdrBookHolding(prkBook.number);
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        if (book != prkBook.number && sdrBookHolding(book) == holder)
            return nullptr;
    }
    return &namesOf(Direction::ModeSdrToPrk, holder);
}

QString otherListError(Direction mode, const QString &typed, const BookNames &other)
{
    return mode == Direction::ModeSdrToPrk ? prkBookGivenFromSedarim(typed, other)
                                           : sdrBookGivenFromChapters(typed, other);
}

qint16 numberedBook(Direction mode, QByteArrayView digits)
{
    if (digits.isEmpty())
        return 0;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        number = std::min(number * 10 + (c - '0'), 1000);
    }
    return number <= (mode == Direction::ModeSdrToPrk ? SdrBookCount : PrkBookCount) ? qint16(number) : 0;
}

FoundBook findBook(Direction mode, QStringView text)
{
    const bool fromSedarim = mode == Direction::ModeSdrToPrk;
    const QStringView wanted = text.trimmed();
    if (isDigits(wanted)) {
        if (const qint16 book = numberedBook(mode, wanted.toLatin1()))
            return {book, {}};
        return {0, noSuchBook(fromSedarim)};
    }
    const NameEntry *entry = entryOf(wanted);
    if (!entry)
        return {0, noSuchBook(fromSedarim)};
    const BookNames *book = fromSedarim ? entry->sdrBook : entry->prkBook;
    if (book)
        return {book->number, {}};
    const QString typed = wanted.toString();
    if (const BookNames *other = fromSedarim ? entry->prkBook : entry->sdrBook)
        return {0, otherListError(mode, typed, *other)};
    if (entry->ambiguous)
        return {0, severalBooks(typed, *entry->ambiguous)};
    return {0, noSuchBook(fromSedarim)};
}

SpelledBook spellingAtStart(QStringView text)
{
    SpelledBook found;
    // From the shortest beginning to the longest, while a longer spelling may
    // still go on from it.
    for (qsizetype end = 1; end <= text.size(); ++end) {
        // A name ends before a blank of any kind, a full stop, or the comma
        // or colon that a reference may put after it ("בראשית, כז, ה").
        if (end < text.size() && !endsName(text[end]))
            continue;
        const NameEntry *entry = entryOf(text.first(end));
        if (!entry)
            break;
        if (entry->sdrBook || entry->prkBook || entry->ambiguous) {
            found = {end, entry->sdrBook, entry->prkBook,
                     entry->ambiguous ? severalBooks(text.first(end).toString(), *entry->ambiguous) : QString()};
        }
        if (!entry->goesOn)
            break;
        // A run of blanks is one blank of the name.
        while (end + 1 < text.size() && text[end + 1].isSpace())
            ++end;
    }
    return found;
}

} // namespace Kavmelo
