// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/hebrew_calendar.h"

#include <QDate>

#include <ctime>
#include <optional>

namespace Kavmelo {

// Tanakh Yomi, the daily cycle that reads the Prophets and the Writings in
// one Hebrew year, one seder a day, begun on 23 Tishrei 5709. Each year's
// round starts on 23 Tishrei, the day after Shemini Atzeret in Israel, and
// goes on through 22 Tishrei of the next year; it pauses on Shabbat and on
// the festival days of `Holiday`.

inline const QDate CycleStart{1948, 10, 26};
// The last day whose year the schedule was checked for: the day before Rosh
// Hashana 6201. Past it the spread of a year's spare days is not known.
inline const QDate CycleKnownUntil{2440, 9, 26};

// What is read on a reading day: one seder, half of one on a day that
// divides it, or the five laments of Lamentations together.
struct TanakhYomiReading
{
    qint16 sdrBook = 0;
    qint16 seder = 0;
    qint16 lastSeder = 0; // seder but for Lamentations, read whole: its last lament
    qint16 firstVerse = 0; // of the seder
    qint16 lastVerse = 0; // of lastSeder
    int part = 0; // 1 or 2 on a day that divides the seder, else 0
    bool secondRound = false; // Chronicles read the second time, in a leap year

    friend bool operator==(const TanakhYomiReading &, const TanakhYomiReading &) = default;
};

struct TanakhYomiDay
{
    QDate date;
    CalendarDay calendar;
    // Nothing on Shabbat and on the festival days.
    std::optional<TanakhYomiReading> reading;
};

// The reading of a civil date from CycleStart to CycleKnownUntil. The
// Hebrew date is that of the civil day's daytime: the evening before does
// not count.
TanakhYomiDay tanakhYomiDay(QDate date);

// The civil date at `moment` on the local clock as the C library keeps it
// (the zone of TZ, else of /etc/localtime), and on UTC's where it knows no
// zone, as with a misspelt TZ or a system without time zones.
QDate civilDate(std::time_t moment);

// Today on the local clock.
inline QDate civilToday()
{
    return civilDate(std::time(nullptr));
}

// The first reading day after `date`; nothing past CycleKnownUntil.
std::optional<TanakhYomiDay> nextReadingDay(QDate date);

} // namespace Kavmelo
