// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <span>

namespace Kavmelo {

namespace {

// The grapheme break property of UAX #29, with Extended_Pictographic (an
// emoji) as a value of its own: in the tables every such code point is of
// the property Other.
enum class GraphemeBreak : std::uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
    ExtendedPictographic,
};

struct Properties
{
    std::uint8_t category;
    std::uint8_t direction;
    std::uint8_t graphemeBreak;
    std::int8_t digitValue;
};

// The code points first to last, a stride apart, map to themselves plus
// difference.
struct MappingRun
{
    char32_t first;
    char32_t last;
    std::uint8_t stride;
    std::int32_t difference;
};

#include "text/unicode_tables.inc"

constexpr std::uint32_t RecordBits = 11;
constexpr std::uint32_t RecordMask = (1u << RecordBits) - 1;

constexpr std::uint32_t runRecord(char32_t c)
{
    const std::uint32_t key = std::uint32_t(c) << RecordBits | RecordMask;
    return *(std::upper_bound(std::begin(PropertyRuns), std::end(PropertyRuns), key) - 1) & RecordMask;
}

// The Latin, Greek, Cyrillic and Hebrew letters and points that the texts
// are mostly made of, looked up directly rather than searched for.
constexpr char32_t DirectCodePoints = 0x800;
constexpr auto DirectRecords = [] {
    std::array<std::uint16_t, DirectCodePoints> records{};
    for (char32_t c = 0; c < DirectCodePoints; ++c)
        records[c] = std::uint16_t(runRecord(c));
    return records;
}();

const Properties &properties(char32_t c)
{
    // Past the last code point, what QChar answers: unassigned, left to right.
    static constexpr Properties none{std::uint8_t(Category::Other_NotAssigned), std::uint8_t(BidiDirection::DirL),
                                     std::uint8_t(GraphemeBreak::Other), -1};
    if (c < DirectCodePoints)
        return PropertyRecords[DirectRecords[c]];
    return c > MaxCodePoint ? none : PropertyRecords[runRecord(c)];
}

char32_t mapped(std::span<const MappingRun> runs, char32_t c)
{
    const auto run = std::upper_bound(runs.begin(), runs.end(), c,
                                      [](char32_t value, const MappingRun &r) { return value < r.first; });
    if (run == runs.begin())
        return c;
    const MappingRun &r = *std::prev(run);
    if (c > r.last || (c - r.first) % r.stride != 0)
        return c;
    return char32_t(std::int32_t(c) + r.difference);
}

GraphemeBreak graphemeBreak(char32_t c)
{
    return GraphemeBreak(properties(c).graphemeBreak);
}

// Whether a code point of the property `after` joins the one before it, by
// the rules of UAX #29 for extended grapheme clusters, GB3 to GB999, in order.
// pictographicZwj: an emoji, its extending marks and a ZWJ came just before;
// oddRegionalIndicators: an odd number of flag halves did.
bool graphemeJoined(GraphemeBreak before, GraphemeBreak after, bool pictographicZwj, bool oddRegionalIndicators)
{
    using enum GraphemeBreak;
    if (before == CR && after == LF)
        return true; // GB3
    if (before == CR || before == LF || before == Control || after == CR || after == LF || after == Control)
        return false; // GB4, GB5
    if (before == L && (after == L || after == V || after == LV || after == LVT))
        return true; // GB6
    if ((before == LV || before == V) && (after == V || after == T))
        return true; // GB7
    if ((before == LVT || before == T) && after == T)
        return true; // GB8
    if (after == Extend || after == ZWJ || after == SpacingMark || before == Prepend)
        return true; // GB9, GB9a, GB9b
    if (after == ExtendedPictographic)
        return pictographicZwj; // GB11
    if (before == RegionalIndicator && after == RegionalIndicator)
        return oddRegionalIndicators; // GB12, GB13
    return false; // GB999
}

} // namespace

Category category(char32_t c)
{
    return Category(properties(c).category);
}

BidiDirection direction(char32_t c)
{
    return BidiDirection(properties(c).direction);
}

char32_t mirrored(char32_t c)
{
    return mapped(MirrorImages, c);
}

bool isSpace(char32_t c)
{
    if (c == u' ' || (c >= 9 && c <= 13))
        return true;
    if (c < 0x85)
        return false;
    switch (category(c)) {
    case Category::Separator_Space:
    case Category::Separator_Line:
    case Category::Separator_Paragraph:
        return true;
    default:
        return c == 0x85;
    }
}

bool isPrint(char32_t c)
{
    switch (category(c)) {
    case Category::Other_Control:
    case Category::Other_Format:
    case Category::Other_Surrogate:
    case Category::Other_PrivateUse:
    case Category::Other_NotAssigned:
        return false;
    default:
        return true;
    }
}

bool isMark(char32_t c)
{
    const Category kind = category(c);
    return kind >= Category::Mark_NonSpacing && kind <= Category::Mark_Enclosing;
}

bool isDigit(char32_t c)
{
    return category(c) == Category::Number_DecimalDigit;
}

bool isLetter(char32_t c)
{
    const Category kind = category(c);
    return kind >= Category::Letter_Uppercase && kind <= Category::Letter_Other;
}

bool isLetterOrNumber(char32_t c)
{
    const Category kind = category(c);
    return (kind >= Category::Letter_Uppercase && kind <= Category::Letter_Other)
        || (kind >= Category::Number_DecimalDigit && kind <= Category::Number_Other);
}

int digitValue(char32_t c)
{
    return properties(c).digitValue;
}

char32_t toLower(char32_t c)
{
    return mapped(LowercaseMappings, c);
}

char32_t toCaseFolded(char32_t c)
{
    return mapped(CaseFoldings, c);
}

char32_t codePointAt(std::u16string_view text, std::size_t i)
{
    const char16_t c = text[i];
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
        return surrogateToUcs4(c, text[i + 1]);
    return c;
}

void appendCodePoint(std::u16string &text, char32_t c)
{
    if (requiresSurrogates(c)) {
        text += highSurrogate(c);
        text += lowSurrogate(c);
    } else {
        text += char16_t(c);
    }
}

std::vector<std::size_t> graphemeBoundaries(std::u16string_view text)
{
    using enum GraphemeBreak;
    std::vector<std::size_t> edges{0};
    GraphemeBreak before = Other;
    bool pictographicThenExtends = false; // an emoji, then extending marks only
    bool pictographicZwj = false;
    bool oddRegionalIndicators = false;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = codePointAt(text, i);
        const GraphemeBreak after = graphemeBreak(c);
        if (i > 0 && !graphemeJoined(before, after, pictographicZwj, oddRegionalIndicators))
            edges.push_back(i);
        pictographicZwj = pictographicThenExtends && after == ZWJ;
        pictographicThenExtends = after == ExtendedPictographic || (pictographicThenExtends && after == Extend);
        // A flag's first half right after an emoji is not counted as one, as
        // Qt 6.4's edges had it (the flag is cut in two there): the edges
        // stay where the windows showed them.
        oddRegionalIndicators = after == RegionalIndicator && before != ExtendedPictographic
            && !(before == RegionalIndicator && oddRegionalIndicators);
        before = after;
        i += codeUnitCount(c);
    }
    if (!text.empty())
        edges.push_back(text.size());
    return edges;
}

} // namespace Kavmelo
