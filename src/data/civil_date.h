// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavmelo {

// A day of the civil calendar: the proleptic Gregorian calendar, its years
// counted with no year 0 (1 BCE is year -1). Days are reckoned by Julian day
// number, the count that the Hebrew calendar's days are numbered by too.
struct CivilDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const CivilDate &, const CivilDate &) = default;
    // Ordered as the calendar goes. Written out, not a defaulted <=>: Qt 6.4's
    // moc cannot read <compare> in a header that a window's source includes.
    friend bool operator<(const CivilDate &a, const CivilDate &b) { return order(a) < order(b); }
    friend bool operator>(const CivilDate &a, const CivilDate &b) { return order(b) < order(a); }
    friend bool operator<=(const CivilDate &a, const CivilDate &b) { return !(order(b) < order(a)); }
    friend bool operator>=(const CivilDate &a, const CivilDate &b) { return !(order(a) < order(b)); }

private:
    static constexpr std::int64_t order(const CivilDate &date)
    {
        return (std::int64_t(date.year) * 13 + date.month) * 32 + date.day;
    }
};

// The Julian day of `date`, a day whose daytime it numbers; for a date that
// is not valid, the least std::int64_t.
std::int64_t julianDay(const CivilDate &date);
// The civil date of Julian day `julianDay`; all 0 outside the years that an
// int counts.
CivilDate civilDate(std::int64_t julianDay);
// Whether `date` is a day of the calendar: no year 0, no 30 February.
bool isValid(const CivilDate &date);
// The day after `date`: a range of days is walked so.
CivilDate nextDay(const CivilDate &date);
// The weekday of `julianDay`, from 1, Monday, to 7, Sunday.
int weekday(std::int64_t julianDay);

// "2027-01-03": the year in four digits and the month and day in two; empty
// for a date that is not valid or a year past 9999 or before 1.
std::u16string isoText(const CivilDate &date);
// A date written so: four digits of a year from 1 to 9999, two of the month
// and two of the day, any punctuation mark between them, at the start of
// `text`, and after them nothing or anything but a digit. Nothing for another
// text or a day that is not valid.
std::optional<CivilDate> fromIsoText(std::u16string_view text);

} // namespace Kavmelo
