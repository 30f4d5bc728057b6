// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/hebrew_date_text.h"

#include "data/hebrew_numerals.h"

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
    return gershayimNumeral(date.day) + u' ' + monthName(date.month) + u' ' + gershayimNumeral(date.year % 1000);
}

QString hebrewHolidayName(Holiday holiday)
{
    switch (holiday) {
    case Holiday::RoshHashana1:
    case Holiday::RoshHashana2:
        return u"ראש השנה"_s;
    case Holiday::YomKippur:
        return u"יום הכיפורים"_s;
    case Holiday::Sukkot:
        return u"סוכות"_s;
    case Holiday::SheminiAtzeret:
        return u"שמיני עצרת"_s;
    case Holiday::Pesach:
        return u"פסח"_s;
    case Holiday::Pesach7:
        return u"שביעי של פסח"_s;
    case Holiday::Shavuot:
        return u"שבועות"_s;
    case Holiday::Purim:
        return u"פורים"_s;
    case Holiday::YomHaAtzmaut:
        return u"יום העצמאות"_s;
    case Holiday::TishaBAv:
        return u"תשעה באב"_s;
    case Holiday::None:
        break;
    }
    return {};
}

} // namespace Kavmelo
