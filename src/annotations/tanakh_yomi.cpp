// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/tanakh_yomi.h"

#include "conversion/conversion_core.h"
#include "data/verse_counts.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace Kavmelo {

namespace {

// The round's order is that of printed Bibles: seder-book and its sedarim
// (Lamentations, read on one day, as one). In a leap year Chronicles is read
// a second time.
struct CycleBook
{
    std::int16_t sdrBook;
    std::int16_t sedarim;
};
constexpr std::array<CycleBook, 20> CycleBooks{{
    {6, 14}, // Joshua
    {7, 14}, // Judges
    {8, 34}, // Samuel
    {9, 35}, // Kings
    {12, 26}, // Isaiah
    {10, 31}, // Jeremiah
    {11, 29}, // Ezekiel
    {13, 21}, // The Twelve
    {15, 19}, // Psalms
    {17, 8}, // Proverbs
    {16, 8}, // Job
    {19, 1}, // Song of Songs
    {14, 1}, // Ruth
    {20, 1}, // Lamentations
    {18, 4}, // Ecclesiastes
    {22, 5}, // Esther
    {21, 7}, // Daniel
    {23, 10}, // Ezra-Nehemiah
    {24, 25}, // Chronicles
    {24, 25}, // Chronicles, the second round of a leap year
}};
constexpr std::int16_t Chronicles = 24, Lamentations = 20;
constexpr int DaysOfRound = 293;
constexpr int LeapRound = 25; // Chronicles again
// Days after 1 Tishrei: the round starts on 23 Tishrei, and the end of the
// year before's is counted from 3 Tishrei.
constexpr int RoundStart = 22, ThirdOfTishrei = 2;

// A year with more reading days than sedarim divides sedarim into two days,
// one more for each spare day: Ruth for the first, then Song of Songs,
// Jeremiah's seder 9 and Joshua's seder 4. The second half opens with a
// verse of the chapter division.
struct DividedSeder
{
    std::int16_t sdrBook;
    std::int16_t seder;
    Position secondHalf; // chapter-book, chapter, verse
};
constexpr std::array<DividedSeder, 4> DividedSedarim{{
    {14, 1, {31, 2, 12}}, // Ruth 2:12
    {19, 1, {30, 5, 2}}, // Song of Songs 5:2
    {10, 9, {13, 17, 26}}, // Jeremiah 17:26
    {6, 4, {6, 8, 1}}, // Joshua 8:1
}};

bool isReadingDay(const CalendarDay &day)
{
    return day.weekday != Shabbat && day.holiday == Holiday::None;
}

// The reading days of one Hebrew year from 1 Tishrei through 22 Tishrei of
// the next, counted up to each day.
struct YearCount
{
    int year = 0;
    std::int64_t tishrei1 = 0;
    std::vector<int> before; // reading days from 1 Tishrei to the day, the day not counted
    int spareDays = 0; // of the round that starts on 23 Tishrei

    int between(int from, int to) const { return before[std::size_t(to)] - before[std::size_t(from)]; }
};

YearCount countYear(int year)
{
    YearCount count{year, roshHashana(year), {}, 0};
    const std::int64_t end = roshHashana(year + 1) + RoundStart;
    count.before.reserve(std::size_t(end - count.tishrei1 + 1));
    int days = 0;
    for (std::int64_t day = count.tishrei1; day < end; ++day) {
        count.before.push_back(days);
        days += isReadingDay(calendarDay(day)) ? 1 : 0;
    }
    count.before.push_back(days);
    const int roundDays = count.between(RoundStart, int(end - count.tishrei1));
    count.spareDays = roundDays - (isLeapYear(year) ? LeapRound : 0) - DaysOfRound;
    assert(count.spareDays >= 0 && count.spareDays <= 4);
    return count;
}

// A sweep over many days asks for each year many times.
const YearCount &yearCount(int year)
{
    static YearCount last;
    if (last.year != year)
        last = countYear(year);
    return last;
}

// The seder's verse that opens its second half on a divided day.
std::int16_t secondHalfVerse(const DividedSeder &divided)
{
    return convert(Direction::ModePrkToSdr, divided.secondHalf).verse;
}

TanakhYomiReading wholeSeder(std::int16_t book, std::int16_t seder)
{
    const std::int16_t last = book == Lamentations ? std::int16_t(5) : seder;
    return {book, seder, last, 1, PskInSdr(book, last)};
}

// Reading `index` (from 0) of the round that starts on 23 Tishrei.
TanakhYomiReading roundReading(int index, int spareDays)
{
    bool secondRound = false;
    for (const CycleBook &cycle : CycleBooks) {
        for (std::int16_t seder = 1; seder <= cycle.sedarim; ++seder) {
            const TanakhYomiReading whole = wholeSeder(cycle.sdrBook, seder);
            int days = 1;
            std::int16_t halfVerse = 0;
            for (std::size_t i = 0; i < DividedSedarim.size(); ++i) {
                const DividedSeder &divided = DividedSedarim[i];
                if (divided.sdrBook == cycle.sdrBook && divided.seder == seder && int(i) < spareDays) {
                    days = 2;
                    halfVerse = secondHalfVerse(divided);
                }
            }
            if (index < days) {
                TanakhYomiReading reading = whole;
                reading.secondRound = secondRound;
                if (days == 2) {
                    reading.part = index + 1;
                    if (index == 0)
                        reading.lastVerse = std::int16_t(halfVerse - 1);
                    else
                        reading.firstVerse = halfVerse;
                }
                return reading;
            }
            index -= days;
        }
        secondRound = cycle.sdrBook == Chronicles;
    }
    assert(false && "the round has a reading for each of its days");
    return {};
}

} // namespace

TanakhYomiDay tanakhYomiDay(CivilDate date)
{
    assert(date >= CycleStart && date <= CycleKnownUntil);
    TanakhYomiDay day{date, calendarDay(julianDay(date)), std::nullopt};
    if (!isReadingDay(day.calendar))
        return day;
    const YearCount &count = yearCount(day.calendar.hebrew.year);
    const int offset = int(julianDay(date) - count.tishrei1);
    if (offset >= RoundStart) {
        day.reading = roundReading(count.between(RoundStart, offset), count.spareDays);
        return day;
    }
    // From 1 to 22 Tishrei the round of the year before ends in Chronicles,
    // at a seder set by the weekday of Rosh Hashana and counted on from 3
    // Tishrei.
    const int roshHashanaWeekday = calendarDay(count.tishrei1).weekday;
    const int first = roshHashanaWeekday == Thursday ? 11 : roshHashanaWeekday == Shabbat ? 10 : 12;
    day.reading = wholeSeder(Chronicles, std::int16_t(first + count.between(ThirdOfTishrei, offset)));
    day.reading->secondRound = isLeapYear(count.year - 1);
    return day;
}

CivilDate civilDateAt(std::time_t moment)
{
    // TZ is read again should it have changed since.
    ::tzset();
    std::tm local = {};
    if (!::localtime_r(&moment, &local))
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<TanakhYomiDay> nextReadingDay(CivilDate date)
{
    const std::int64_t last = julianDay(CycleKnownUntil);
    for (std::int64_t next = julianDay(date) + 1; next <= last; ++next) {
        TanakhYomiDay day = tanakhYomiDay(civilDate(next));
        if (day.reading)
            return day;
    }
    return std::nullopt;
}

} // namespace Kavmelo
