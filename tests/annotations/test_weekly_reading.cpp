// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/weekly_reading.h"

#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Kavmelo::ShabbatFestival)

class TestWeeklyReading : public QObject
{
    Q_OBJECT

private slots:
    void shabbatot_data();
    void shabbatot();
};

void TestWeeklyReading::shabbatot_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("diaspora");
    QTest::addColumn<QDate>("shabbat");
    QTest::addColumn<int>("parasha"); // 0 on a festival
    QTest::addColumn<ShabbatFestival>("festival");
    using enum ShabbatFestival;
    QTest::newRow("a weekday: the coming Shabbat") << QDate(2027, 1, 5) << false << QDate(2027, 1, 9) << 14 << None;
    QTest::newRow("a Shabbat: its own") << QDate(2027, 1, 9) << true << QDate(2027, 1, 9) << 14 << None;
    QTest::newRow("Sunday: the next") << QDate(2027, 1, 10) << false << QDate(2027, 1, 16) << 15 << None;
    QTest::newRow("read together in 5785") << QDate(2024, 8, 3) << false << QDate(2024, 8, 3) << 60 << None;
    QTest::newRow("apart in the leap year 5787") << QDate(2027, 3, 6) << false << QDate(2027, 3, 6) << 22 << None;
    // Shavuot's second day abroad is a Shabbat: Israel reads on.
    QTest::newRow("Israel reads Nasso") << QDate(2026, 5, 23) << false << QDate(2026, 5, 23) << 35 << None;
    QTest::newRow("abroad keeps Shavuot") << QDate(2026, 5, 23) << true << QDate(2026, 5, 23) << 0 << Shavuot;
    QTest::newRow("abroad catches up: Chukat with Balak")
        << QDate(2026, 6, 27) << true << QDate(2026, 6, 27) << 59 << None;
    QTest::newRow("Rosh Hashana") << QDate(2026, 9, 12) << false << QDate(2026, 9, 12) << 0 << RoshHashana;
    QTest::newRow("Yom Kippur") << QDate(2024, 10, 12) << true << QDate(2024, 10, 12) << 0 << YomKippur;
    QTest::newRow("Sukkot") << QDate(2026, 9, 26) << true << QDate(2026, 9, 26) << 0 << Sukkot;
    QTest::newRow("Shabbat of Chol haMoed Sukkot")
        << QDate(2024, 10, 19) << false << QDate(2024, 10, 19) << 0 << SukkotCholHaMoed;
    // libhdate answers Vezot Haberakhah there; it is read on Simchat Torah.
    QTest::newRow("Shemini Atzeret on a Shabbat")
        << QDate(2026, 10, 3) << false << QDate(2026, 10, 3) << 0 << SheminiAtzeret;
    QTest::newRow("Pesach in Israel") << QDate(2029, 3, 31) << false << QDate(2029, 3, 31) << 0 << Pesach;
    QTest::newRow("Pesach's first day abroad") << QDate(2029, 3, 31) << true << QDate(2029, 3, 31) << 0 << Pesach1;
    QTest::newRow("Shabbat of Chol haMoed Pesach")
        << QDate(2027, 4, 24) << true << QDate(2027, 4, 24) << 0 << PesachCholHaMoed;
    QTest::newRow("Pesach's seventh day") << QDate(2025, 4, 19) << false << QDate(2025, 4, 19) << 0 << Pesach7;
}

void TestWeeklyReading::shabbatot()
{
    QFETCH(QDate, date);
    QFETCH(bool, diaspora);
    QFETCH(QDate, shabbat);
    QFETCH(int, parasha);
    QFETCH(ShabbatFestival, festival);
    const ShabbatReading reading = shabbatReading(date, diaspora);
    QCOMPARE(reading.shabbat, shabbat);
    QCOMPARE(reading.calendar.weekday, Shabbat);
    QCOMPARE(reading.parasha ? reading.parasha->number : 0, parasha);
    QCOMPARE(reading.festival, festival);
    QCOMPARE(festivalNameHe(festival).empty(), festival == ShabbatFestival::None);
}

QTEST_GUILESS_MAIN(TestWeeklyReading)
#include "test_weekly_reading.moc"
