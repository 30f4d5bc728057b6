// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/reference_reading.h"

#include "data/book_catalogue.h"
#include "data/numeral_marks.h"
#include "forms/book_names.h"
#include "forms/format_marks.h"
#include "forms/quotation.h"
#include "text/strings.h"
#include "text/unicode.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Reads a written Bible reference, or a list of them in one book, into Reference values or into
// one message telling which part could not be read. A Reader moves a single reading place through
// the text: the book, a mark after it, a word such as "seder", the first position, a range's end
// and then the list's later parts. The book and that word together settle the direction and the
// unit, and the position readers depend on both, so resolveBook runs before them. The optional
// errors they pass back are empty on success. Numbers are taken as written, without a check that
// the book has such a chapter or verse.
bool isLatinLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A hyphen or an en dash. Other dashes, the Hebrew maqaf among them, do not begin a range.
bool isDash(char16_t c)
{
    return c == u'-' || c == u'\u2013';
}

// The word the units of a book are counted in, in messages.
enum class Unit { Chapter, Seder, Lament, ScrollVerse };

// ScrollVerse leaves the switch for the return at the end, so a value is returned on every path.
std::u16string_view unitWord(Unit unit)
{
    switch (unit) {
    case Unit::Chapter:
        return u"chapter";
    case Unit::Seder:
        return u"seder";
    case Unit::Lament:
        return u"lament";
    case Unit::ScrollVerse:
        break;
    }
    return u"verse";
}

// The words that mark a seder position, in Hebrew and in English.
struct Marker
{
    std::u16string_view word;
    Unit unit;
};

// A marker chooses more than a unit: with one the book is looked up among the seder-books, without
// one among the chapter-books.
constexpr Marker Markers[] = {
    {u"סדר", Unit::Seder},     {u"seder", Unit::Seder},      {u"קינה", Unit::Lament},
    {u"lament", Unit::Lament}, {u"פסוק", Unit::ScrollVerse}, {u"verse", Unit::ScrollVerse},
};

// Holds a view of the caller's text, which must outlive it. One object serves for one read(),
// since neither the reading place nor the parts gathered are reset.
class Reader
{
public:
    // With `list`, the references of a list, each answered apart.
    Reader(std::u16string_view text, bool list) : m_text(trimmed(text)), m_list(list) { }

    std::variant<std::vector<Reference>, ReferenceError> read();

private:
    // Expects a text that is not empty, and leaves the reading place alone.
    ReferenceError noBook() const;
    ReferenceError missingOrUnread(std::u16string_view what) const;
    std::optional<ReferenceError> resolveBook(const SpelledBook &spelled, std::optional<Unit> marker);
    std::optional<Unit> marker();
    std::optional<std::u16string> number();
    bool separator(bool comma = true);
    bool titleWord();
    std::optional<ReferenceError> readLast();
    std::optional<ReferenceError> readFirstPosition();
    std::optional<ReferenceError> readListPart(bool afterSemicolon);
    std::optional<ReferenceError> readRange();
    bool word(std::initializer_list<std::u16string_view> words);
    bool afterBookMark();
    void skipBlanks();
    bool atEnd() const { return m_at == m_text.size(); }
    std::u16string_view soFar() const { return trimmed(m_text.substr(0, m_at)); }
    std::u16string_view rest() const { return trimmed(m_text.substr(m_at)); }
    // The unit of a book without units of its own: "1" or "א" as the verse
    // is written.
    static std::u16string onlyUnit(std::u16string_view verse) { return isAsciiDigit(verse[0]) ? u"1"s : u"א"s; }

    std::u16string_view m_text;
    // Without it, a comma or semicolon after the first reference is left unread, and read()
    // refuses the text for it.
    bool m_list = false;
    std::vector<Reference> m_parts;
    // The reading place, never beyond the end of `m_text`. The error messages split the text here,
    // so a method that fails must leave it at the part to be named.
    std::size_t m_at = 0;
    // The reference being built. read() copies it into `m_parts` when it is complete, and the next
    // part of a list takes its direction and book from it.
    Reference m_reference;
    // Stays Chapter when no marker was read; resolveBook sets it otherwise.
    Unit m_unit = Unit::Chapter;
    // Obadiah from chapters, Ruth and Song of Songs from sedarim: the verse
    // may stand alone.
    bool m_oneUnit = false;
};

