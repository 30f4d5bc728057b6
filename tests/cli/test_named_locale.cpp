// SPDX-License-Identifier: GPL-3.0-or-later
// The command line reads the numbers of a named locale through ICU's data,
// and must read them as the windows read them there, through Qt's.
#include "cli/named_locale.h"
#include "common/core_strings.h"

#include <QLocale>
#include <QTest>

#include <cstring>
#include <unicode/uloc.h>
#include <unicode/unumsys.h>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// The locales of the tests and the fuzz targets, and every locale whose own
// digits are not ASCII, as ICU lists them; those that Qt does not know have
// no reading of today's to hold a new one to.
QStringList localesToCompare()
{
    QStringList locales{u"C"_s, u"en_US"_s, u"de_DE"_s, u"he_IL"_s, u"ar_EG"_s};
    for (int32_t i = 0; i < uloc_countAvailable(); ++i) {
        const char *name = uloc_getAvailable(i);
        UErrorCode status = U_ZERO_ERROR;
        UNumberingSystem *digits = unumsys_open(name, &status);
        if (U_FAILURE(status))
            continue;
        if (std::strcmp(unumsys_getName(digits), "latn") != 0 && !unumsys_isAlgorithmic(digits)
            && QLocale(QString::fromLatin1(name)).language() != QLocale::C)
            locales += QString::fromLatin1(name);
        unumsys_close(digits);
    }
    return locales;
}

// Texts of numbers and of what is nearly one: digits of many scripts, the
// group and decimal separators of many locales and blanks in their place,
// signs, exponents, "inf" and "nan".
constexpr std::u16string_view Texts[] = {
    // Digits, blanks, separators.
    u"1", u"27", u"007", u" 5 ", u"\t5\n", u"\u00A05\u2003", u"1.5", u"1,5", u"2.5", u".5", u"5.", u"1.000", u"1,000",
    u"10,000", u"1,0000", u"1234,567", u"1234.567", u"1,00,000", u"12,34,567", u"1,000,000", u"1,000.5", u"1.000,5",
    u"1.000.000", u",5", u"5,", u"1,,000", u"1 000", u"1\u00A0000", u"1\u202F000", u"1'000", u"1\u2019000",
    // Signs, exponents, words.
    u"-5", u"+5", u"\u22125", u"--5", u"5-", u"- 5", u"1e3", u"1E3", u"1e+3", u"1e-3", u"1e", u"e3", u"1,000e3",
    u"1.5e3", u"1e3.5", u"1e400", u"1e-400", u"inf", u"-inf", u"INF", u"nan", u"-nan", u"0x10",
    // Other scripts and signs.
    u"\u0661\u0662", u"\u0661\u066B\u0665", u"\u0661\u066C\u0660\u0660\u0660", u"\u06F1\u06F2", u"\u06F1\u066B\u06F5",
    u"\u0967\u0968", u"\u09E7\u09E8", u"\u0F21\u0F22", u"\u1041\u1042", u"\u1C51\u1C52", u"\U0001E951\U0001E952",
    u"\U00011137\U00011138", u"\uFF11\uFF12", u"1\u0662", u"\u0661e\u0663", u"\u061C-\u0665", u"\u200E-\u200E5",
    u"\u200F5", u"5%", u"5\u066A", u"\u00D710^3", u"1\u00D710^3", u"\u05D0", u"", u" ", u".", u","};

// The texts, and the locale's own writing of a few numbers.
QStringList textsIn(const QLocale &locale)
{
    QStringList texts;
    for (const std::u16string_view text : Texts)
        texts += q(text);
    for (const double number : {1234567.25, -12.0, 0.5, 1e5})
        texts += {locale.toString(number, 'f', 2), locale.toString(number, 'e', 3), locale.toString(number, 'g', 8)};
    texts += {locale.negativeSign() + locale.toString(5), locale.positiveSign() + locale.toString(5),
              locale.toString(1) + locale.exponential() + locale.toString(3)};
    return texts;
}

} // namespace

class NamedLocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAsTheWindowReads_data();
    void readsAsTheWindowReads();
    void unknownNames();
};

void NamedLocaleTest::readsAsTheWindowReads_data()
{
    QTest::addColumn<QString>("locale");
    const QStringList locales = localesToCompare();
    QVERIFY(locales.size() > 60);
    for (const QString &locale : locales)
        QTest::newRow(qPrintable(locale)) << locale;
    QTest::newRow("a name with a hyphen") << u"de-DE"_s;
    QTest::newRow("a name with the C library's charset") << u"ar_EG.UTF-8"_s;
    QTest::newRow("a language alone") << u"fa"_s;
}

// Every text reads as Qt's locale of the same name reads it: a number, the
// same one, or none.
void NamedLocaleTest::readsAsTheWindowReads()
{
    QFETCH(QString, locale);
    const std::shared_ptr<const NumberReading> reading = namedLocaleReading(locale.toStdString());
    QVERIFY(reading);
    const QLocale window(locale);
    for (const QString &text : textsIn(window)) {
        bool ok = false;
        const double expected = window.toDouble(text, &ok);
        const std::optional<double> read = reading->toDouble(u(text));
        QVERIFY2(read.has_value() == ok, qPrintable(text));
        if (ok && !qIsNaN(expected))
            QVERIFY2(*read == expected, qPrintable(text));
    }
}

void NamedLocaleTest::unknownNames()
{
    for (const char *name : {"xx_YY", "", "english", "de DE", "dconvoEtr_xx"})
        QVERIFY2(!namedLocaleReading(name), name);
    for (const char *name : {"C", "POSIX", "C.UTF-8", "C.utf8"})
        QCOMPARE(namedLocaleReading(name).get(), &cNumberReading());
}

QTEST_GUILESS_MAIN(NamedLocaleTest)
#include "test_named_locale.moc"
