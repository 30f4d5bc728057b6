// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Kavmelo {

// The geresh and the gershayim of Hebrew numerals and abbreviations as they
// are typed: the Hebrew marks, the ASCII apostrophe and quotation mark, and
// the typographic quotation marks that word processors put for them, both
// opening and closing. Every reader of what a student types reads them by
// this one table: references, book names, the words of a search and the
// names of the parashot.
inline constexpr std::u16string_view Gereshes = u"'\u05F3\u2018\u2019";
inline constexpr std::u16string_view Gershayims = u"\"\u05F4\u201C\u201D";

constexpr bool isGeresh(char16_t c)
{
    return Gereshes.find(c) != std::u16string_view::npos;
}

constexpr bool isGershayim(char16_t c)
{
    return Gershayims.find(c) != std::u16string_view::npos;
}

constexpr bool isNumeralMark(char16_t c)
{
    return isGeresh(c) || isGershayim(c);
}

// The mark as the book names are compared: ' for a geresh, " for a
// gershayim, any other character as it is.
constexpr char16_t plainMark(char16_t c)
{
    return isGeresh(c) ? u'\'' : isGershayim(c) ? u'"' : c;
}

} // namespace Kavmelo
