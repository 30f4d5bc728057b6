// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/civil_date.h"

#include "text/unicode.h"

#include <cstdio>
#include <limits>

namespace Kavmelo {

namespace {

// Division and remainder that round down, as the calendar's formulas need for
// the days before the Julian period's start.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division truncates toward zero, so one is taken off when there is a remainder and the
    // signs differ: -7 / 4 gives -1, lowered to -2.
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b)
{
    // With a positive divisor the result is never negative: floorMod(-1, 7) is -1 + 7 = 6.
    return a - floorDiv(a, b) * b;
}

constexpr bool isLeap(int year)
{
    // Year -1 is 1 BCE, a leap year as 4 CE is.
    const std::int64_t y = year < 1 ? std::int64_t(year) + 1 : year;
    return floorMod(y, 4) == 0 && (floorMod(y, 100) != 0 || floorMod(y, 400) == 0);
}

constexpr int daysInMonth(int year, int month)
{
    // The month must already be 1 to 12, as it is used as an index.
    constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// The days whose years an int counts.
constexpr std::int64_t FirstJulianDay = -784350574879, LastJulianDay = 784354017364;

// A run of ASCII digits, the whole of `text`, as a number; -1 otherwise.
int asciiNumber(std::u16string_view text)
{
    // No overflow check: the caller passes at most four characters. An empty text would give 0.
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool isPunctuation(char16_t c)
{
    using enum Category;
    const Category of = category(c);
    return of == Punctuation_Connector || of == Punctuation_Dash || of == Punctuation_Open || of == Punctuation_Close
        || of == Punctuation_InitialQuote || of == Punctuation_FinalQuote || of == Punctuation_Other;
}

} // namespace

bool isValid(const CivilDate &date)
{
    // There is no year 0. The month is tested before daysInMonth indexes with it.
    return date.year != 0 && date.month >= 1 && date.month <= 12 && date.day >= 1
        && date.day <= daysInMonth(date.year, date.month);
}

std::int64_t julianDay(const CivilDate &date)
{
    if (!isValid(date))
        return std::numeric_limits<std::int64_t>::min();
    // The years before 1 CE counted on from 0, as the formula reckons them.
    const std::int64_t year = date.year < 0 ? std::int64_t(date.year) + 1 : date.year;
    // The year is reckoned from March, so January and February count as months 10 and 11 of the
    // year before and a leap day falls at its end.
    const int a = date.month < 3 ? 1 : 0;
    const std::int64_t y = year + 4800 - a;
    const int m = date.month + 12 * a - 3;
    // For 1 January 2000, y is 6799 and m is 10: 1 + 306 - 32045 + 2481635 + 1699 - 67 + 16 =
    // 2451545.
    return date.day + floorDiv(153 * m + 2, 5) - 32045 + 365 * y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
}

CivilDate civilDate(std::int64_t julianDay)
{
    // Keeps the year within an int; it also catches the minimum that julianDay returns for an
    // invalid date.
    if (julianDay < FirstJulianDay || julianDay > LastJulianDay)
        return {};
    // Undoes julianDay by peeling off centuries (b), years (d) and March-based months (m). Day
    // 2451545 gives b = 67, d = 99, e = 306 and m = 10, hence 1 January 2000.
    const std::int64_t a = julianDay + 32044;
    const std::int64_t b = floorDiv(4 * a + 3, 146097);
    const std::int64_t c = a - floorDiv(146097 * b, 4);
    const std::int64_t d = floorDiv(4 * c + 3, 1461);
    const std::int64_t e = c - floorDiv(1461 * d, 4);
    const std::int64_t m = floorDiv(5 * e + 2, 153);
    const std::int64_t y = 100 * b + d - 4800 + floorDiv(m, 10);
    // A reckoned year of 0 or less moves down by one, as year 0 is written -1.
    return {int(y > 0 ? y : y - 1), int(m + 3 - 12 * floorDiv(m, 10)), int(e - floorDiv(153 * m + 2, 5) + 1)};
}

int weekday(std::int64_t julianDay)
{
    // 1 is Monday and 7 Sunday: 2451545 leaves 5, so 1 January 2000 is 6, Saturday.
    return int(floorMod(julianDay, 7)) + 1;
}

std::u16string isoText(const CivilDate &date)
{
    if (!isValid(date) || date.year < 1 || date.year > 9999)
        return {};
    // Ten characters and the terminating null, which the returned text leaves out; the year limits
    // above keep it to four digits.
    char text[11];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return {text, text + 10};
}

std::optional<CivilDate> fromIsoText(std::u16string_view text)
{
    // The length is tested before the indexing. Any punctuation separates, so 2024/05/01 is read
    // too; text after the day is ignored unless it starts with a digit.
    if (text.size() < 10 || !isPunctuation(text[4]) || !isPunctuation(text[7])
        || (text.size() > 10 && isDigit(text[10])))
        return std::nullopt;
    const CivilDate date{asciiNumber(text.substr(0, 4)), asciiNumber(text.substr(5, 2)),
                         asciiNumber(text.substr(8, 2))};
    // A part that is not all digits came back as -1 and is refused here.
    if (date.year < 1 || !isValid(date))
        return std::nullopt;
    return date;
}

CivilDate nextDay(const CivilDate &date)
{
    // An invalid date, or the last countable day, gives a default CivilDate.
    return civilDate(julianDay(date) + 1);
}

} // namespace Kavmelo
