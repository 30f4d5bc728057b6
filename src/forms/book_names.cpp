// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_names.h"

#include "conversion/conversion_core.h"
#include "data/book_catalogue.h"
#include "data/english_names.h"
#include "data/verse_counts.h"
#include "data/versification.h"
#include "forms/books_tsv.h"
#include "forms/name_folding.h"
#include "text/strings.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// A book's number in the table, written in ASCII digits.
std::int16_t tableNumber(std::u16string_view digits)
{
    std::int16_t number = 0;
    for (const char16_t c : digits) {
        assert(isAsciiDigit(c));
        // The sum is an int and is cast back, so the number in the table must fit in 16 bits. Text
        // without digits gives 0.
        number = std::int16_t(number * 10 + (c - u'0'));
    }
    return number;
}

// Turns the compiled-in table into one entry per row, in the order of the rows. namesOf finds a
// book by its position, so the rows must stand in the order of the book numbers, the seder-books
// first.
std::vector<BookNames> readTable()
{
    std::vector<BookNames> books;
    bool heading = true;
    for (const std::u16string &line : splitSkippingEmpty(fromUtf8(BooksTsv), u'\n')) {
        if (line.starts_with(u'#'))
            continue;
        // The heading is the first line that is neither empty nor a comment, so comments may stand
        // above it.
        if (std::exchange(heading, false))
            continue;
        const std::vector<std::u16string> columns = split(line, u'\t');
        assert(columns.size() == 3);
        // Any other word in the first column makes the row a chapter-book.
        const bool sdrBook = columns[0] == u"seder-book";
        const std::int16_t number = tableNumber(columns[1]);
        books.push_back(BookNames{
            sdrBook, number, std::u16string(sdrBook ? englishSdrBookName(number) : englishPrkBookName(number)),
            sdrBook ? std::u16string() : std::u16string(osisBook(number)), split(columns[2], u';')});
    }
    // This checks how many rows there are, not their order, on which namesOf also relies.
    assert(books.size() == SdrBookCount + PrkBookCount);
    return books;
}

// Short names that students write for more than one book, and the
// chapter-books they could mean; no spelling of the table.
struct AmbiguousName
{
    std::u16string_view name; // folded
    // A shorter list is filled up with zeros: {36, 14} is stored as 36, 14, 0, 0.
    std::array<std::int16_t, 4> books; // 0 after the last
};

// The names go into the index as they stand, without passing through folded(), so a new one must
// be written already folded. The books are listed in the order in which the error message names
// them.
constexpr AmbiguousName AmbiguousNames[] = {
    {u"jo", {6, 16, 29, 19}},
    {u"ez", {36, 14}},
    {u"ha", {22, 24}},
    {u"אי'", {29, 32}},
};

bool endsName(char16_t c)
{
    return isSpace(c) || c == u'.' || c == u',' || c == u':';
}

// Whether `text` starts with `word`, Latin letters in either case, followed
// by a blank or a full stop.
bool startsWithWord(std::u16string_view text, std::u16string_view word)
{
    // At least one character must follow the word, so "I" alone is no numeral here.
    if (text.size() <= word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (latinLowered(text[i]) != word[i])
            return false;
    }
    const char16_t after = text[word.size()];
    return isSpace(after) || after == u'.';
}

// The numeral of a book in two written as a word before its name, "I",
// "Second", "3rd": its digit and the length of the word, or 0.
std::pair<char16_t, std::size_t> numeralWord(std::u16string_view text)
{
    // The words are in lower case because only the text is lowered. Their order does not matter:
    // "II Sam" does not match "i", since another letter follows instead of a blank or a full stop.
    static constexpr std::pair<std::u16string_view, char16_t> words[] = {
        {u"iii", u'3'},   {u"ii", u'2'},  {u"i", u'1'},   {u"first", u'1'}, {u"second", u'2'},
        {u"third", u'3'}, {u"1st", u'1'}, {u"2nd", u'2'}, {u"3rd", u'3'},
    };
    for (const auto &[word, digit] : words) {
        if (startsWithWord(text, word))
            return {digit, word.size()};
    }
    return {0, 0};
}

// A name as it is compared: see findBook. Names longer than any spelling do
// not fit, and name nothing.
constexpr std::size_t MaxFoldedName = 48;

