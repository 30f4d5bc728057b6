// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/hebrew_date_text.h"

#include "data/hebrew_numerals.h"

#include <iterator>
#include <string>
#include <string_view>

namespace Kavmelo {

namespace {

constexpr char16_t Geresh = u'\u05F3', Gershayim = u'\u05F4';

std::u16string_view monthName(int month)
{
    static constexpr std::u16string_view names[] = {
        u"תשרי", u"חשוון", u"כסלו", u"טבת", u"שבט",  u"אדר",    u"ניסן",
        u"אייר", u"סיוון", u"תמוז", u"אב",  u"אלול", u"אדר א׳", u"אדר ב׳",
    };
    return month >= 1 && month <= AdarII ? names[month - 1] : std::u16string_view();
}

} // namespace

std::u16string gershayimNumeral(int n)
{
    // Hundreds past four hundred are written with tav first: 700 is "תש".
    static constexpr std::u16string_view hundreds[] = {u"", u"ק", u"ר", u"ש", u"ת", u"תק", u"תר", u"תש", u"תת", u"תתק"};
    if (n < 1 || n > 999)
        return {};
    std::u16string letters = std::u16string(hundreds[n / 100]) + HebNumerals(n % 100).Text;
    if (letters.size() == 1)
        return letters + Geresh;
    return letters.insert(letters.size() - 1, 1, Gershayim);
}

std::u16string hebrewDateText(const HebrewDate &date)
{
    // The five thousands of the present millennium go without saying; a
    // round thousand is its letter alone.
    const int thousands = date.year / 1000;
    const std::u16string year = thousands >= 6 || date.year % 1000 == 0
        ? gershayimNumeral(thousands) + gershayimNumeral(date.year % 1000)
        : gershayimNumeral(date.year % 1000);
    std::u16string text = gershayimNumeral(date.day) + u' ';
    text += monthName(date.month);
    text += u' ';
    return text + year;
}

namespace {

// The names of the days without a reading, in Hebrew for the window and in
// English for the command line, in the order of the calendar's list.
struct HolidayNames
{
    std::u16string_view hebrew;
    std::u16string_view english;
};

constexpr HolidayNames Holidays[] = {
    {}, // no holiday
    {u"ראש השנה", u"Rosh Hashana"},
    {u"ראש השנה", u"Rosh Hashana"},
    {u"יום הכיפורים", u"Yom Kippur"},
    {u"סוכות", u"Sukkot"},
    {u"שמיני עצרת", u"Shemini Atzeret"},
    {u"פסח", u"Pesach"},
    {u"שביעי של פסח", u"the seventh day of Pesach"},
    {u"שבועות", u"Shavuot"},
    {u"פורים", u"Purim"},
    {u"יום העצמאות", u"Yom HaAtzma'ut"},
    {u"תשעה באב", u"Tish'a B'Av"},
};
static_assert(std::size(Holidays) == std::size_t(Holiday::TishaBAv) + 1);

} // namespace

std::u16string hebrewHolidayName(Holiday holiday)
{
    return std::u16string(Holidays[std::size_t(holiday)].hebrew);
}

bool isPostponedTishaBAv(const CalendarDay &day)
{
    // The fast of 9 Av that falls on Shabbat is kept on the 10th.
    return day.holiday == Holiday::TishaBAv && day.hebrew.day == 10;
}

std::u16string englishHolidayName(const CalendarDay &day)
{
    std::u16string name(Holidays[std::size_t(day.holiday)].english);
    return isPostponedTishaBAv(day) ? name + u", postponed" : name;
}

} // namespace Kavmelo
