// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/weekly_reading.h"
#include "conversion/conversion_core.h"
#include "data/civil_date.h"
#include "data/versification.h"
#include "forms/passage.h"
#include "forms/tanakh_yomi_form.h"

#include <string>
#include <vector>

namespace Kavmelo {

// The menu entry of the book choice window for this week's parasha, and the
// caption of its window.
inline const std::u16string WeeklyPortionMenuCaption = u"פרשת השבוע";
// The window's check box: the reading abroad, where the festivals' second
// days are kept, in place of Israel's.
inline const std::u16string AbroadCaption = u"הקריאה בחוץ לארץ";

// One line of the week's reading: an aliyah, the maftir or a haftarah, with
// its place in chapters and in sedarim, and the verse it opens with.
struct WeeklyPortionEntry
{
    std::u16string name; // "עלייה שלישית", "מפטיר", "הפטרה"
    std::u16string text; // the name and the places: "עלייה שלישית: שמות ו, כט – ז, ז; בסדרים: ..."
    Position first; // chapter-book, chapter, verse
    PassageSpan span; // from chapters: the entry, or a haftarah's first part, whole
};

// What the window of this week's parasha shows.
struct WeeklyPortionForm
{
    bool diaspora = false;
    // The parasha or festival read, and the day whose reading it also is:
    // "פרשת וארא, שבת ראש חודש".
    std::u16string title;
    // The Shabbat and its title.
    std::u16string heading;
    std::vector<WeeklyPortionEntry> entries;
};

// The reading of the Shabbat on or after `today`, in Israel or abroad, its
// chapters and verses in `numbering`.
WeeklyPortionForm weeklyPortionForm(CivilDate today, bool diaspora, Numbering numbering = Numbering::Tables);

// "בראשית א, א – ב, ג; בסדרים: בראשית, סדר א פסוק א – סדר ב פסוק ה": a
// span in chapters, in `numbering`, and in sedarim.
std::u16string spanPlaces(const VerseSpan &span, Numbering numbering = Numbering::Tables);

// An entry opened in the verse window from chapters: its first verse typed in
// `numbering`, the numbering in which the window reads it, Do pressed, and the
// message line naming the reading and the entry: "פרשת וארא, שבת ראש חודש,
// עלייה שלישית".
TodaysSeder entryToOpen(const WeeklyPortionForm &form, const WeeklyPortionEntry &entry,
                        Numbering numbering = Numbering::Tables);

} // namespace Kavmelo
