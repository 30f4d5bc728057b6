// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/hebrew_date_text.h"

#include "data/hebrew_numerals.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

constexpr char16_t Geresh = u'\u05F3', Gershayim = u'\u05F4';

QString monthName(int month)
{
    static const QString names[] = {
        u"תשרי"_s, u"חשוון"_s, u"כסלו"_s, u"טבת"_s, u"שבט"_s,  u"אדר"_s,    u"ניסן"_s,
        u"אייר"_s, u"סיוון"_s, u"תמוז"_s, u"אב"_s,  u"אלול"_s, u"אדר א׳"_s, u"אדר ב׳"_s,
    };
    return month >= 1 && month <= AdarII ? names[month - 1] : QString();
}

} // namespace

QString gershayimNumeral(int n)
{
    // Hundreds past four hundred are written with tav first: 700 is "תש".
    static constexpr QStringView hundreds[] = {u"", u"ק", u"ר", u"ש", u"ת", u"תק", u"תר", u"תש", u"תת", u"תתק"};
    if (n < 1 || n > 999)
        return {};
    QString letters = hundreds[n / 100].toString() + HebNumerals(n % 100).Text;
    if (letters.size() == 1)
        return letters + Geresh;
    return letters.insert(letters.size() - 1, Gershayim);
}

QString hebrewDateText(const HebrewDate &date)
{
    // The five thousands of the present millennium go without saying; a
    // round thousand is its letter alone.
    const int thousands = date.year / 1000;
    const QString year = thousands >= 6 || date.year % 1000 == 0
        ? gershayimNumeral(thousands) + gershayimNumeral(date.year % 1000)
        : gershayimNumeral(date.year % 1000);
    return gershayimNumeral(date.day) + u' ' + monthName(date.month) + u' ' + year;
}

namespace {

// The names of the days without a reading, in Hebrew for the window and in
// English for the command line, in the order of the calendar's list.
struct HolidayNames
{
    QStringView hebrew;
    QStringView english;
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

QString hebrewHolidayName(Holiday holiday)
{
    return Holidays[std::size_t(holiday)].hebrew.toString();
}

QString englishHolidayName(const CalendarDay &day)
{
    const QString name = Holidays[std::size_t(day.holiday)].english.toString();
    // The fast of 9 Av that falls on Shabbat is kept on the 10th.
    return day.holiday == Holiday::TishaBAv && day.hebrew.day == 10 ? name + u", postponed"_s : name;
}

} // namespace Kavmelo
