// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace Kavmelo {

// The Hebrew calendar as it is kept in Israel, from libhdate. Days are Julian
// day numbers (julianDay of data/civil_date.h), so that no call can fall back
// on the clock.

// The festival days, kept in Israel, on which the daily cycle of sedarim
// pauses, each on the day it is kept when moved.
enum class Holiday {
    None,
    RoshHashana1,
    RoshHashana2,
    YomKippur,
    Sukkot,
    SheminiAtzeret,
    Pesach,
    Pesach7,
    Shavuot,
    Purim,
    YomHaAtzmaut,
    TishaBAv,
};

// Months are counted from Tishrei: 1 Tishrei to 12 Elul, and in a leap year
// 13 Adar I and 14 Adar II in place of 6 Adar.
inline constexpr int AdarI = 13, AdarII = 14;

struct HebrewDate
{
    int day = 0;
    int month = 0;
    int year = 0;

    friend bool operator==(const HebrewDate &, const HebrewDate &) = default;
};

// Weekdays are counted from 1, Sunday, to 7, Shabbat.
inline constexpr int Thursday = 5, Shabbat = 7;

struct CalendarDay
{
    HebrewDate hebrew;
    int weekday = 0;
    Holiday holiday = Holiday::None;
};

// The civil day whose daytime is `julianDay`.
CalendarDay calendarDay(std::int64_t julianDay);
// The Julian day of 1 Tishrei of `year`.
std::int64_t roshHashana(int year);
// The Julian day of Hebrew date `date`.
std::int64_t julianDayOf(const HebrewDate &date);
// Whether `year` has thirteen months.
bool isLeapYear(int year);
// The parasha read on the Shabbat `julianDay`, in Israel or abroad: 1-54,
// 55-61 for a pair read together, 0 when a festival's reading displaces it. Shemini Atzeret on a Shabbat answers Vezot
// Haberakhah, 54.
int weeklyParashaNumber(std::int64_t julianDay, bool diaspora);

} // namespace Kavmelo
