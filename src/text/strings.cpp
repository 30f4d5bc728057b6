// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/strings.h"

#include "text/unicode.h"

#include <cassert>
#include <charconv>

namespace Kavmelo {

// Cuts, joins and rewrites UTF-16 text, returning new strings except from the view overload of
// trimmed, which gives back a part of the caller's own text. Trimming, splitting and marker
// filling go by code unit, while toLower and equalIgnoringCase step by code point so that
// surrogate pairs stay whole. No state is kept between calls; simplified builds on trimmed, and
// splitSkippingEmpty on split.
std::u16string_view trimmed(std::u16string_view text)
{
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && isSpace(text[first]))
        ++first;
    // In an all-blank text the first loop has already brought `first` to `end`, so this one stops
    // at once and the result is empty.
    while (end > first && isSpace(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

std::u16string trimmed(const std::u16string &text)
{
    // The explicit view picks the other overload; passing `text` itself would call this function
    // again without end.
    return std::u16string(trimmed(std::u16string_view(text)));
}

std::u16string trimmed(const char16_t *text)
{
    return std::u16string(trimmed(std::u16string_view(text)));
}

std::u16string simplified(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    bool blank = false;
    for (const char16_t c : trimmed(text)) {
        if (isSpace(c)) {
            blank = true;
            continue;
        }
        // A blank is written only once a character follows it. Trimming has removed the outer
        // blanks, so " a \t b " gives "a b".
        if (blank)
            out += u' ';
        blank = false;
        out += c;
    }
    return out;
}

std::vector<std::u16string> split(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // At the last part `at` is npos, and substr cuts the oversized count to what remains. A
        // trailing separator leaves `from` at text.size(), which substr accepts, so "a," gives "a"
        // and "".
        parts.emplace_back(text.substr(from, at - from));
        if (at == std::u16string_view::npos)
            return parts;
        from = at + 1;
    }
}

std::vector<std::u16string> splitSkippingEmpty(std::u16string_view text, char16_t separator)
{
    std::vector<std::u16string> parts = split(text, separator);
    std::erase_if(parts, [](const std::u16string &part) { return part.empty(); });
    return parts;
}

namespace {

template<typename Part> std::u16string joined(const std::vector<Part> &parts, std::u16string_view separator)
{
    std::u16string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

} // namespace

std::u16string join(const std::vector<std::u16string> &parts, std::u16string_view separator)
{
    return joined(parts, separator);
}

std::u16string join(const std::vector<std::u16string_view> &parts, std::u16string_view separator)
{
    return joined(parts, separator);
}

std::u16string number(std::int64_t value)
{
    // The longest value, the lowest int64, takes 20 characters, so to_chars cannot run out of
    // room. It writes no terminator, hence the range up to `end`.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return {digits, end};
}

std::u16string arg(std::u16string_view pattern, std::initializer_list<std::u16string_view> args)
{
    std::u16string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Qt reads a marker's number from one or two digits: "%10" is marker
        // 10, not marker 1 and a 0.
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'0' && pattern[i + 1] <= u'9') {
            std::size_t n = pattern[i + 1] - u'0';
            std::size_t length = 2;
            if (i + 2 < pattern.size() && pattern[i + 2] >= u'0' && pattern[i + 2] <= u'9') {
                n = n * 10 + (pattern[i + 2] - u'0');
                length = 3;
            }
            // With two arguments "%12" is marker 12 and falls through: only its '%' is written
            // below, and the digits follow as plain text. "%0" stays as written too.
            if (n >= 1 && n <= args.size()) {
                out += args.begin()[n - 1];
                // The loop's own ++i takes the last step past the marker.
                i += length - 1;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::u16string toLower(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); i += codeUnitCount(codePointAt(text, i))) {
        const char32_t c = codePointAt(text, i);
        // The one lowercase of more than one code point that holds in every
        // language (SpecialCasing.txt), which QString::toLower writes.
        if (c == 0x0130)
            out += u"i\u0307";
        else
            appendCodePoint(out, toLower(c));
    }
    return out;
}

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    // Each text has its own index, since two code points that fold alike need not take the same
    // number of code units.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t c = codePointAt(a, i);
        const char32_t d = codePointAt(b, j);
        if (toCaseFolded(c) != toCaseFolded(d))
            return false;
        i += codeUnitCount(c);
        j += codeUnitCount(d);
    }
    return i == a.size() && j == b.size();
}

std::u16string replaced(std::u16string_view text, std::u16string_view from, std::u16string_view to)
{
    // An empty `from` would be found at `at` each time without moving it on, and the loop would
    // not end.
    assert(!from.empty());
    std::u16string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // The search resumes after the match in the source, so replacements are not searched again:
    // "aa" to "a" turns "aaaa" into "aa".
    for (std::size_t found; (found = text.find(from, at)) != std::u16string_view::npos; at = found + from.size()) {
        out += text.substr(at, found - at);
        out += to;
    }
    out += text.substr(at);
    return out;
}

} // namespace Kavmelo
