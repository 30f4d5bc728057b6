// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/civil_date.h"
#include "data/hebrew_calendar.h"

#include <cstdint>
#include <ctime>
#include <optional>

namespace Kavmelo {

// Tanakh Yomi, the daily cycle that reads the Prophets and the Writings in
// one Hebrew year, one seder a day, begun on 23 Tishrei 5709. Each year's
// round starts on 23 Tishrei, the day after Shemini Atzeret in Israel, and
// goes on through 22 Tishrei of the next year; it pauses on Shabbat and on
// the festival days of `Holiday`.

inline constexpr CivilDate CycleStart{1948, 10, 26};
// The last day whose year the schedule was checked for: the day before Rosh
// Hashana 6201. Past it the spread of a year's spare days is not known.
inline constexpr CivilDate CycleKnownUntil{2440, 9, 26};

// What is read on a reading day: one seder, half of one on a day that
// divides it, or the five laments of Lamentations together.
struct TanakhYomiReading
{
    std::int16_t sdrBook = 0;
    std::int16_t seder = 0;
    std::int16_t lastSeder = 0; // seder but for Lamentations, read whole: its last lament
    std::int16_t firstVerse = 0; // of the seder
    std::int16_t lastVerse = 0; // of lastSeder
    int part = 0; // 1 or 2 on a day that divides the seder, else 0
    bool secondRound = false; // Chronicles read the second time, in a leap year

    friend bool operator==(const TanakhYomiReading &, const TanakhYomiReading &) = default;
};

struct TanakhYomiDay
{
    CivilDate date;
    CalendarDay calendar;
    // Nothing on Shabbat and on the festival days.
    std::optional<TanakhYomiReading> reading;
};

// The reading of a civil date from CycleStart to CycleKnownUntil. The
// Hebrew date is that of the civil day's daytime: the evening before does
// not count.
TanakhYomiDay tanakhYomiDay(CivilDate date);

// The civil date at `moment` on the local clock as the C library keeps it
// (the zone of TZ, else of /etc/localtime), and on UTC's where it knows no
// zone, as with a misspelt TZ or a system without time zones.
// (Not civilDate: data/civil_date.h names the date of a Julian day so, and a
// std::time_t is the same type as its day number.)
CivilDate civilDateAt(std::time_t moment);

// Today on the local clock.
inline CivilDate civilToday()
{
    return civilDateAt(std::time(nullptr));
}

// The first reading day after `date`; nothing past CycleKnownUntil.
std::optional<TanakhYomiDay> nextReadingDay(CivilDate date);

} // namespace Kavmelo
