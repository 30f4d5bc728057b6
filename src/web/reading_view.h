// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/verse_text.h"
#include "data/versification.h"
#include "forms/passage.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kavmelo {

// The reading view of a passage typed as its window reads it (a seder, a
// chapter or a range): one JSON object (UTF-8), "error" alone with the
// message box of a text that names no passage; else "books", the
// chapter-books whose text it needs, and, once each of them is handed in,
// "title" and "paragraphs", each {"headings", "numbers", "text", "sized",
// "asked"}, "sized" the [index, size] of each large (0), small (1) or
// suspended (2) letter in "text" (UTF-16 units), in `form`, its chapters
// and verses as `numbering` numbers them.
std::string readingView(std::u16string_view typed, TextForm form, Numbering numbering);
// The same of a passage opened at `asked`, a verse of the tables' chapters
// marked in it ("asked" true on its paragraph).
std::string readingView(const PassageSpan &span, std::optional<Position> asked, TextForm form, Numbering numbering);
// A copy of `selected`, a part of the passage last shown, with its
// reference in parentheses.
std::u16string passageCopyOfShown(std::u16string_view selected);

} // namespace Kavmelo