struct FoldedName
{
    std::array<char16_t, MaxFoldedName> text{};
    std::size_t size = 0;
    bool fits = true;

    void put(char16_t c)
    {
        // Once a character has been refused, view() holds only the beginning of the name, so
        // `fits` must be checked before the view is looked up.
        if (size == MaxFoldedName)
            fits = false;
        else
            text[size++] = c;
    }
    std::u16string_view view() const { return {text.data(), size}; }
};

// Brings a name to the form in which the index stores it; spellings of the table and typed text
// both pass through here, so a change applies to both sides. In "I Sam." the last full stop goes,
// "I" becomes the digit 1, the blank after it is skipped, and "Sam" is folded behind the digit.
FoldedName folded(std::u16string_view text)
{
    FoldedName out;
    if (text.ends_with(u'.'))
        text.remove_suffix(1);
    std::size_t i = 0;
    if (const auto [digit, length] = numeralWord(text); digit) {
        out.put(digit);
        i = length;
    } else {
        while (i < text.size() && isAsciiDigit(text[i]))
            out.put(text[i++]);
    }
    if (i > 0) {
        // "1 Sam", "1. Sam" and "1Sam" are one name.
        if (i < text.size() && text[i] == u'.' && out.size > 0)
            ++i;
        while (i < text.size() && isSpace(text[i]))
            ++i;
    }
    // A text that begins with a blank begins with no name.
    if (i == 0 && !text.empty() && isSpace(text.front()))
        out.fits = false;
    foldName(text.substr(i), NumeralMarks::Plain, [&out](char16_t c) { out.put(c); });
    return out;
}

bool isDigits(std::u16string_view text)
{
    // Without the first test an empty text would count as digits, since all_of is true of an empty
    // range.
    return !text.empty() && std::all_of(text.begin(), text.end(), isAsciiDigit<char16_t>);
}

// What a folded name is: a spelling of a book of either list or both, a
// name of several books, and whether a longer spelling goes on from it
// after a blank ("שמואל", "Song of").
struct NameEntry
{
    // The pointers lead into the table of allBookNames and into AmbiguousNames, which both last as
    // long as the program.
    const BookNames *sdrBook = nullptr;
    const BookNames *prkBook = nullptr;
    const AmbiguousName *ambiguous = nullptr;
    bool goesOn = false;
};

struct NameIndex
{
    // The strings must stay where they are while the map is in use. Moving the whole index keeps
    // them in place, but a copy would have views into the strings of the first one.
    std::vector<std::u16string> keys; // the folded names the map's views point into
    std::unordered_map<std::u16string_view, NameEntry> entries;

    const NameEntry *find(std::u16string_view key) const
    {
        const auto found = entries.find(key);
        return found == entries.end() ? nullptr : &found->second;
    }
};

