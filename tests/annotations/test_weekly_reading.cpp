// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/weekly_reading.h"
#include "civil_dates.h"
#include "common/core_strings.h"

#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

// Holds shabbatReading() to two tables of known Shabbatot, in Israel and abroad. The first table
// asks which Shabbat a date leads to and whether it has a parasha or a festival. The second asks
// which verses are read there, from the sixth aliyah to the haftarah. Qt Test runs each _data()
// slot before the test of the same name, then that test once per row. The rows travel as
// QVariants, which is why the enum and the span are declared as metatypes here.
Q_DECLARE_METATYPE(Kavmelo::ShabbatFestival)
Q_DECLARE_METATYPE(Kavmelo::VerseSpan)

namespace QTest {
// QCOMPARE prints spans through this when they differ: VerseSpan{2, 12, 29, 12, 51} becomes "2
// 12:29-12:51". The specialization has to come before the first QCOMPARE of two spans, which would
// otherwise instantiate the general template.
template<> char *toString(const Kavmelo::VerseSpan &span)
{
    // Qt Test frees the text with delete[], so it gets a copy of its own; the joined QByteArray is
    // gone once the function returns.
    return qstrdup(QByteArray::number(span.book) + ' ' + QByteArray::number(span.firstChapter) + ':'
                   + QByteArray::number(span.firstVerse) + '-' + QByteArray::number(span.lastChapter) + ':'
                   + QByteArray::number(span.lastVerse));
}
} // namespace QTest

class TestWeeklyReading : public QObject
{
    Q_OBJECT

private slots:
    void shabbatot_data();
    void shabbatot();
    void readingOfTheDay_data();
    void readingOfTheDay();
};

void TestWeeklyReading::shabbatot_data()
{
    // A row's values follow the order and the exact types of these columns, and QFETCH finds a
    // column by its name.
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<bool>("diaspora");
    QTest::addColumn<CivilDate>("shabbat");
    QTest::addColumn<int>("parasha"); // 0 on a festival
    QTest::addColumn<ShabbatFestival>("festival");
    using enum ShabbatFestival;
    QTest::newRow("a weekday: the coming Shabbat")
        << CivilDate{2027, 1, 5} << false << CivilDate{2027, 1, 9} << 14 << None;
    QTest::newRow("a Shabbat: its own") << CivilDate{2027, 1, 9} << true << CivilDate{2027, 1, 9} << 14 << None;
    // The week turns right after Shabbat: the 10th already belongs to the 16th, six days on, and
    // to parasha 15 after 14.
    QTest::newRow("Sunday: the next") << CivilDate{2027, 1, 10} << false << CivilDate{2027, 1, 16} << 15 << None;
    // The Torah has 54 weekly portions, so 60 here and 59 below are numbers for two portions read
    // together.
    QTest::newRow("read together in 5785") << CivilDate{2024, 8, 3} << false << CivilDate{2024, 8, 3} << 60 << None;
    QTest::newRow("apart in the leap year 5787")
        << CivilDate{2027, 3, 6} << false << CivilDate{2027, 3, 6} << 22 << None;
    // Shavuot's second day abroad is a Shabbat: Israel reads on.
    QTest::newRow("Israel reads Nasso") << CivilDate{2026, 5, 23} << false << CivilDate{2026, 5, 23} << 35 << None;
    // Same date as the row before, only the place differs. Abroad Nasso (35) waits a week, and the
    // gap lasts until 27 June, when Israel is at 40 and abroad 39 and 40 are read as one.
    QTest::newRow("abroad keeps Shavuot") << CivilDate{2026, 5, 23} << true << CivilDate{2026, 5, 23} << 0 << Shavuot;
    QTest::newRow("abroad catches up: Chukat with Balak")
        << CivilDate{2026, 6, 27} << true << CivilDate{2026, 6, 27} << 59 << None;
    QTest::newRow("Rosh Hashana") << CivilDate{2026, 9, 12} << false << CivilDate{2026, 9, 12} << 0 << RoshHashana;
    QTest::newRow("Yom Kippur") << CivilDate{2024, 10, 12} << true << CivilDate{2024, 10, 12} << 0 << YomKippur;
    QTest::newRow("Sukkot") << CivilDate{2026, 9, 26} << true << CivilDate{2026, 9, 26} << 0 << Sukkot;
    QTest::newRow("Shabbat of Chol haMoed Sukkot")
        << CivilDate{2024, 10, 19} << false << CivilDate{2024, 10, 19} << 0 << SukkotCholHaMoed;
    // libhdate answers Vezot Haberakhah there; it is read on Simchat Torah.
    QTest::newRow("Shemini Atzeret on a Shabbat")
        << CivilDate{2026, 10, 3} << false << CivilDate{2026, 10, 3} << 0 << SheminiAtzeret;
    // One date has two festival values: Pesach in Israel, Pesach1 abroad, where the first day is
    // followed by a second.
    QTest::newRow("Pesach in Israel") << CivilDate{2029, 3, 31} << false << CivilDate{2029, 3, 31} << 0 << Pesach;
    QTest::newRow("Pesach's first day abroad")
        << CivilDate{2029, 3, 31} << true << CivilDate{2029, 3, 31} << 0 << Pesach1;
    QTest::newRow("Shabbat of Chol haMoed Pesach")
        << CivilDate{2027, 4, 24} << true << CivilDate{2027, 4, 24} << 0 << PesachCholHaMoed;
    QTest::newRow("Pesach's seventh day") << CivilDate{2025, 4, 19} << false << CivilDate{2025, 4, 19} << 0 << Pesach7;
}

