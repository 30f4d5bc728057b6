// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/hebrew_calendar.h"

#include <string>

namespace Kavmelo {

// The date as Hebrew calendars write it: day, month and year in letters with
// geresh or gershayim, the year without its thousands: "כ״ג תשרי תשפ״ז",
// "י״ד אדר ב׳ תשפ״ז"; from 6000 on, as Hebcal writes them, the thousands
// come first with a geresh of their own: "א׳ תשרי ו׳" (6000), "ו׳א׳" (6001),
// "ו׳ר׳" (6200).
std::u16string hebrewDateText(const HebrewDate &date);

// A number from 1 to 999 in letters, with a geresh after one letter and
// gershayim before the last of more: "ט״ו", "תשפ״ז", "ה׳".
std::u16string gershayimNumeral(int n);

// The festival's Hebrew name: "ראש השנה", "תשעה באב".
std::u16string hebrewHolidayName(Holiday holiday);
// Whether the day is the fast of 9 Av kept on the 10th, 9 Av being a
// Shabbat.
bool isPostponedTishaBAv(const CalendarDay &day);
// Its English name on the day: "Rosh Hashana", "Tish'a B'Av, postponed".
std::u16string englishHolidayName(const CalendarDay &day);

} // namespace Kavmelo
