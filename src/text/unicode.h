// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The facts of Unicode that the logic reads text by, from the tables of the
// Unicode Character Database (tools/generate-unicode-tables.py writes them
// into unicode_tables.inc). Each answers as QChar answers for the same code
// point, so the windows and the command line read a text alike; a code unit
// (char16_t) may be passed where a code point is asked for, and a lone
// surrogate then answers as the surrogate it is.
namespace Kavmelo {

// The general category, enumerators named and numbered as QChar::Category's,
// so an adapter over Qt may cast between the two (Qt's spelling, which the
// naming check would refuse).
// NOLINTBEGIN(readability-identifier-naming)
enum class Category {
    Mark_NonSpacing,
    Mark_SpacingCombining,
    Mark_Enclosing,
    Number_DecimalDigit,
    Number_Letter,
    Number_Other,
    Separator_Space,
    Separator_Line,
    Separator_Paragraph,
    Other_Control,
    Other_Format,
    Other_Surrogate,
    Other_PrivateUse,
    Other_NotAssigned,
    Letter_Uppercase,
    Letter_Lowercase,
    Letter_Titlecase,
    Letter_Modifier,
    Letter_Other,
    Punctuation_Connector,
    Punctuation_Dash,
    Punctuation_Open,
    Punctuation_Close,
    Punctuation_InitialQuote,
    Punctuation_FinalQuote,
    Punctuation_Other,
    Symbol_Math,
    Symbol_Currency,
    Symbol_Modifier,
    Symbol_Other,
};
// NOLINTEND(readability-identifier-naming)

// The bidirectional class, enumerators named and numbered as
// QChar::Direction's: the reading order of Hebrew among Latin letters and
// digits is decided by it. (Direction alone is the direction of a conversion.)
enum class BidiDirection {
    DirL,
    DirR,
    DirEN,
    DirES,
    DirET,
    DirAN,
    DirCS,
    DirB,
    DirS,
    DirWS,
    DirON,
    DirLRE,
    DirLRO,
    DirAL,
    DirRLE,
    DirRLO,
    DirPDF,
    DirNSM,
    DirBN,
    DirLRI,
    DirRLI,
    DirFSI,
    DirPDI,
};

inline constexpr char32_t MaxCodePoint = 0x10FFFF;

Category category(char32_t c);
BidiDirection direction(char32_t c);
// The mirror image that a right-to-left run shows for a bracket or the like
// (Bidi_Mirroring_Glyph, as QChar::mirroredChar); c itself when it has none.
char32_t mirrored(char32_t c);

// A blank: the controls 9 to 13, U+0085, U+00A0 and the separators (Zs, Zl,
// Zp), as QChar::isSpace; trimmed and simplified cut by it.
bool isSpace(char32_t c);
// Anything but a control, a format mark, a surrogate, a private-use or an
// unassigned code point (QChar::isPrint).
bool isPrint(char32_t c);
// A combining mark (Mn, Mc, Me): the points and cantillation of the Hebrew text.
bool isMark(char32_t c);
// A decimal digit of any script (Nd), as QChar::isDigit.
bool isDigit(char32_t c);
// One of the ASCII digits 0 to 9, a UTF-8 byte, a UTF-16 unit or a code
// point alike: the digits of the C locale's numbers, of a reference and of a
// command's arguments.
template<typename Char> constexpr bool isAsciiDigit(Char c)
{
    return c >= Char('0') && c <= Char('9');
}
// One of the letters of the Hebrew alphabet, alef to tav, the final forms
// among them (U+05D0 to U+05EA): no point, mark or ligature.
constexpr bool isHebrewLetter(char32_t c)
{
    return c >= 0x05D0 && c <= 0x05EA;
}
// A letter of any kind (L*), as QChar::isLetter.
bool isLetter(char32_t c);
// A letter or a number of any kind (L*, N*), as QChar::isLetterOrNumber.
bool isLetterOrNumber(char32_t c);
// The value of a decimal digit, or of a digit like ² or ①, as
// QChar::digitValue; -1 for anything else.
int digitValue(char32_t c);

// The simple lowercase mapping (QChar::toLower): a code point that has none
// maps to itself.
char32_t toLower(char32_t c);
// The simple case folding (QChar::toCaseFolded), what a comparison that
// ignores case compares.
char32_t toCaseFolded(char32_t c);

// UTF-16's surrogates: the windows' strings and the web's are UTF-16, so a
// code point past U+FFFF is two code units.
constexpr bool isHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}
constexpr bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}
constexpr bool requiresSurrogates(char32_t c)
{
    return c > 0xFFFF;
}
// How many UTF-16 code units c takes: 2 past U+FFFF, else 1.
constexpr std::size_t codeUnitCount(char32_t c)
{
    return requiresSurrogates(c) ? 2 : 1;
}
constexpr char32_t surrogateToUcs4(char16_t high, char16_t low)
{
    return (char32_t(high) << 10) + low - ((0xD800u << 10) + 0xDC00u - 0x10000u);
}
constexpr char16_t highSurrogate(char32_t c)
{
    return char16_t((c >> 10) + 0xD7C0);
}
constexpr char16_t lowSurrogate(char32_t c)
{
    return char16_t((c & 0x3FF) + 0xDC00);
}

// The code point that begins at index i: a surrogate pair gives the code
// point it encodes, a lone surrogate (or the second half of a pair) gives
// itself. Requires i < text.size().
char32_t codePointAt(std::u16string_view text, std::size_t i);
// Appends c as one or two code units.
void appendCodePoint(std::u16string &text, char32_t c);

// The edges between user-perceived characters (extended grapheme clusters of
// UAX #29), as QTextBoundaryFinder(Grapheme) finds them: a letter with its
// points and cantillation, an emoji sequence or a CR LF is one character; a
// lone surrogate is one as a letter is, with the marks after it. Like Qt 6.4,
// it cuts a flag that follows an emoji directly in two. Unlike Qt, it keeps
// to UAX #29 in the Indic and Southeast Asian scripts, where Qt applies rules
// of syllables of its own. The edges are indices of code units, ascending, 0
// and text.size() included (a single 0 for an empty text).
std::vector<std::size_t> graphemeBoundaries(std::u16string_view text);

} // namespace Kavmelo