void Reader::skipBlanks()
{
    while (m_at < m_text.size() && isSpace(m_text[m_at]))
        ++m_at;
}

ReferenceError Reader::noBook() const
{
    // The first word, and after a numeral ("1", "II", "First") the next.
    const auto wordEnd = [&](std::size_t from) {
        // A full stop, colon or comma ends the word too, so "Gnn.27.5" is reported as "Gnn".
        while (from < m_text.size() && !isSpace(m_text[from]) && m_text[from] != u'.' && m_text[from] != u':'
               && m_text[from] != u',')
            ++from;
        return from;
    };
    std::size_t end = wordEnd(0);
    const std::u16string first = toLower(m_text.substr(0, end));
    static constexpr std::u16string_view numerals[] = {u"1",     u"2",      u"3",     u"i",   u"ii",  u"iii",
                                                       u"first", u"second", u"third", u"1st", u"2nd", u"3rd"};
    // A numeral alone says little about the book meant: for "1 Foo 3" the message names "1 Foo". A
    // numeral that is the whole text is quoted as it stands.
    if (std::find(std::begin(numerals), std::end(numerals), first) != std::end(numerals) && end < m_text.size()) {
        std::size_t next = end + 1;
        while (next < m_text.size() && isSpace(m_text[next]))
            ++next;
        end = wordEnd(next);
    }
    // The text is trimmed, so no word at all means that it begins with a full stop, a colon or a
    // comma.
    if (end == 0)
        return {arg(u"no book named at the start of %1", {quoted(m_text)})};
    return {arg(u"no book named %1", {quoted(m_text.substr(0, end))})};
}

// Tells a text that stops too early from one that goes on with something else: "Gen 27:" gives "no
// verse after" it, while "Gen 27:x" gives "cannot read" the x.
ReferenceError Reader::missingOrUnread(std::u16string_view what) const
{
    if (atEnd())
        return {arg(u"no %1 after %2", {what, quoted(soFar())})};
    return {arg(u"cannot read %1 after %2", {quoted(rest()), quoted(soFar())})};
}

std::optional<Unit> Reader::marker()
{
    for (const Marker &marker : Markers) {
        const std::size_t size = marker.word.size();
        if (m_text.size() - m_at < size)
            continue;
        if (!equalIgnoringCase(m_text.substr(m_at, size), marker.word))
            continue;
        // The marker must be a whole word: letters or digits directly after it make it no marker.
        if (m_at + size < m_text.size() && !isSpace(m_text[m_at + size]))
            continue;
        m_at += size;
        skipBlanks();
        return marker.unit;
    }
    return std::nullopt;
}

// A run of ASCII digits, or of Hebrew letters with their marks dropped: "כ״ז" gives "כז". The
// result is never empty, which onlyUnit relies on when it looks at the first character. Any Hebrew
// word would be read as a number too, so words that may stand here have to be tried first.
std::optional<std::u16string> Reader::number()
{
    if (atEnd())
        return std::nullopt;
    if (isAsciiDigit(m_text[m_at])) {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && isAsciiDigit(m_text[m_at]))
            ++m_at;
        return std::u16string(m_text.substr(start, m_at - start));
    }
    if (!isHebrewLetter(m_text[m_at]))
        return std::nullopt;
    std::u16string letters;
    for (; m_at < m_text.size() && (isHebrewLetter(m_text[m_at]) || isNumeralMark(m_text[m_at])); ++m_at) {
        if (isHebrewLetter(m_text[m_at]))
            letters += m_text[m_at];
    }
    return letters;
}

// What stands between a unit and its verse: a colon, a full stop or, with
// `comma`, a comma, blanks around it allowed, or blanks alone. Whether there
// was any. After a range's dash and in a list's later parts a comma begins
// the next part.
bool Reader::separator(bool comma)
{
    const std::size_t start = m_at;
    skipBlanks();
    if (!atEnd() && (m_text[m_at] == u':' || m_text[m_at] == u'.' || (comma && m_text[m_at] == u','))) {
        ++m_at;
        skipBlanks();
    }
    // True for blanks alone, even if no number follows; callers that then find none go back to
    // where they were. One mark at most is taken, so the second colon of "27::5" is left and
    // refused.
    return m_at > start;
}

