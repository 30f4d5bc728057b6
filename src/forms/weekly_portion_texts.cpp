// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/weekly_portion_texts.h"

using namespace std::literals;

namespace Kavmelo {

// Returns a string that owns its text, so callers can join it to others with +.
std::u16string qtText(std::u16string_view text)
{
    return std::u16string(text);
}

std::u16string parashaTitle(const Parasha &parasha)
{
    return u"פרשת "s + qtText(parasha.nameHe);
}

// The parasha is read without a check, so `portion` must have one.
std::u16string parashaLine(const TorahPortion &portion)
{
    return parashaTitle(*portion.parasha) + u", עלייה "s + qtText(aliyahOrdinalHe(portion.aliyah));
}

std::u16string parashaLine(int book, int chapter, int verse)
{
    // A verse outside the portions gives an empty line.
    const std::optional<TorahPortion> portion = torahPortionOf(book, chapter, verse);
    return portion ? parashaLine(*portion) : std::u16string();
}

} // namespace Kavmelo
