// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/quotation.h"

#include "text/unicode.h"

#include <algorithm>
#include <cstddef>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

bool isInvisible(char32_t c)
{
    switch (category(c)) {
    case Category::Other_Control:
    case Category::Other_Format:
    case Category::Other_Surrogate:
    case Category::Separator_Line:
    case Category::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// "\u" and four lowercase hexadecimal digits, or "\U" and eight.
void appendEscape(std::u16string &out, char32_t c)
{
    const int digits = c <= 0xFFFF ? 4 : 8;
    out += c <= 0xFFFF ? u"\\u"sv : u"\\U"sv;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += u"0123456789abcdef"[(c >> shift) & 0xF];
}

// Escapes the invisible characters of `text` into `out`, and backslashes
// where `backslashes`.
void appendVisible(std::u16string &out, std::u16string_view text, bool backslashes)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool pair = isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]);
        if (pair)
            c = surrogateToUcs4(text[i], text[i + 1]);
        if (isInvisible(c))
            appendEscape(out, c);
        else if (backslashes && c == u'\\')
            out += u"\\\\"sv;
        else
            out += text.substr(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
}

} // namespace

std::u16string withVisibleControls(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    appendVisible(out, text, false);
    return out;
}

std::u16string quoted(std::u16string_view text)
{
    constexpr std::size_t longest = 40;
    std::u16string out = u"'"s;
    if (text.size() <= longest) {
        appendVisible(out, text, true);
        return out + u'\'';
    }
    // The last edge of a character at or before the 40th unit (0 is one).
    const std::vector<std::size_t> edges = graphemeBoundaries(text);
    const std::size_t cut = *(std::upper_bound(edges.begin(), edges.end(), longest) - 1);
    appendVisible(out, text.substr(0, cut), true);
    return out + u"\u2026'"s;
}

} // namespace Kavmelo
