// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_list_keys.h"

#include "data/book_catalogue.h"
#include "data/verse_counts.h"
#include "forms/name_folding.h"
#include "text/strings.h"
#include "text/unicode.h"

#include <algorithm>
#include <cstddef>

using namespace std::literals;

namespace Kavmelo {

namespace {

int bookCount(Direction mode)
{
    return mode == Direction::ModeSdrToPrk ? SdrBookCount : PrkBookCount;
}

// The name of book `book` as the list of `mode` shows it.
const std::u16string &listedName(Direction mode, int book)
{
    return mode == Direction::ModeSdrToPrk ? SdrBookNames(book) : PrkBookNames(book);
}

// A name or typed letters as the list compares them: a student types a final
// letter as the plain one in the middle of a name, and "שמואל ב" for
// "שמואל ב'".
std::u16string asCompared(std::u16string_view text)
{
    static constexpr std::u16string_view finals = u"ךםןףץ";
    static constexpr std::u16string_view plain = u"כמנפצ";
    std::u16string folded;
    foldName(text, NumeralMarks::Dropped, [&](char16_t c) {
        const std::size_t final = finals.find(c);
        folded += final == std::u16string_view::npos ? c : plain[final];
    });
    return folded;
}

// Whether a name of the book begins with `typed`: its name as the list
// shows it, or the name in brackets after it, "קינות (איכה)".
bool beginsWith(std::u16string_view name, std::u16string_view typed)
{
    const std::size_t open = name.find(u'(');
    const std::size_t close = open == std::u16string_view::npos ? open : name.find(u')', open);
    return asCompared(name).starts_with(typed)
        || (close != std::u16string_view::npos
            && asCompared(name.substr(open + 1, close - open - 1)).starts_with(typed));
}

// The first book from `from` on, round the list, a name of which begins with
// `typed`.
std::optional<int> firstBeginning(Direction mode, int from, std::u16string_view typed)
{
    const int count = bookCount(mode);
    for (int step = 0; step < count; ++step) {
        const int book = (from - 1 + step) % count + 1;
        if (beginsWith(listedName(mode, book), typed))
            return book;
    }
    return std::nullopt;
}

std::optional<int> bookForLetters(LetterSearch &search, Direction mode, int book, std::u16string_view text,
                                  std::int64_t now)
{
    const bool going = !search.typed.empty() && now - search.lastKeyAt <= LetterSearchPause;
    // A blank belongs to a name only inside a search; alone it chooses.
    if (!going && trimmed(text).empty())
        return std::nullopt;
    search.typed = (going ? search.typed : std::u16string()) + std::u16string(text);
    search.lastKeyAt = now;
    const std::u16string typed = asCompared(search.typed);
    if (typed.empty())
        return book;
    // One letter, or the same letter again, moves on to the next book that
    // begins with it; more letters may still name the current book, whose
    // first letters were typed before.
    if (std::size_t(std::count(typed.begin(), typed.end(), typed.front())) == typed.size())
        return firstBeginning(mode, book % bookCount(mode) + 1, typed.substr(0, 1)).value_or(book);
    return firstBeginning(mode, book, typed).value_or(book);
}

} // namespace

std::optional<int> bookForKey(LetterSearch &search, Direction mode, int book, ListKey key, bool withCommandModifier,
                              std::u16string_view text, std::int64_t now)
{
    if (withCommandModifier)
        return std::nullopt;
    const int count = bookCount(mode);
    switch (key) {
    case ListKey::Down:
        return book % count + 1;
    case ListKey::Up:
        return (book + count - 2) % count + 1;
    case ListKey::Home:
        return 1;
    case ListKey::End:
        return count;
    case ListKey::Other:
        break;
    }
    if (text.empty() || !isPrint(text.front()))
        return std::nullopt;
    return bookForLetters(search, mode, book, text, now);
}

std::u16string bookPlace(Direction mode, int book)
{
    // The divisions of the Bible, as the headings over the lists name them.
    const bool sedarim = mode == Direction::ModeSdrToPrk;
    const int lastOfTorah = 5;
    const int lastOfProphets = sedarim ? 13 : 26;
    const std::u16string_view division = book <= lastOfTorah ? u"תורה"sv
        : book <= lastOfProphets                             ? u"נביאים"sv
                                                             : u"כתובים"sv;
    return number(book) + u" מתוך "s + number(bookCount(mode)) + u", "s + std::u16string(division);
}

} // namespace Kavmelo
