// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/weekly_reading.h"

namespace Kavmelo {

namespace {

constexpr int Tishrei = 1, Nisan = 7, Sivan = 9;

// The festival kept on a Shabbat of Hebrew date `date`. Abroad the first day
// of Sukkot and of Pesach, the last of Pesach and Shavuot are kept two days;
// the first of Pesach's falls on a Shabbat, its second never does.
ShabbatFestival festivalOn(const HebrewDate &date, bool diaspora)
{
    const int day = date.day;
    const int extra = diaspora ? 1 : 0;
    switch (date.month) {
    case Tishrei:
        if (day <= 2)
            return ShabbatFestival::RoshHashana;
        if (day == 10)
            return ShabbatFestival::YomKippur;
        if (day >= 15 && day <= 15 + extra)
            return ShabbatFestival::Sukkot;
        if (day > 15 + extra && day <= 21)
            return ShabbatFestival::SukkotCholHaMoed;
        if (day == 22)
            return ShabbatFestival::SheminiAtzeret;
        return ShabbatFestival::None;
    case Nisan:
        if (day == 15)
            return diaspora ? ShabbatFestival::Pesach1 : ShabbatFestival::Pesach;
        if (day > 15 && day <= 20)
            return ShabbatFestival::PesachCholHaMoed;
        if (day == 21)
            return ShabbatFestival::Pesach7;
        if (day == 22 && diaspora)
            return ShabbatFestival::Pesach8;
        return ShabbatFestival::None;
    case Sivan:
        return day >= 6 && day <= 6 + extra ? ShabbatFestival::Shavuot : ShabbatFestival::None;
    default:
        return ShabbatFestival::None;
    }
}

struct FestivalNames
{
    std::u16string_view hebrew;
    std::u16string_view english;
};

constexpr FestivalNames Names[] = {
    {u"", u""},
    {u"ראש השנה", u"Rosh Hashana"},
    {u"יום כיפור", u"Yom Kippur"},
    {u"סוכות", u"Sukkot"},
    {u"שבת חול המועד סוכות", u"Sukkot Shabbat Chol ha-Moed"},
    {u"שמיני עצרת", u"Shmini Atzeret"},
    {u"פסח", u"Pesach"},
    {u"פסח", u"Pesach I"},
    {u"שבת חול המועד פסח", u"Pesach Shabbat Chol ha-Moed"},
    {u"שביעי של פסח", u"Pesach VII"},
    {u"אחרון של פסח", u"Pesach VIII"},
    {u"שבועות", u"Shavuot"},
};

} // namespace

ShabbatReading shabbatReading(QDate date, bool diaspora)
{
    const QDate shabbat = date.addDays((6 - date.dayOfWeek() + 7) % 7);
    const qint64 day = shabbat.toJulianDay();
    ShabbatReading reading{shabbat, calendarDay(day), nullptr, ShabbatFestival::None};
    reading.festival = festivalOn(reading.calendar.hebrew, diaspora);
    if (reading.festival == ShabbatFestival::None)
        reading.parasha = parashaNumbered(weeklyParashaNumber(day, diaspora));
    Q_ASSERT(reading.parasha || reading.festival != ShabbatFestival::None);
    return reading;
}

std::u16string_view festivalNameHe(ShabbatFestival festival)
{
    return Names[int(festival)].hebrew;
}

std::u16string_view festivalName(ShabbatFestival festival)
{
    return Names[int(festival)].english;
}

} // namespace Kavmelo
