// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace Kavmelo {

// Where a verse of Psalms stands: which of the five books of Psalms holds it,
// and its psalm and verse in a count of 147 psalms, which joins chapters 10,
// 115 and 117 to the chapter before them.
struct PsalmPlace
{
    qint16 fiveBook = 0; // 1 to 5
    qint16 psalm = 0;
    qint16 verse = 0;

    friend bool operator==(const PsalmPlace &, const PsalmPlace &) = default;
};

// Nothing for a chapter outside 1 to 150.
std::optional<PsalmPlace> locatePsalm(qint16 chapter, qint16 verse);

// The text of the place reads: the lead-in note MsgNote::PsalmsPlace, the ordinal
// of its book, PsalmInText, the psalm, PsalmVerseInText and the verse,
// numbers in Hebrew letters.
QStringView psalmsBookOrdinal(int fiveBook);
inline constexpr QStringView PsalmInText = u" במזמור ";
inline constexpr QStringView PsalmVerseInText = u"  שלנו   בפסוק  ";
QString psalmPlaceText(const PsalmPlace &place);

} // namespace Kavmelo