// Matches only when the word is all that is left, so nothing can follow a title, not even another
// part of a list.
bool Reader::titleWord()
{
    // In English, and as the window writes a psalm's title in English
    // Bibles' numbering.
    if (!equalIgnoringCase(rest(), u"title") && rest() != u"כותרת")
        return false;
    m_at = m_text.size();
    return true;
}

// One of `words` at the reading place, followed by a blank, which is read
// with it: the words that Hebrew books write before a chapter and a verse.
// Their abbreviations' geresh may be any of the marks.
bool Reader::word(std::initializer_list<std::u16string_view> words)
{
    for (const std::u16string_view wanted : words) {
        const std::size_t size = wanted.size();
        // Also keeps the comparison below within the text, and leaves a word at the very end
        // unread.
        if (m_text.size() - m_at <= size || !isSpace(m_text[m_at + size]))
            continue;
        bool same = true;
        for (std::size_t i = 0; i < size && same; ++i)
            same = plainMark(m_text[m_at + i]) == plainMark(wanted[i]);
        if (!same)
            continue;
        m_at += size;
        skipBlanks();
        return true;
    }
    return false;
}

// What may stand between a book and its position besides blanks: a comma
// or a colon ("בראשית, כז, ה", "Gen, 27:5").
bool Reader::afterBookMark()
{
    // The blanks are skipped even when no mark follows: marker() compares from the reading place
    // and would miss a word behind a blank.
    skipBlanks();
    if (atEnd() || (m_text[m_at] != u',' && m_text[m_at] != u':'))
        return false;
    ++m_at;
    skipBlanks();
    return true;
}

// Sets direction, book, unit and `m_oneUnit`. The spelling must name a book in at least one of the
// two lists, because the error for a book missing from one dereferences its entry in the other.
std::optional<ReferenceError> Reader::resolveBook(const SpelledBook &spelled, std::optional<Unit> marker)
{
    const std::u16string_view typed = m_text.substr(0, spelled.length);
    if (!marker) {
        if (!spelled.prkBook)
            return ReferenceError{otherListError(Direction::ModePrkToSdr, typed, *spelled.sdrBook)};
        m_reference.mode = Direction::ModePrkToSdr;
        m_reference.book = spelled.prkBook->number;
        m_oneUnit = PrkCount(m_reference.book) == 1;
        return std::nullopt;
    }
    const BookNames *book = spelled.sdrBook;
    // A chapter-book that is a seder-book whole serves when the spelling names no seder-book
    // itself.
    if (!book && spelled.prkBook)
        book = wholeSdrBook(*spelled.prkBook);
    if (!book)
        return ReferenceError{otherListError(Direction::ModeSdrToPrk, typed, *spelled.prkBook)};
    m_reference.mode = Direction::ModeSdrToPrk;
    m_reference.book = book->number;
    // The book decides which marker is right, and any other is refused: "seder" with Ruth asks for
    // "verse".
    const Unit wanted = book->number == SdrLamentations             ? Unit::Lament
        : book->number == SdrRuth || book->number == SdrSongOfSongs ? Unit::ScrollVerse
                                                                    : Unit::Seder;
    if (*marker != wanted) {
        // Both tables are indexed by Unit, so their order must follow the enum's. The first entry
        // is empty because `wanted` is never Chapter.
        static constexpr std::u16string_view words[] = {
            {}, u"\"סדר\" (seder)", u"\"קינה\" (lament)", u"\"פסוק\" (verse)"};
        static constexpr std::u16string_view counted[] = {{}, u"sedarim", u"laments", u"the verses of the scroll"};
        return ReferenceError{arg(u"%1 is counted by %2: give %3 and its number",
                                  {book->english, counted[int(wanted)], words[int(wanted)]})};
    }
    m_unit = wanted;
    m_oneUnit = wanted == Unit::ScrollVerse;
    return std::nullopt;
}

