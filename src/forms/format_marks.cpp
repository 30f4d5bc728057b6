// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/format_marks.h"

#include "text/unicode.h"

#include <cstddef>

namespace Kavmelo {

namespace {

bool isFormatMark(char16_t c)
{
    return category(c) == Category::Other_Format;
}

bool isInWord(char16_t c)
{
    // Combining marks count as part of a word, so a format mark after a pointed Hebrew letter is
    // still inside the word.
    return isLetterOrNumber(c) || isMark(c);
}

} // namespace

std::u16string withoutFormatMarksBetweenParts(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isFormatMark(text[i])) {
            out += text[i];
            continue;
        }
        // The characters on either side, past any other format marks.
        std::size_t before = i;
        while (before > 0 && isFormatMark(text[before - 1]))
            --before;
        std::size_t after = i + 1;
        while (after < text.size() && isFormatMark(text[after]))
            ++after;
        // The neighbours are read from `text`, not from `out`, so all marks of one run are kept or
        // dropped together. Between "1" and "2" they stay; between "1" and ":" or at either end
        // they go.
        if (before > 0 && after < text.size() && isInWord(text[before - 1]) && isInWord(text[after]))
            out += text[i];
    }
    return out;
}

} // namespace Kavmelo
