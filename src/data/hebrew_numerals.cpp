// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/hebrew_numerals.h"

using namespace Qt::StringLiterals;

namespace {

HebNumeral Table[MaxHebNumeral + 1];
const HebNumeral NoNumeral;

QString numeralText(int n)
{
    // Index 0 is never read: a digit 0 is written as no letter.
    static constexpr QStringView Tens = u"-יכלמנסעפצ";
    static constexpr QStringView Units = u"-אבגדהוזחט";
    QString text;
    if (n >= 100) {
        text += u'ק';
        n -= 100;
    }
    // Fifteen and sixteen are written nine and six, nine and seven, so that
    // no numeral spells a divine name.
    if (n == 15)
        return text + u"טו"_s;
    if (n == 16)
        return text + u"טז"_s;
    if (n / 10)
        text += Tens[n / 10];
    if (n % 10)
        text += Units[n % 10];
    return text;
}

// Reading the numerals before InitTables is a programmer's error, not text
// that is no numeral.
bool filled()
{
    return !Table[1].Text.isEmpty();
}

} // namespace

const HebNumeral &HebNumerals(int n)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the numerals are read before InitTables filled them");
    return n >= 1 && n <= MaxHebNumeral ? Table[n] : NoNumeral;
}

bool ParseHebNumeral(const QString &text, qint16 &value)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the numerals are read before InitTables filled them");
    if (text.isEmpty())
        return false;
    // The last letter rules out most numerals before a whole comparison.
    const QChar last = text.back();
    for (int n = 1; n <= MaxHebNumeral; ++n) {
        const QString &numeral = Table[n].Text;
        if (numeral.size() == text.size() && numeral.back() == last && text == numeral) {
            value = Table[n].Value;
            return true;
        }
    }
    return false;
}

void FillHebNumerals()
{
    for (int n = 1; n <= MaxHebNumeral; ++n)
        Table[n].Value = qint16(n);
    for (int n = 1; n <= MaxHebNumeral; ++n)
        Table[n].Text = numeralText(n);
}