// Built once, at the first lookup: first the spellings and ambiguous names are gathered, then the
// beginnings from which a longer name goes on, and last all entries with the same key are merged
// into one.
const NameIndex &nameIndex()
{
    static const NameIndex index = [] {
        NameIndex all;
        std::vector<std::pair<std::u16string, NameEntry>> names;
        for (const BookNames &book : allBookNames()) {
            for (const std::u16string &spelling : book.spellings) {
                const FoldedName key = folded(spelling);
                assert(key.fits);
                NameEntry entry;
                (book.isSdrBook ? entry.sdrBook : entry.prkBook) = &book;
                names.emplace_back(key.view(), entry);
            }
        }
        for (const AmbiguousName &name : AmbiguousNames) {
            NameEntry entry;
            entry.ambiguous = &name;
            names.emplace_back(name.name, entry);
        }
        // Every word-beginning of a longer name, and a leading numeral, lets
        // the search go on.
        const std::size_t spellings = names.size();
        // The list grows inside the loop, so the bound is the count taken before it, and the
        // beginnings added here are not split again.
        for (std::size_t i = 0; i < spellings; ++i) {
            // A copy, because emplace_back may move the list's strings and leave a reference
            // dangling.
            const std::u16string name = names[i].first;
            // A folded name "a b c" adds "a" and "a b".
            for (std::size_t blank = name.find(u' '); blank != std::u16string::npos && blank > 0;
                 blank = name.find(u' ', blank + 1))
                names.emplace_back(name.substr(0, blank), NameEntry{nullptr, nullptr, nullptr, true});
            // Folding removes the blank after a numeral, so the search for blanks above does not
            // find the "1" of "1 Sam".
            if (std::size_t digits = 0; name.size() > 1 && isAsciiDigit(name[0])) {
                while (digits < name.size() && isAsciiDigit(name[digits]))
                    ++digits;
                names.emplace_back(name.substr(0, digits), NameEntry{nullptr, nullptr, nullptr, true});
            }
        }
        // spellingAtStart looks up "First" before "First Samuel". With nothing after it the word
        // is not turned into a digit, so it needs an entry of its own for the search to go on.
        for (const char16_t *word : {u"i", u"ii", u"iii", u"first", u"second", u"third", u"1st", u"2nd", u"3rd"})
            names.emplace_back(word, NameEntry{nullptr, nullptr, nullptr, true});
        // Room for every key at once: if the vector grew while being filled, short strings would
        // move and the views already in the map would dangle.
        all.keys.reserve(names.size());
        for (auto &[key, entry] : names) {
            all.keys.push_back(key);
            NameEntry &stored = all.entries[all.keys.back()];
            // Only what an entry has is copied, so one spelling can name a book in each list and
            // also begin a longer name. For two books of the same list the later row stays.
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

const NameEntry *entryOf(std::u16string_view text)
{
    const FoldedName key = folded(text);
    return key.fits ? nameIndex().find(key.view()) : nullptr;
}

std::u16string described(const BookNames &book)
{
    return arg(u"%1 (%2)", {number(book.number), book.english});
}

// Maps a single place of the chapter-book, which is enough as long as no chapter-book is divided
// between two seder-books.
std::int16_t sdrBookHolding(std::int16_t prkBook)
{
    return MapBook(Direction::ModePrkToSdr, prkBook, 1).value_or(BookVerse{}).book;
}

std::u16string prkBookGivenFromSedarim(std::u16string_view text, const BookNames &prkBook)
{
    return arg(u"\"%1\" is chapter-book %2; from sedarim give seder-book %3, which holds it",
               {text, described(prkBook), described(namesOf(Direction::ModeSdrToPrk, sdrBookHolding(prkBook.number)))});
}

std::u16string sdrBookGivenFromChapters(std::u16string_view text, const BookNames &sdrBook)
{
    std::vector<const BookNames *> held;
    for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
        // The books are gathered in rising order, so front and back are the lowest and the
        // highest. At least one must be found, since the messages below read both.
        if (sdrBookHolding(book) == sdrBook.number)
            held.push_back(&namesOf(Direction::ModePrkToSdr, book));
    }
    const std::u16string holder = described(sdrBook);
    if (held.size() == 1)
        return arg(u"\"%1\" is seder-book %2; from chapters give chapter-book %3",
                   {text, holder, described(*held.front())});
    if (held.size() == 2)
        return arg(u"\"%1\" could mean chapter-book %2 or %3, which seder-book %4 holds",
                   {text, described(*held.front()), described(*held.back()), holder});
    // Only the ends of the range are named, which relies on the held books having consecutive
    // numbers.
    return arg(u"\"%1\" could mean any of chapter-books %2 to %3, which seder-book %4 holds",
               {text, described(*held.front()), described(*held.back()), holder});
}

std::u16string severalBooks(std::u16string_view text, const AmbiguousName &name)
{
    std::vector<std::u16string> books;
    for (const std::int16_t book : name.books) {
        if (book != 0)
            books.emplace_back(englishPrkBookName(book));
    }
    // The last name is taken off to stand after "or"; four books read as "A, B, C or D".
    const std::u16string last = books.back();
    books.pop_back();
    return arg(u"\"%1\" could mean %2 or %3", {text, join(books, u", "), last});
}

std::u16string noSuchBook(bool sdrBooks)
{
    // The counts are written out in the text and must be changed together with SdrBookCount and
    // PrkBookCount.
    return sdrBooks ? u"no seder-book of that number or name (1 to 24); kavmelo-cli books lists them"s
                    : u"no chapter-book of that number or name (1 to 39); kavmelo-cli books lists them"s;
}

} // namespace

const std::vector<BookNames> &allBookNames()
{
    static const std::vector<BookNames> books = readTable();
    return books;
}

const BookNames &namesOf(Direction mode, std::int16_t number)
{
    const int offset = mode == Direction::ModeSdrToPrk ? 0 : SdrBookCount;
    // `number` must belong to the list of `mode`. From sedarim, 25 would give index 24, the first
    // chapter-book, and not an exception.
    return allBookNames().at(std::size_t(offset + number - 1));
}

const BookNames *wholeSdrBook(const BookNames &prkBook)
{
    const std::int16_t holder = sdrBookHolding(prkBook.number);
    for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
        // One other chapter-book in the same seder-book is enough to show that this one is only a
        // part.
        if (book != prkBook.number && sdrBookHolding(book) == holder)
            return nullptr;
    }
    return &namesOf(Direction::ModeSdrToPrk, holder);
}

