// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/hebrew_calendar.h"

#include <QString>

namespace Kavmelo {

// The date as Hebrew calendars write it: day, month and year in letters with
// geresh or gershayim, the year without its thousands: "כ״ג תשרי תשפ״ז",
// "י״ד אדר ב׳ תשפ״ז"; from 6000 on, as Hebcal writes them, the thousands
// come first with a geresh of their own: "א׳ תשרי ו׳" (6000), "ו׳א׳" (6001),
// "ו׳ר׳" (6200).
QString hebrewDateText(const HebrewDate &date);

// A number from 1 to 999 in letters, with a geresh after one letter and
// gershayim before the last of more: "ט״ו", "תשפ״ז", "ה׳".
QString gershayimNumeral(int n);

// The festival's Hebrew name: "ראש השנה", "תשעה באב".
QString hebrewHolidayName(Holiday holiday);
// Its English name on the day: "Rosh Hashana", "Tish'a B'Av, postponed".
QString englishHolidayName(const CalendarDay &day);

} // namespace Kavmelo
