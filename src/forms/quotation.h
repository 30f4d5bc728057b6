// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace Kavmelo {

// `text` with every character that shows nothing, or moves what follows,
// written as its escape: control characters (C0, DEL and C1), format
// characters such as the direction marks U+200E and U+200F, the embeddings
// and isolates U+202A to U+202E and U+2066 to U+2069 and U+FEFF, the line and
// paragraph separators, and a surrogate without its pair. A character of the
// Basic Multilingual Plane is written "\u" and four lowercase hexadecimal
// digits ("\u200f"), one beyond it "\U" and eight ("\U000e0001").
std::u16string withVisibleControls(std::u16string_view text);

// A quotation of a user's input in a message, between apostrophes: no longer
// than a reference (its first 40 UTF-16 units and an ellipsis, cut at the
// edge of a character, never inside a surrogate pair or between a letter and
// its points), a backslash doubled and the invisible characters escaped as
// withVisibleControls writes them, so that the quotation reads back to what
// was typed.
std::u16string quoted(std::u16string_view text);
// The same for a string, which would otherwise call std::quoted, found
// through the string's own namespace.
inline std::u16string quoted(const std::u16string &text)
{
    return quoted(std::u16string_view(text));
}

} // namespace Kavmelo
