// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/hebrew_numerals.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

using namespace std::literals;

namespace Kavmelo {

namespace {

// The value of each letter from alef (U+05D0) to tav; 0 for the final forms,
// which no numeral uses.
constexpr std::int16_t LetterValues[] = {
    1,   2,   3,   4,   5, 6,  7, 8,  9, // alef to tet
    10,  0,   20,  30,  0, 40, 0, 50, 60, 70, 0, 80, 0, 90, // yod to tsadi, with the final forms between
    100, 200, 300, 400, // qof to tav
};
constexpr char16_t Alef = u'א';

std::u16string numeralText(int n)
{
    // Index 0 is never read: a digit 0 is written as no letter.
    static constexpr std::u16string_view tens = u"-יכלמנסעפצ";
    static constexpr std::u16string_view units = u"-אבגדהוזחט";
    std::u16string text;
    if (n >= 100) {
        text += u'ק';
        n -= 100;
    }
    // Fifteen and sixteen are written nine and six, nine and seven, so that
    // no numeral spells a divine name.
    if (n == 15)
        return text + u"טו"s;
    if (n == 16)
        return text + u"טז"s;
    if (n / 10)
        text += tens[std::size_t(n / 10)];
    if (n % 10)
        text += units[std::size_t(n % 10)];
    return text;
}

const std::array<HebNumeral, MaxHebNumeral + 1> &table()
{
    static const std::array<HebNumeral, MaxHebNumeral + 1> numerals = [] {
        std::array<HebNumeral, MaxHebNumeral + 1> all;
        for (int n = 1; n <= MaxHebNumeral; ++n)
            all[std::size_t(n)] = {numeralText(n), std::int16_t(n)};
        return all;
    }();
    return numerals;
}

const HebNumeral NoNumeral;

} // namespace

const HebNumeral &HebNumerals(int n)
{
    return n >= 1 && n <= MaxHebNumeral ? table()[std::size_t(n)] : NoNumeral;
}

bool ParseHebNumeral(std::u16string_view text, std::int16_t &value)
{
    // The letters' values add up to the numeral's: only the numeral of that
    // sum can be the text, whose letters are then compared.
    if (text.empty() || text.size() > 3)
        return false;
    int sum = 0;
    for (const char16_t c : text) {
        const int letter = c - Alef;
        if (letter < 0 || letter >= int(std::size(LetterValues)) || LetterValues[letter] == 0)
            return false;
        sum += LetterValues[letter];
    }
    if (sum > MaxHebNumeral || text != table()[std::size_t(sum)].Text)
        return false;
    value = std::int16_t(sum);
    return true;
}

} // namespace Kavmelo