// After the dash of a range: the last verse of the same unit, another unit
// and verse, or OSIS's repetition of the book.
std::optional<ReferenceError> Reader::readLast()
{
    // A digit directly followed by a Latin letter, as in "1Sam", begins a book; a digit followed
    // by anything else is a verse or a unit.
    const bool bookAgain = !atEnd()
        && (isLatinLetter(m_text[m_at])
            || (isAsciiDigit(m_text[m_at]) && m_at + 1 < m_text.size() && isLatinLetter(m_text[m_at + 1])));
    if (bookAgain) {
        const SpelledBook spelled = spellingAtStart(m_text.substr(m_at));
        // Compared in the list of the reference's own direction, as book numbers belong to one
        // list.
        const BookNames *book = m_reference.mode == Direction::ModePrkToSdr ? spelled.prkBook : spelled.sdrBook;
        if (spelled.length == 0 || !book || book->number != m_reference.book)
            return ReferenceError{arg(u"cannot read %1 after %2: a range ends in the book it begins in",
                                      {quoted(rest()), quoted(soFar())})};
        m_at += spelled.length;
        if (!atEnd() && m_text[m_at] == u'.')
            ++m_at;
    }
    const std::optional<std::u16string> first = number();
    if (!first)
        return missingOrUnread(bookAgain ? unitWord(m_unit) : u"verse");
    const std::size_t afterFirst = m_at;
    std::optional<std::u16string> second;
    if (separator(false))
        second = number();
    // One number is a verse of the first position's unit: "27:5-7" ends at 27:7. Going back to
    // just after it leaves a separator with nothing behind it for read() to refuse.
    if (!second) {
        m_at = afterFirst;
        // After a repeated book a single number could be a chapter as well as a verse, so it is
        // refused unless the book has one unit.
        if (bookAgain && !m_oneUnit)
            return missingOrUnread(u"verse");
        m_reference.last = ReferencePosition{m_reference.first.unit, *first};
        return std::nullopt;
    }
    // The verses of a scroll have no unit, so a second number has no meaning; going back lets the
    // message quote it.
    if (m_unit == Unit::ScrollVerse) {
        m_at = afterFirst;
        return ReferenceError{arg(u"cannot read %1 after %2", {quoted(rest()), quoted(soFar())})};
    }
    // Two numbers are a unit and its verse: "27:46-28:9" ends at 28:9. Whether the end comes after
    // the beginning is not compared here.
    m_reference.last = ReferencePosition{*first, *second};
    return std::nullopt;
}

// The words before a chapter and before a verse, in full and abbreviated.
constexpr std::initializer_list<std::u16string_view> ChapterWords = {u"פרק", u"פ'"};
constexpr std::initializer_list<std::u16string_view> VerseWords = {u"פסוק", u"פס'"};

std::optional<ReferenceError> Reader::readFirstPosition()
{
    // Must come before number(), which would take the letters of "פרק" for the chapter.
    if (m_unit == Unit::Chapter)
        word(ChapterWords);
    const std::optional<std::u16string> unit = number();
    if (!unit)
        return missingOrUnread(m_oneUnit ? u"verse" : unitWord(m_unit));
    const std::size_t afterUnit = m_at;
    const bool separated = separator();
    // Tried before the verse, since number() would read "כותרת" as a Hebrew numeral.
    if (m_reference.mode == Direction::ModePrkToSdr && m_reference.book == PrkPsalms && titleWord()) {
        m_reference.first = {*unit, {}};
        m_reference.psalmTitle = true;
        return std::nullopt;
    }
    if (separated && m_unit == Unit::Chapter)
        word(VerseWords);
    // For a scroll the number already read is the verse, so no second is looked for.
    const std::optional<std::u16string> verse = separated && m_unit != Unit::ScrollVerse ? number() : std::nullopt;
    if (verse) {
        m_reference.first = {*unit, *verse};
    } else if (m_oneUnit) {
        // The separator may have taken a comma that begins the next part, as in "Ruth verse 3, 5";
        // going back returns it to the list. The lone number becomes the verse: "Obadiah 5" is
        // 1:5.
        m_at = afterUnit;
        m_reference.first = {onlyUnit(*unit), *unit};
    } else {
        // A unit alone is the whole unit.
        const std::u16string_view after = trimmed(m_text.substr(afterUnit));
        // The test looks from just after the unit, but the reading place stays behind the
        // separator for the message. "Gen 1-3" is refused here: a whole unit begins no range.
        if (!after.empty() && !(m_list && after.starts_with(u';')))
            return missingOrUnread(u"verse");
        m_at = afterUnit;
        m_reference.first = {*unit, onlyUnit(*unit)};
        m_reference.wholeUnit = true;
        return std::nullopt;
    }
    return readRange();
}

