// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/weekly_reading.h"

#include <cassert>
#include <cstdint>
#include <string>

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

// The names of the festivals' readings on a Shabbat. In Israel Shemini
// Atzeret is Simchat Torah.
std::u16string_view festivalReadingKey(ShabbatFestival festival, bool diaspora)
{
    switch (festival) {
    case ShabbatFestival::None:
        break;
    case ShabbatFestival::RoshHashana:
        return u"Rosh Hashana I (on Shabbat)";
    case ShabbatFestival::YomKippur:
        return u"Yom Kippur (on Shabbat)";
    case ShabbatFestival::Sukkot:
        return u"Sukkot I (on Shabbat)";
    case ShabbatFestival::SukkotCholHaMoed:
        return u"Sukkot Shabbat Chol ha-Moed";
    case ShabbatFestival::SheminiAtzeret:
        return diaspora ? u"Shmini Atzeret (on Shabbat)" : u"Simchat Torah (on Shabbat)";
    case ShabbatFestival::Pesach:
    case ShabbatFestival::Pesach1:
        return u"Pesach I (on Shabbat)";
    case ShabbatFestival::PesachCholHaMoed:
        return u"Pesach Shabbat Chol ha-Moed";
    case ShabbatFestival::Pesach7:
        return u"Pesach VII (on Shabbat)";
    case ShabbatFestival::Pesach8:
        return u"Pesach VIII (on Shabbat)";
    case ShabbatFestival::Shavuot:
        return u"Shavuot II (on Shabbat)";
    }
    return {};
}

// The Shabbat on or before Julian day `day`.
std::int64_t shabbatOnOrBefore(std::int64_t day)
{
    // Julian day 0 was a Monday: (day + 1) % 7 counts from Sunday.
    return day - (day + 1 + 1) % 7;
}

constexpr int Kislev = 3, Tevet = 4, Av = 11;

// The day that gives a parasha's Shabbat a reading of its own, as Hebcal
// names it: first the Shabbatot of the year (Shuva, the four parashiyot,
// HaGadol, Chanukah), then Rosh Chodesh and the days whose haftarah follows
// from the parasha and the date, then the eve of Rosh Chodesh.
std::u16string specialKey(const ShabbatReading &reading)
{
    const HebrewDate &date = reading.calendar.hebrew;
    const std::int64_t day = julianDay(reading.shabbat);
    const std::int64_t pesach = julianDayOf({15, Nisan, date.year});
    const bool roshChodesh = date.day == 30 || date.day == 1;
    const std::u16string name(reading.parasha->name);
    const auto onRoshChodesh = [&](const std::u16string &key) {
        return roshChodesh ? key + u" (on Rosh Chodesh)" : key;
    };
    if (date.month == Tishrei && date.day <= 9)
        return u"Shabbat Shuva (with " + name + u")";
    if (day == shabbatOnOrBefore(pesach - 43))
        return onRoshChodesh(u"Shabbat Shekalim");
    if (day == shabbatOnOrBefore(pesach - 30))
        return u"Shabbat Zachor";
    const std::int64_t haChodesh = shabbatOnOrBefore(pesach - 14);
    if (day == haChodesh - 7)
        return u"Shabbat Parah";
    if (day == haChodesh)
        return onRoshChodesh(u"Shabbat HaChodesh");
    if (day == shabbatOnOrBefore(pesach - 1))
        return u"Shabbat HaGadol";
    const std::int64_t chanukahDay = day - julianDayOf({25, Kislev, date.year}) + 1;
    if (chanukahDay >= 1 && chanukahDay <= 8 && (date.month == Kislev || date.month == Tevet))
        return roshChodesh ? u"Shabbat Rosh Chodesh Chanukah"
                           : u"Chanukah Day " + std::u16string(1, char16_t(u'0' + chanukahDay)) + u" (on Shabbat)";
    // Pinchas is read in Tammuz, after the 17th in some years.
    if (name == u"Pinchas" && date.day > 17)
        return u"Pinchas occurring after 17 Tammuz";
    if (roshChodesh)
        return name == u"Masei" || name == u"Matot-Masei" ? u"Masei on Shabbat Rosh Chodesh" : u"Shabbat Rosh Chodesh";
    // Re'eh's Rosh Chodesh was the third of the seven of consolation, read
    // with Ki Teitzei's.
    if (name == u"Ki Teitzei" && date.day == 14)
        return u"Ki Teitzei with 3rd Haftarah of Consolation";
    // Kedoshim read apart after a Shabbat whose own haftarah displaced
    // Achrei Mot's.
    if (name == u"Kedoshim" && (date.day == 26 || date.day == 28 || date.day == 6))
        return u"Kedoshim following Special Shabbat";
    // Before Rosh Chodesh, but in Av: Re'eh keeps its consolation.
    const int tomorrow = calendarDay(day + 1).hebrew.day;
    if (date.month != Av && (tomorrow == 30 || tomorrow == 1))
        return u"Shabbat Machar Chodesh";
    return {};
}

