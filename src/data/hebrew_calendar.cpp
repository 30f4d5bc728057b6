// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/hebrew_calendar.h"

#include <cstdint>
#include <hdate.h>

namespace Kavmelo {

namespace {

// libhdate's numbers of the festivals that pause the cycle.
Holiday holidayOf(int number)
{
    // These cases must match the numbers hdate_get_holyday returns; a festival not listed becomes
    // None and so does not pause the cycle.
    switch (number) {
    case 1:
        return Holiday::RoshHashana1;
    case 2:
        return Holiday::RoshHashana2;
    case 4:
        return Holiday::YomKippur;
    case 5:
        return Holiday::Sukkot;
    case 27:
        return Holiday::SheminiAtzeret;
    case 15:
        return Holiday::Pesach;
    case 28:
        return Holiday::Pesach7;
    case 20:
        return Holiday::Shavuot;
    case 13:
        return Holiday::Purim;
    case 17:
        return Holiday::YomHaAtzmaut;
    case 22:
        return Holiday::TishaBAv;
    default:
        return Holiday::None;
    }
}

} // namespace

CalendarDay calendarDay(std::int64_t julianDay)
{
    // hdate_set_jd fills the struct from the day number, and the festival is then read from that
    // same struct, so it has to come first.
    hdate_struct h{};
    hdate_set_jd(&h, int(julianDay));
    // The flag says "diaspora": Israel's festival days are asked for with 0.
    return {{h.hd_day, h.hd_mon, h.hd_year}, h.hd_dw, holidayOf(hdate_get_holyday(&h, HDATE_ISRAEL_FLAG))};
}

std::int64_t roshHashana(int year)
{
    int tishrei1 = 0;
    int nextTishrei1 = 0;
    // The call writes 1 Tishrei of this year and of the next through the pointers; the first is
    // the answer itself.
    hdate_hdate_to_jd(1, 1, year, &tishrei1, &nextTishrei1);
    return tishrei1;
}

std::int64_t julianDayOf(const HebrewDate &date)
{
    int tishrei1 = 0;
    int nextTishrei1 = 0;
    // Here the returned day is wanted, and the two year starts are dropped.
    return hdate_hdate_to_jd(date.day, date.month, date.year, &tishrei1, &nextTishrei1);
}

int weeklyParashaNumber(std::int64_t julianDay, bool diaspora)
{
    hdate_struct h{};
    hdate_set_jd(&h, int(julianDay));
    return hdate_get_parasha(&h, diaspora ? 1 : 0);
}

bool isLeapYear(int year)
{
    // A Hebrew year has 353 to 355 days, or 383 to 385 with the added month, so 380 parts the two.
    return hdate_get_size_of_hebrew_year(year) > 380;
}

} // namespace Kavmelo