void TestWeeklyReading::shabbatot()
{
    QFETCH(CivilDate, date);
    QFETCH(bool, diaspora);
    QFETCH(CivilDate, shabbat);
    QFETCH(int, parasha);
    QFETCH(ShabbatFestival, festival);
    const ShabbatReading reading = shabbatReading(date, diaspora);
    QCOMPARE(reading.shabbat, shabbat);
    // The calendar day returned is the Shabbat's, even when a Tuesday such as 2027-01-05 was asked
    // for.
    QCOMPARE(reading.calendar.weekday, Shabbat);
    // A missing parasha counts as 0, so a festival row also requires that no parasha is given.
    QCOMPARE(reading.parasha ? reading.parasha->number : 0, parasha);
    QCOMPARE(reading.festival, festival);
    // Checks both ways: each festival in the table has a Hebrew name, and None has an empty one.
    QCOMPARE(festivalNameHe(festival).empty(), festival == ShabbatFestival::None);
}

void TestWeeklyReading::readingOfTheDay_data()
{
    QTest::addColumn<CivilDate>("shabbat");
    QTest::addColumn<bool>("diaspora");
    QTest::addColumn<QString>("special"); // Hebcal's name of the day, empty for none
    QTest::addColumn<VerseSpan>("sixth");
    QTest::addColumn<VerseSpan>("seventh");
    QTest::addColumn<VerseSpan>("eighth");
    QTest::addColumn<VerseSpan>("maftir");
    QTest::addColumn<VerseSpan>("haftarah");
    // An ordinary maftir repeats the end of the seventh aliyah: 13:14-16 out of 13:1-16.
    QTest::newRow("the parasha as it stands")
        << CivilDate{2027, 1, 16} << false << QString() << VerseSpan{2, 12, 29, 12, 51} << VerseSpan{2, 13, 1, 13, 16}
        << VerseSpan{} << VerseSpan{2, 13, 14, 13, 16} << VerseSpan{13, 46, 13, 46, 28};
    // The parasha keeps its own aliyot; only the maftir, from Numbers 28, and the haftarah give
    // way to Rosh Chodesh.
    QTest::newRow("Rosh Chodesh Shevat") << CivilDate{2027, 1, 9} << false << u"Shabbat Rosh Chodesh"_s
                                         << VerseSpan{2, 8, 19, 9, 16} << VerseSpan{2, 9, 17, 9, 35} << VerseSpan{}
                                         << VerseSpan{4, 28, 9, 28, 15} << VerseSpan{12, 66, 1, 66, 24};
    QTest::newRow("Shekalim: its maftir and haftarah")
        << CivilDate{2026, 2, 14} << false << u"Shabbat Shekalim"_s << VerseSpan{2, 23, 20, 23, 25}
        << VerseSpan{2, 23, 26, 24, 18} << VerseSpan{} << VerseSpan{2, 30, 11, 30, 16} << VerseSpan{11, 12, 1, 12, 17};
    // The sixth and seventh read as one, Rosh Chodesh's reading seventh.
    QTest::newRow("Chanukah on Rosh Chodesh")
        << CivilDate{2025, 12, 20} << true << u"Shabbat Rosh Chodesh Chanukah"_s << VerseSpan{1, 43, 16, 44, 17}
        << VerseSpan{4, 28, 9, 28, 15} << VerseSpan{} << VerseSpan{4, 7, 42, 7, 47} << VerseSpan{25, 2, 14, 4, 7};
    // Here only the haftarah is the special day's; the maftir still repeats the last three verses
    // of the seventh.
    QTest::newRow("the eve of Rosh Chodesh")
        << CivilDate{2024, 11, 30} << false << u"Shabbat Machar Chodesh"_s << VerseSpan{1, 27, 28, 28, 4}
        << VerseSpan{1, 28, 5, 28, 9} << VerseSpan{} << VerseSpan{1, 28, 7, 28, 9} << VerseSpan{8, 20, 18, 20, 42};
    QTest::newRow("Sukkot's Chol haMoed, its third day in Israel")
        << CivilDate{2024, 10, 19} << false << u"Sukkot Shabbat Chol ha-Moed"_s << VerseSpan{2, 34, 11, 34, 17}
        << VerseSpan{2, 34, 18, 34, 26} << VerseSpan{} << VerseSpan{4, 29, 20, 29, 25} << VerseSpan{14, 38, 18, 39, 16};
    // Differs from the row before in the maftir alone, which starts three verses earlier, at 29:17
    // instead of 29:20.
    QTest::newRow("the same Shabbat abroad, its second")
        << CivilDate{2024, 10, 19} << true << u"Sukkot Shabbat Chol ha-Moed"_s << VerseSpan{2, 34, 11, 34, 17}
        << VerseSpan{2, 34, 18, 34, 26} << VerseSpan{} << VerseSpan{4, 29, 17, 29, 22} << VerseSpan{14, 38, 18, 39, 16};
    // The one row with an eighth reading: Deuteronomy ends in the seventh and Genesis begins
    // again. The first table expects SheminiAtzeret for this same date and place, so the festival
    // and the special day's name are separate answers.
    QTest::newRow("Simchat Torah in Israel, Bereshit eighth")
        << CivilDate{2026, 10, 3} << false << u"Simchat Torah (on Shabbat)"_s << VerseSpan{5, 33, 27, 33, 29}
        << VerseSpan{5, 34, 1, 34, 12} << VerseSpan{1, 1, 1, 2, 3} << VerseSpan{4, 29, 35, 30, 1}
        << VerseSpan{6, 1, 1, 1, 18};
    // Abroad Simchat Torah is the next day, so this Shabbat reads from Deuteronomy 16 and has no
    // eighth; the maftir is the same as in Israel.
    QTest::newRow("Shemini Atzeret abroad")
        << CivilDate{2026, 10, 3} << true << u"Shmini Atzeret (on Shabbat)"_s << VerseSpan{5, 16, 9, 16, 12}
        << VerseSpan{5, 16, 13, 16, 17} << VerseSpan{} << VerseSpan{4, 29, 35, 30, 1} << VerseSpan{10, 8, 54, 8, 66};
}