// No dash is no error: the reference then simply keeps `last` empty.
std::optional<ReferenceError> Reader::readRange()
{
    skipBlanks();
    if (atEnd() || !isDash(m_text[m_at]))
        return std::nullopt;
    ++m_at;
    skipBlanks();
    return readLast();
}

// A reference of the list after the first: after a semicolon a unit and
// verse or a whole unit, after a comma a verse of the unit before or
// another unit and verse.
std::optional<ReferenceError> Reader::readListPart(bool afterSemicolon)
{
    // Kept because the next line clears the range and the flags, while a lone verse below still
    // needs the position before it.
    const Reference before = m_reference;
    m_reference = Reference{before.mode, before.book, {}, std::nullopt, false, false};
    if (afterSemicolon && m_unit == Unit::Chapter)
        word(ChapterWords);
    const std::optional<std::u16string> first = number();
    if (!first)
        return missingOrUnread(afterSemicolon && !m_oneUnit ? unitWord(m_unit) : u"verse");
    const std::size_t afterFirst = m_at;
    std::optional<std::u16string> second;
    // A comma is not taken here, so in "Gen 1:1, 3, 5" the 3 and the 5 stay separate parts.
    if (separator(false) && m_unit != Unit::ScrollVerse) {
        if (m_unit == Unit::Chapter)
            word(VerseWords);
        second = number();
    }
    if (second) {
        m_reference.first = {*first, *second};
        return readRange();
    }
    m_at = afterFirst;
    if (m_oneUnit) {
        m_reference.first = {onlyUnit(*first), *first};
    } else if (afterSemicolon) {
        m_reference.first = {*first, onlyUnit(*first)};
        m_reference.wholeUnit = true;
        return std::nullopt;
    } else {
        // A verse alone belongs to the unit where the part before ended: in "Gen 1:30-2:3, 5" the
        // 5 is 2:5.
        const ReferencePosition &at = before.last ? *before.last : before.first;
        m_reference.first = {at.unit, *first};
    }
    return readRange();
}

std::variant<std::vector<Reference>, ReferenceError> Reader::read()
{
    if (m_text.empty())
        return ReferenceError{u"no reference given"s};
    const SpelledBook spelled = spellingAtStart(m_text);
    if (spelled.length == 0)
        return noBook();
    if (!spelled.error.empty())
        return ReferenceError{spelled.error};
    m_at = spelled.length;
    // The full stop of an abbreviation, or the one OSIS writes between book and chapter.
    if (!atEnd() && m_text[m_at] == u'.')
        ++m_at;
    afterBookMark();
    // Read before the book is resolved, because its presence decides which list the book is sought
    // in.
    const std::optional<Unit> unitMarker = marker();
    if (const std::optional<ReferenceError> error = resolveBook(spelled, unitMarker))
        return *error;
    if (const std::optional<ReferenceError> error = readFirstPosition())
        return *error;
    m_parts.push_back(m_reference);
    // Each round takes at least the comma or semicolon, so the loop ends. An error in a later part
    // discards the parts already read.
    for (;;) {
        skipBlanks();
        if (!m_list || atEnd() || (m_text[m_at] != u',' && m_text[m_at] != u';'))
            break;
        const bool semicolon = m_text[m_at] == u';';
        ++m_at;
        skipBlanks();
        if (const std::optional<ReferenceError> error = readListPart(semicolon))
            return *error;
        m_parts.push_back(m_reference);
    }
    skipBlanks();
    // Whatever no step has taken makes the whole text unreadable rather than being ignored.
    if (!atEnd())
        return ReferenceError{arg(u"cannot read %1 after %2", {quoted(rest()), quoted(soFar())})};
    return m_parts;
}

} // namespace

std::variant<Reference, ReferenceError> readReference(std::u16string_view text)
{
    // Kept in a variable of its own because the Reader only views it.
    const std::u16string read = withoutFormatMarksBetweenParts(text);
    auto parts = Reader(read, false).read();
    if (const ReferenceError *error = std::get_if<ReferenceError>(&parts))
        return *error;
    // There is a first part whenever read() succeeds, since it stores one before looking for more.
    return std::get<std::vector<Reference>>(parts).front();
}

std::variant<std::vector<Reference>, ReferenceError> readReferences(std::u16string_view text)
{
    const std::u16string read = withoutFormatMarksBetweenParts(text);
    return Reader(read, true).read();
}

} // namespace Kavmelo