// The parasha's reading, and over it what the day reads of its own.
void readThatDay(ShabbatReading &reading, bool diaspora)
{
    if (reading.parasha) {
        std::copy(reading.parasha->aliyot.begin(), reading.parasha->aliyot.end(), reading.aliyot.begin());
        reading.maftir = reading.parasha->maftir;
        reading.haftarah = reading.parasha->haftarot[0];
        reading.sephardi = sephardiHaftarah(reading.parasha->haftarot);
        reading.special = specialReading(specialKey(reading));
    } else {
        reading.special = specialReading(festivalReadingKey(reading.festival, diaspora));
    }
    const SpecialReading *special = reading.special;
    if (!special)
        return;
    if (special->aliyot[0].empty() && !special->aliyot[6].empty()) {
        reading.aliyot[5].lastChapter = reading.aliyot[6].lastChapter;
        reading.aliyot[5].lastVerse = reading.aliyot[6].lastVerse;
    }
    for (std::size_t i = 0; i < special->aliyot.size(); ++i) {
        if (!special->aliyot[i].empty())
            reading.aliyot[i] = special->aliyot[i];
    }
    // Sukkot's Shabbat of Chol haMoed reads the maftir of its day: the days
    // are counted from 16 Tishrei, abroad from 17.
    std::size_t maftir = 0;
    if (reading.festival == ShabbatFestival::SukkotCholHaMoed)
        maftir = std::size_t(reading.calendar.hebrew.day - (diaspora ? 17 : 16));
    if (!special->maftir[maftir].empty())
        reading.maftir = special->maftir[maftir];
    if (!special->haftarot[0][0].empty()) {
        reading.haftarah = special->haftarot[0];
        reading.sephardi = sephardiHaftarah(special->haftarot);
    }
}

struct SpecialName
{
    std::u16string_view key;
    std::u16string_view hebrew;
};

constexpr SpecialName SpecialNames[] = {
    {u"Shabbat Shekalim", u"שבת שקלים"},
    {u"Shabbat Shekalim (on Rosh Chodesh)", u"שבת שקלים וראש חודש"},
    {u"Shabbat Zachor", u"שבת זכור"},
    {u"Shabbat Parah", u"שבת פרה"},
    {u"Shabbat HaChodesh", u"שבת החודש"},
    {u"Shabbat HaChodesh (on Rosh Chodesh)", u"שבת החודש וראש חודש"},
    {u"Shabbat HaGadol", u"שבת הגדול"},
    {u"Shabbat Shuva (with Vayeilech)", u"שבת שובה"},
    {u"Shabbat Shuva (with Ha'azinu)", u"שבת שובה"},
    {u"Shabbat Rosh Chodesh", u"שבת ראש חודש"},
    {u"Shabbat Machar Chodesh", u"שבת מחר חודש"},
    {u"Shabbat Rosh Chodesh Chanukah", u"שבת חנוכה וראש חודש"},
    {u"Pinchas occurring after 17 Tammuz", u"פנחס אחרי י״ז בתמוז"},
    {u"Kedoshim following Special Shabbat", u"קדושים אחרי שבת מיוחדת"},
    {u"Masei on Shabbat Rosh Chodesh", u"שבת ראש חודש"},
    {u"Ki Teitzei with 3rd Haftarah of Consolation", u"כי תצא עם ההפטרה השלישית של נחמה"},
};

} // namespace

ShabbatReading shabbatReading(CivilDate date, bool diaspora)
{
    const std::int64_t typed = julianDay(date);
    const std::int64_t day = typed + (6 - weekday(typed) + 7) % 7;
    const CivilDate shabbat = civilDate(day);
    ShabbatReading reading;
    reading.shabbat = shabbat;
    reading.calendar = calendarDay(day);
    reading.festival = festivalOn(reading.calendar.hebrew, diaspora);
    if (reading.festival == ShabbatFestival::None)
        reading.parasha = parashaNumbered(weeklyParashaNumber(day, diaspora));
    assert(reading.parasha || reading.festival != ShabbatFestival::None);
    readThatDay(reading, diaspora);
    return reading;
}

std::u16string_view specialNameHe(const SpecialReading *special)
{
    if (!special)
        return {};
    for (const SpecialName &name : SpecialNames) {
        if (name.key == special->key)
            return name.hebrew;
    }
    // Chanukah's Shabbat, of its day, and the festivals: named by the
    // festival.
    return special->key.starts_with(u"Chanukah") ? u"שבת חנוכה" : u"";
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