void TestWeeklyReading::readingOfTheDay()
{
    QFETCH(CivilDate, shabbat);
    QFETCH(bool, diaspora);
    QFETCH(QString, special);
    QFETCH(VerseSpan, sixth);
    QFETCH(VerseSpan, seventh);
    QFETCH(VerseSpan, eighth);
    QFETCH(VerseSpan, maftir);
    QFETCH(VerseSpan, haftarah);
    const ShabbatReading reading = shabbatReading(shabbat, diaspora);
    // A day without a special reading gives a null string, which compares equal to an empty one.
    QCOMPARE(reading.special ? q(reading.special->key) : QString(), special);
    // Aliyot are indexed from zero, so [5] is the sixth; the first five are not compared.
    QCOMPARE(reading.aliyot[5], sixth);
    QCOMPARE(reading.aliyot[6], seventh);
    QCOMPARE(reading.aliyot[7], eighth);
    QCOMPARE(reading.maftir, maftir);
    // Compares the first span of the haftarah only.
    QCOMPARE(reading.haftarah[0], haftarah);
}

// Runs on a QCoreApplication, so the test needs no display. The moc include comes last because the
// Q_OBJECT class is defined in this source file and must be complete by then.
QTEST_GUILESS_MAIN(TestWeeklyReading)
#include "test_weekly_reading.moc"
