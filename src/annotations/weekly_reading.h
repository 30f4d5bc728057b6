// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/civil_date.h"
#include "data/hebrew_calendar.h"
#include "data/parashot.h"

#include <array>
#include <string_view>

namespace Kavmelo {

// The festival days whose reading displaces the week's parasha when they
// fall on a Shabbat, and Shemini Atzeret, on which the Torah's end is not
// read on a Shabbat: the festival's own reading is.
enum class ShabbatFestival {
    None,
    RoshHashana,
    YomKippur,
    Sukkot,
    SukkotCholHaMoed,
    SheminiAtzeret,
    Pesach,
    Pesach1, // abroad, the first of its two days
    PesachCholHaMoed,
    Pesach7,
    Pesach8, // abroad only
    Shavuot,
};

// What is read on a Shabbat: a parasha, or a festival's reading.
struct ShabbatReading
{
    CivilDate shabbat;
    CalendarDay calendar;
    const Parasha *parasha = nullptr; // null on a festival
    ShabbatFestival festival = ShabbatFestival::None;
    // The festival's reading, or the day's that gives the parasha another
    // maftir or haftarah (Rosh Chodesh, Chanukah, the four parashiyot...);
    // null where the parasha is read as it stands.
    const SpecialReading *special = nullptr;
    // As read that day: aliyot 1-7 (an eighth on Simchat Torah), the maftir
    // and the haftarot, Ashkenazi and Sephardi.
    std::array<VerseSpan, 8> aliyot{};
    VerseSpan maftir;
    Haftarah haftarah{};
    Haftarah sephardi{};
};

// The reading of the Shabbat on or after `date`, in Israel or abroad.
ShabbatReading shabbatReading(CivilDate date, bool diaspora);

// The day of a special reading in Hebrew ("שבת ראש חודש"); empty for none.
std::u16string_view specialNameHe(const SpecialReading *special);

// The festival as the Hebrew calendars name it ("שבת חול המועד סוכות") and
// in English.
std::u16string_view festivalNameHe(ShabbatFestival festival);
std::u16string_view festivalName(ShabbatFestival festival);

} // namespace Kavmelo
