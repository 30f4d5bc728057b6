// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/plain_reference.h"

#include "data/book_catalogue.h"
#include "forms/book_names.h"
#include "text/utf8.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace Kavmelo {

namespace {

// What a book's spelling, with the word of a seder position after it, names.
struct SpelledPosition
{
    Direction mode;
    std::int16_t book;
    bool verseAlone; // Ruth and Song of Songs from sedarim
};

// The names, and the map from their bytes.
struct Spellings
{
    std::deque<std::string> names;
    std::unordered_map<std::string_view, SpelledPosition> positions;

    void add(std::string name, SpelledPosition position)
    {
        names.push_back(std::move(name));
        positions.emplace(names.back(), position);
    }
};

// Every spelling that readReference reads as itself, and no other: no
// chapter-book's spelling that another spelling goes on from with a blank
// and a digit or a Hebrew letter ("שמואל" of "שמואל א"), where the longest
// name would be another; a seder-book's with the word of its positions.
Spellings spellings()
{
    std::unordered_set<std::string> goOnWithNumber;
    for (const BookNames &book : allBookNames()) {
        for (const std::u16string &spelling : book.spellings) {
            const std::string name = toUtf8(spelling);
            for (std::size_t blank = name.find(' '); blank != std::string::npos; blank = name.find(' ', blank + 1)) {
                const auto next = blank + 1 < name.size() ? static_cast<unsigned char>(name[blank + 1]) : 0;
                if ((next >= '0' && next <= '9') || next == 0xD7)
                    goOnWithNumber.insert(name.substr(0, blank));
            }
        }
    }
    Spellings all;
    for (const BookNames &book : allBookNames()) {
        for (const std::u16string &spelling : book.spellings) {
            const std::string name = toUtf8(spelling);
            if (!book.isSdrBook) {
                if (!goOnWithNumber.contains(name))
                    all.add(name, SpelledPosition{Direction::ModePrkToSdr, book.number, false});
                continue;
            }
            const bool scroll = book.number == SdrRuth || book.number == SdrSongOfSongs;
            const char *const hebrew = scroll ? " פסוק" : book.number == SdrLamentations ? " קינה" : " סדר";
            const char *const english = scroll ? " verse" : book.number == SdrLamentations ? " lament" : " seder";
            for (const char *word : {hebrew, english})
                all.add(name + word, SpelledPosition{Direction::ModeSdrToPrk, book.number, scroll});
        }
    }
    return all;
}

// The number at the end of `text`: ASCII digits or Hebrew letters (two bytes
// each, 0xD7 0x90 to 0xD7 0xAA), and the text before it and the one blank,
// full stop or colon between; none when the end is neither, or nothing
// stands before it.
struct Number
{
    std::string_view text;
    char before;
};

std::optional<Number> lastNumber(std::string_view &text)
{
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
        --start;
    if (start == text.size()) {
        while (start >= 2 && static_cast<unsigned char>(text[start - 2]) == 0xD7
               && static_cast<unsigned char>(text[start - 1]) >= 0x90
               && static_cast<unsigned char>(text[start - 1]) <= 0xAA)
            start -= 2;
    }
    if (start == text.size() || start < 2)
        return std::nullopt;
    const char before = text[start - 1];
    if (before != ' ' && before != '.' && before != ':')
        return std::nullopt;
    const Number number{text.substr(start), before};
    text = text.substr(0, start - 1);
    return number;
}

} // namespace

std::optional<PlainReference> readPlainReference(std::string_view line)
{
    static const Spellings named = spellings();
    std::string_view text = line;
    const std::optional<Number> last = lastNumber(text);
    if (!last)
        return std::nullopt;
    const std::string_view beforeLast = text;
    const std::optional<Number> unit = lastNumber(text);
    // Two numbers after a book, or the verse of a scroll alone.
    for (const bool alone : {false, true}) {
        if (!alone && !unit)
            continue;
        const std::string_view book = alone ? beforeLast : text;
        const auto found = named.positions.find(book);
        if (found == named.positions.end() || found->second.verseAlone != alone)
            continue;
        const SpelledPosition &position = found->second;
        // The book's name ends at a blank, a chapter-book's at a full stop
        // too; only the unit and verse are parted by a colon.
        const char afterBook = alone ? last->before : unit->before;
        if (afterBook != ' ' && (afterBook != '.' || position.mode != Direction::ModePrkToSdr))
            return std::nullopt;
        const std::string_view unitText = alone ? last->text : unit->text;
        // A reference's numbers are read alike in every locale.
        auto read = ReadInput(unitText, last->text, cNumberReading());
        TypedInput *typed = std::get_if<TypedInput>(&read);
        if (!typed)
            return std::nullopt;
        if (alone) {
            // The scroll's one unit, written as its verse is.
            typed->unit = 1;
            typed->unitInLetters = typed->verseInLetters;
        }
        return PlainReference{position.mode, position.book, *typed};
    }
    return std::nullopt;
}

} // namespace Kavmelo
