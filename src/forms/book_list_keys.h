// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavmelo {

// What the letters typed in a book list so far are, and when the last came:
// letters typed close together name one book, after a pause a new search
// begins.
struct LetterSearch
{
    std::u16string typed;
    std::int64_t lastKeyAt = 0;
};

// The pause in milliseconds after which a letter typed in a book list starts
// a new search: a student who types Hebrew while the screen reader speaks
// types more slowly than the desktop's own type-ahead expects.
inline constexpr std::int64_t LetterSearchPause = 1200;

// The keys that move along a book list by themselves; any other key is
// Other, and may type a letter.
enum class ListKey { Other, Down, Up, Home, End };

// The book that a key pressed on book `book` of the list of `mode` moves to,
// in the list's own order (the book numbers), never by where the options
// stand on the screen: Down and Up the next and the previous book, round
// from the last book to the first and back, Home and End the first and the
// last, and letters the next book whose name begins with the letters typed
// (`text`, at `now` milliseconds), ignoring final forms, gereshes and blanks
// at the end; `book` itself where no book begins so. Nothing for any other
// key, which the option handles as before (Left and Right move across the
// grid, Space chooses), and for a key with Control, Alt or Meta
// (`withCommandModifier`).
std::optional<int> bookForKey(LetterSearch &search, Direction mode, int book, ListKey key, bool withCommandModifier,
                              std::u16string_view text, std::int64_t now);

// A book option's place in its list, as a screen reader says it after the
// option: "1 מתוך 39, תורה".
std::u16string bookPlace(Direction mode, int book);

} // namespace Kavmelo
