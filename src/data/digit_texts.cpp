// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/digit_texts.h"

#include "data/hebrew_numerals.h"

#include <array>

namespace Kavmelo {

QString digitText(qint64 number)
{
    // 176 is the largest chapter, verse or seder number of any book.
    static const std::array<QString, MaxHebNumeral + 1> texts = [] {
        std::array<QString, MaxHebNumeral + 1> digits;
        for (std::size_t n = 0; n < digits.size(); ++n)
            digits[n] = QString::number(n);
        return digits;
    }();
    return number >= 0 && number <= MaxHebNumeral ? texts[std::size_t(number)] : QString::number(number);
}

QString numberAsTyped(qint16 number, bool inLetters)
{
    return inLetters ? HebNumerals(number).Text : digitText(number);
}

} // namespace Kavmelo
