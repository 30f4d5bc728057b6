// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavmelo {

// Where a verse of Psalms stands: which of the five books of Psalms holds it,
// and its psalm and verse in a count of 147 psalms, which joins chapters 10,
// 115 and 117 to the chapter before them.
struct PsalmPlace
{
    std::int16_t fiveBook = 0; // 1 to 5
    std::int16_t psalm = 0;
    std::int16_t verse = 0;

    friend bool operator==(const PsalmPlace &, const PsalmPlace &) = default;
};

// Nothing for a chapter outside 1 to 150.
std::optional<PsalmPlace> locatePsalm(std::int16_t chapter, std::int16_t verse);

// The text of the place reads: the lead-in note MsgNote::PsalmsPlace, the ordinal
// of its book, PsalmInText, the psalm, PsalmVerseInText and the verse,
// numbers in Hebrew letters.
std::u16string_view psalmsBookOrdinal(int fiveBook);
inline constexpr std::u16string_view PsalmInText = u" במזמור ";
inline constexpr std::u16string_view PsalmVerseInText = u"  שלנו   בפסוק  ";
std::u16string psalmPlaceText(const PsalmPlace &place);

} // namespace Kavmelo
