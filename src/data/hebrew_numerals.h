// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavmelo {

// The numbers 1 to 176 written in Hebrew letters, the way chapters and verses
// are numbered in Hebrew books: 176 is the largest unit or verse of any book
// (Psalms 119).

inline constexpr int MaxHebNumeral = 176;

struct HebNumeral
{
    std::u16string Text;
    std::int16_t Value = 0;
};

// Entry n (1 to 176); outside that range an empty entry.
const HebNumeral &HebNumerals(int n);

// Number n (1 to 176) in letters, "כז" for 27: HebNumerals(n).Text.
inline const std::u16string &numeral(int n)
{
    return HebNumerals(n).Text;
}

// A chapter and verse in letters as Hebrew books write them: "כז, ה".
inline std::u16string chapterAndVerseInLetters(int chapter, int verse)
{
    return numeral(chapter) + u", " + numeral(verse);
}

// Reads `text` as a numeral by exact comparison with the 176 texts: no
// trimming, folding or normalisation. On a match writes `value` and returns
// true; otherwise leaves `value` as it was.
bool ParseHebNumeral(std::u16string_view text, std::int16_t &value);

} // namespace Kavmelo
