// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/calendar_answers.h"

#include "annotations/tanakh_yomi.h"
#include "annotations/weekly_reading.h"
#include "writers/ics_calendar.h"
#include "writers/parasha_answer.h"
#include "writers/tanakh_yomi_answer.h"

namespace Kavmelo {

// Joins one answer for each day, or each Shabbat, of a range. The two Tanakh Yomi functions return
// nothing when `from` lies outside the schedule or after `to`; the parasha one has no such check.
std::string tanakhYomiJsonLines(const CivilDate &from, const CivilDate &to)
{
    std::string lines;
    if (from < CycleStart || from > CycleKnownUntil)
        return lines;
    for (CivilDate date = from; date <= to; date = nextDay(date))
        lines += tanakhYomiJsonLine(tanakhYomiDay(date));
    return lines;
}

std::string tanakhYomiIcs(const CivilDate &from, const CivilDate &to, std::time_t now)
{
    std::string events;
    if (from < CycleStart || from > CycleKnownUntil)
        return events;
    for (CivilDate date = from; date <= to; date = nextDay(date))
        events += icsEvent(tanakhYomiDay(date), now);
    // A calendar begins with its first event: one without any is none.
    return events.empty() ? events : icsBegin() + events + icsEnd();
}

std::string shabbatReadingJsonLines(const CivilDate &from, const CivilDate &to, bool diaspora)
{
    std::string lines;
    ShabbatReading reading = shabbatReading(from, diaspora);
    // The test comes after the body, so the first Shabbat is answered even when it falls after
    // `to`.
    do {
        lines += shabbatReadingAnswer(reading, diaspora, true);
        // Searching from the day after moves on; from the Shabbat itself the same one would be
        // found again.
        reading = shabbatReading(nextDay(reading.shabbat), diaspora);
    } while (reading.shabbat <= to);
    return lines;
}

} // namespace Kavmelo
