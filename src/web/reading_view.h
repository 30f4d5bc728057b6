// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/verse_text.h"
#include "data/versification.h"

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

} // namespace Kavmelo
