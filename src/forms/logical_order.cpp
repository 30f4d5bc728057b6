// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/logical_order.h"

#include "text/strings.h"
#include "text/unicode.h"

#include <algorithm>
#include <cstddef>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

enum class Kind { Neutral, Latin, Hebrew, Number };

Kind kindOf(char16_t c)
{
    switch (direction(c)) {
    case BidiDirection::DirR:
    case BidiDirection::DirAL:
        return Kind::Hebrew;
    case BidiDirection::DirL:
        return Kind::Latin;
    case BidiDirection::DirEN:
    case BidiDirection::DirAN:
        return Kind::Number;
    default:
        return Kind::Neutral;
    }
}

// Blanks and marks read in the other direction, brackets turned round.
std::u16string reversed(std::u16string_view text)
{
    std::u16string turned;
    for (std::size_t at = text.size(); at-- > 0;)
        turned += char16_t(mirrored(text[at]));
    return turned;
}

// A run laid out left to right, read from its right end: its blanks and marks
// at either end change places, the words between keep their order.
std::u16string leftRunRead(std::u16string_view run, const std::vector<Kind> &kinds, std::size_t start)
{
    std::size_t first = 0;
    std::size_t last = run.size();
    while (first < last && kinds[start + first] == Kind::Neutral)
        ++first;
    while (last > first && kinds[start + last - 1] == Kind::Neutral)
        --last;
    return reversed(run.substr(last)) + std::u16string(run.substr(first, last - first))
        + reversed(run.substr(0, first));
}

// Whether every surrogate of `text` is in its pair.
bool isWellFormed(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i;
        else if (isSurrogate(text[i]))
            return false;
    }
    return true;
}

// `text` without the blank before a colon, question mark, full stop,
// exclamation mark, comma or semicolon; simplified, its blanks are single
// spaces. A text with a lone surrogate keeps them all, as the windows' pattern
// matching, which refuses a text that is not well-formed, always kept them.
std::u16string withoutBlankBeforeMarks(std::u16string_view text)
{
    if (!isWellFormed(text))
        return std::u16string(text);
    constexpr std::u16string_view marks = u":?.!,;";
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u' ' || i + 1 == text.size() || marks.find(text[i + 1]) == std::u16string_view::npos)
            out += text[i];
    }
    return out;
}

// One line as a left-to-right control lays it out, read from right to left.
// Hebrew letters run right to left, and so do the numbers after them and the
// blanks and marks between two of them; everything else runs left to right.
std::u16string lineRead(std::u16string_view line)
{
    const std::size_t count = line.size();
    std::vector<Kind> kinds(count);
    std::vector<bool> rightToLeft(count);
    bool lastHebrew = false;
    for (std::size_t i = 0; i < count; ++i) {
        kinds[i] = kindOf(line[i]);
        if (kinds[i] == Kind::Hebrew || kinds[i] == Kind::Latin)
            lastHebrew = kinds[i] == Kind::Hebrew;
        rightToLeft[i] = kinds[i] == Kind::Hebrew || (kinds[i] == Kind::Number && lastHebrew);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (kinds[i] != Kind::Neutral)
            continue;
        std::size_t before = i;
        while (before > 0 && kinds[before - 1] == Kind::Neutral)
            --before;
        std::size_t after = i;
        while (after < count && kinds[after] == Kind::Neutral)
            ++after;
        rightToLeft[i] = before > 0 && after < count && rightToLeft[before - 1] && rightToLeft[after];
    }
    // The runs from the left end of the line, then read from its right end.
    std::vector<std::u16string> runs;
    for (std::size_t start = 0; start < count;) {
        std::size_t end = start;
        while (end < count && rightToLeft[end] == rightToLeft[start])
            ++end;
        const std::u16string_view run = line.substr(start, end - start);
        runs.push_back(rightToLeft[start] ? std::u16string(run) : leftRunRead(run, kinds, start));
        start = end;
    }
    std::reverse(runs.begin(), runs.end());
    return withoutBlankBeforeMarks(simplified(join(runs, u""sv)));
}

} // namespace

std::u16string logicalOrder(std::u16string_view leftToRight)
{
    std::vector<std::u16string> lines = split(replaced(leftToRight, u"\r\n"sv, u"\n"sv), u'\n');
    for (std::u16string &line : lines)
        line = lineRead(line);
    return join(lines, u"\n"sv);
}

} // namespace Kavmelo
