// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/digit_texts.h"

#include "data/hebrew_numerals.h"
#include "text/strings.h"

#include <array>
#include <cstdint>

namespace Kavmelo {

// Numbers from 0 to MaxHebNumeral are copied out of a table filled on the first call; any other
// number, a negative one included, is formatted afresh.
std::u16string digitText(std::int64_t number)
{
    // 176 is the largest chapter, verse or seder number of any book.
    static const std::array<std::u16string, MaxHebNumeral + 1> texts = [] {
        std::array<std::u16string, MaxHebNumeral + 1> digits;
        for (std::size_t n = 0; n < digits.size(); ++n)
            digits[n] = Kavmelo::number(std::int64_t(n));
        return digits;
    }();
    return number >= 0 && number <= MaxHebNumeral ? texts[std::size_t(number)] : Kavmelo::number(number);
}

std::u16string numberAsTyped(std::int16_t number, bool inLetters)
{
    // Outside 1 to 176 the letters have no entry, so 0 in letters comes out as empty text.
    return inLetters ? HebNumerals(number).Text : digitText(number);
}

} // namespace Kavmelo
