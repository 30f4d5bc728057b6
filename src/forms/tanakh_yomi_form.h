// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/tanakh_yomi.h"
#include "conversion/conversion_core.h"
#include "data/civil_date.h"
#include "forms/message_boxes.h"
#include "forms/verse_form.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Kavmelo {

// The menu entry of the book choice window for the day's seder of Tanakh
// Yomi: the verse window, from sedarim, with the seder and its first verse
// typed and Do pressed.
inline const std::u16string TanakhYomiMenuCaption = u"תנ״ך יומי";

struct TodaysSeder
{
    std::int16_t sdrBook = 0;
    std::u16string unitNumeral; // the seder (for Lamentations the first lament), in letters
    std::u16string verseNumeral; // the verse of the seder at which the day's reading opens, in letters
    std::u16string message; // for the message line: that this is the day's seder, and where it ends
};

// The day's seder, its end in `numbering`; on a day without a reading the
// text of the message box, which names why and the next reading day's seder.
std::variant<TodaysSeder, std::u16string> todaysSeder(CivilDate date, Numbering numbering = Numbering::Tables);

// "סדר ד ביהושע, חציו השני": the reading named as the message line names it.
std::u16string readingName(const TanakhYomiReading &reading);

// The verse window, activated for the seder-book of `seder` from sedarim:
// its two fields typed, Do pressed, then the message line saying that this
// is the day's seder.
std::optional<Position> showTodaysSeder(VerseForm &form, const ProgramState &state, const TodaysSeder &seder,
                                        MessageBoxes &messages);

} // namespace Kavmelo