std::u16string otherListError(Direction mode, std::u16string_view typed, const BookNames &other)
{
    return mode == Direction::ModeSdrToPrk ? prkBookGivenFromSedarim(typed, other)
                                           : sdrBookGivenFromChapters(typed, other);
}

std::int16_t numberedBook(Direction mode, std::string_view digits)
{
    if (digits.empty())
        return 0;
    int number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        // "99999" is held as 9, 99, 999, 1000, 1000. Leading zeros do no harm: "007" is 7.
        number = std::min(number * 10 + (c - '0'), 1000);
    }
    return number <= (mode == Direction::ModeSdrToPrk ? SdrBookCount : PrkBookCount) ? std::int16_t(number) : 0;
}

FoundBook findBook(Direction mode, std::u16string_view text)
{
    const bool fromSedarim = mode == Direction::ModeSdrToPrk;
    const std::u16string_view wanted = trimmed(text);
    // Digits are settled here and never reach the index, where a bare numeral is only the
    // beginning of a name.
    if (isDigits(wanted)) {
        if (const std::int16_t book = numberedBook(mode, std::string(wanted.begin(), wanted.end())))
            return {book, {}};
        return {0, noSuchBook(fromSedarim)};
    }
    const NameEntry *entry = entryOf(wanted);
    if (!entry)
        return {0, noSuchBook(fromSedarim)};
    // The list asked for comes first, so a spelling found in both lists is no error.
    const BookNames *book = fromSedarim ? entry->sdrBook : entry->prkBook;
    if (book)
        return {book->number, {}};
    if (const BookNames *other = fromSedarim ? entry->prkBook : entry->sdrBook)
        return {0, otherListError(mode, wanted, *other)};
    if (entry->ambiguous)
        return {0, severalBooks(wanted, *entry->ambiguous)};
    // The text is only the beginning of longer names, such as "First" alone.
    return {0, noSuchBook(fromSedarim)};
}

SpelledBook spellingAtStart(std::u16string_view text)
{
    SpelledBook found;
    // From the shortest beginning to the longest, while a longer spelling may
    // still go on from it.
    for (std::size_t end = 1; end <= text.size(); ++end) {
        // A name ends before a blank of any kind, a full stop, or the comma
        // or colon that a reference may put after it ("בראשית, כז, ה").
        if (end < text.size() && !endsName(text[end]))
            continue;
        const NameEntry *entry = entryOf(text.substr(0, end));
        // Every beginning of a spelling that ends at a blank has an entry, so after an unknown one
        // no longer spelling can follow.
        if (!entry)
            break;
        if (entry->sdrBook || entry->prkBook || entry->ambiguous) {
            // A longer match replaces a shorter one, and an entry that only goes on leaves the
            // last match standing. The length counts characters of `text` as given, not of the
            // folded name.
            found = {end, entry->sdrBook, entry->prkBook,
                     entry->ambiguous ? severalBooks(text.substr(0, end), *entry->ambiguous) : std::u16string()};
        }
        if (!entry->goesOn)
            break;
        // A run of blanks is one blank of the name.
        while (end + 1 < text.size() && isSpace(text[end + 1]))
            ++end;
    }
    return found;
}

} // namespace Kavmelo
