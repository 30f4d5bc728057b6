// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/hebrew_date_text.h"
#include "annotations/tanakh_yomi.h"
#include "civil_dates.h"
#include "common/core_strings.h"
#include "data/verse_counts.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Kavmelo::Holiday)

namespace {

// The festival days of Rosh Hashana 5786 to Shemini Atzeret 5788 and the
// moved days of other years, as Debian's `hebcal -i` lists them.
struct HolidayDate
{
    CivilDate date;
    Holiday holiday;
};
const HolidayDate HolidayDates[] = {
    {{2025, 9, 23}, Holiday::RoshHashana1},    {{2025, 9, 24}, Holiday::RoshHashana2},
    {{2025, 10, 2}, Holiday::YomKippur},       {{2025, 10, 7}, Holiday::Sukkot},
    {{2025, 10, 14}, Holiday::SheminiAtzeret}, {{2026, 3, 3}, Holiday::Purim},
    {{2026, 4, 2}, Holiday::Pesach},           {{2026, 4, 8}, Holiday::Pesach7},
    {{2026, 4, 22}, Holiday::YomHaAtzmaut},    {{2026, 5, 22}, Holiday::Shavuot},
    {{2026, 7, 23}, Holiday::TishaBAv},        {{2026, 9, 12}, Holiday::RoshHashana1},
    {{2026, 9, 13}, Holiday::RoshHashana2},    {{2026, 9, 21}, Holiday::YomKippur},
    {{2026, 9, 26}, Holiday::Sukkot},          {{2026, 10, 3}, Holiday::SheminiAtzeret},
    {{2027, 3, 23}, Holiday::Purim},           {{2027, 4, 22}, Holiday::Pesach},
    {{2027, 4, 28}, Holiday::Pesach7},         {{2027, 5, 12}, Holiday::YomHaAtzmaut},
    {{2027, 6, 11}, Holiday::Shavuot},         {{2027, 8, 12}, Holiday::TishaBAv},
    {{2027, 10, 2}, Holiday::RoshHashana1},    {{2027, 10, 3}, Holiday::RoshHashana2},
    {{2027, 10, 11}, Holiday::YomKippur},      {{2027, 10, 16}, Holiday::Sukkot},
    {{2027, 10, 23}, Holiday::SheminiAtzeret},
};
constexpr CivilDate HolidayTableStart{2025, 9, 1}, HolidayTableEnd{2027, 10, 31};

} // namespace

class TestTanakhYomi : public QObject
{
    Q_OBJECT

private slots:
    void holidaysOfTwoYears();
    void movedHolidays_data();
    void movedHolidays();
    void edgeDays_data();
    void edgeDays();
    void hebrewDates_data();
    void hebrewDates();
    void holidayNames_data();
    void holidayNames();
    void everyHebrewYearReadsBack();
    void todayIsTheLocalCivilDate_data();
    void todayIsTheLocalCivilDate();
    void nextReadingDay();
};

// Every day of two years: a festival exactly where hebcal has one, so that
// neither the diaspora's second days nor Shushan Purim stop the cycle.
void TestTanakhYomi::holidaysOfTwoYears()
{
    for (std::int64_t day = julianDay(HolidayTableStart); day <= julianDay(HolidayTableEnd); ++day) {
        Holiday expected = Holiday::None;
        for (const HolidayDate &listed : HolidayDates) {
            if (julianDay(listed.date) == day)
                expected = listed.holiday;
        }
        QCOMPARE(calendarDay(day).holiday, expected);
    }
}

void TestTanakhYomi::movedHolidays_data()
{
    QTest::addColumn<CivilDate>("kept");
    QTest::addColumn<CivilDate>("notKept");
    QTest::addColumn<Holiday>("holiday");
    // Yom HaAtzma'ut: 5 Iyar on a Monday goes to Tuesday, on a Friday or
    // Shabbat to Thursday; Tish'a B'Av on Shabbat to Sunday.
    QTest::newRow("Yom HaAtzma'ut later, 5764")
        << CivilDate{2004, 4, 27} << CivilDate{2004, 4, 26} << Holiday::YomHaAtzmaut;
    QTest::newRow("Yom HaAtzma'ut from Shabbat, 5765")
        << CivilDate{2005, 5, 12} << CivilDate{2005, 5, 14} << Holiday::YomHaAtzmaut;
    QTest::newRow("Yom HaAtzma'ut from Friday, 5782")
        << CivilDate{2022, 5, 5} << CivilDate{2022, 5, 6} << Holiday::YomHaAtzmaut;
    QTest::newRow("Tish'a B'Av postponed, 5782") << CivilDate{2022, 8, 7} << CivilDate{2022, 8, 6} << Holiday::TishaBAv;
    QTest::newRow("Tish'a B'Av postponed, 5775")
        << CivilDate{2015, 7, 26} << CivilDate{2015, 7, 25} << Holiday::TishaBAv;
}

void TestTanakhYomi::movedHolidays()
{
    QFETCH(CivilDate, kept);
    QFETCH(CivilDate, notKept);
    QFETCH(Holiday, holiday);
    QCOMPARE(calendarDay(julianDay(kept)).holiday, holiday);
    QCOMPARE(calendarDay(julianDay(notKept)).holiday, Holiday::None);
}

// Days whose reading turns on a rule of the cycle, as Hebcal's schedule
// gives them. A seder-book of 0 is a day without a reading.
void TestTanakhYomi::edgeDays_data()
{
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<int>("sdrBook");
    QTest::addColumn<int>("seder");
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("secondRound");
    QTest::addColumn<int>("halfStart"); // of a divided seder: its verse that opens the second half

    QTest::newRow("first day of the cycle") << CivilDate{1948, 10, 26} << 6 << 1 << 0 << false << 0;
    QTest::newRow("first Shabbat") << CivilDate{1948, 10, 30} << 0 << 0 << 0 << false << 0;
    // Rosh Hashana on each weekday it falls on, then the first reading day:
    // Chronicles 12, 11 after a Thursday and 10 after a Shabbat.
    QTest::newRow("Rosh Hashana on Monday, 5783") << CivilDate{2022, 9, 26} << 0 << 0 << 0 << false << 0;
    QTest::newRow("3 Tishrei 5783, after leap 5782") << CivilDate{2022, 9, 28} << 24 << 12 << 0 << true << 0;
    QTest::newRow("Rosh Hashana on Tuesday, 5786") << CivilDate{2025, 9, 23} << 0 << 0 << 0 << false << 0;
    QTest::newRow("3 Tishrei 5786") << CivilDate{2025, 9, 25} << 24 << 12 << 0 << false << 0;
    QTest::newRow("Rosh Hashana on Thursday, 5785") << CivilDate{2024, 10, 3} << 0 << 0 << 0 << false << 0;
    QTest::newRow("3 Tishrei on Shabbat") << CivilDate{2024, 10, 5} << 0 << 0 << 0 << false << 0;
    QTest::newRow("4 Tishrei 5785, after leap 5784") << CivilDate{2024, 10, 6} << 24 << 11 << 0 << true << 0;
    QTest::newRow("Rosh Hashana on Shabbat, 5787") << CivilDate{2026, 9, 12} << 0 << 0 << 0 << false << 0;
    QTest::newRow("3 Tishrei 5787") << CivilDate{2026, 9, 14} << 24 << 10 << 0 << false << 0;
    // 21, 22 and 23 Tishrei: the old round ends, Shemini Atzeret, the new
    // one begins.
    QTest::newRow("21 Tishrei 5787") << CivilDate{2026, 10, 2} << 24 << 25 << 0 << false << 0;
    QTest::newRow("22 Tishrei 5787") << CivilDate{2026, 10, 3} << 0 << 0 << 0 << false << 0;
    QTest::newRow("23 Tishrei 5787") << CivilDate{2026, 10, 4} << 6 << 1 << 0 << false << 0;
    // The spare days of a year, 0 to 4.
    QTest::newRow("0 spare days, 5710: Ruth whole") << CivilDate{1950, 7, 28} << 14 << 1 << 0 << false << 0;
    QTest::newRow("1, 5734: Song of Songs whole") << CivilDate{1974, 7, 31} << 19 << 1 << 0 << false << 0;
    QTest::newRow("1, 5734: Ruth divided") << CivilDate{1974, 8, 2} << 14 << 1 << 2 << false << 34;
    QTest::newRow("2, 5713: Jeremiah 9 whole") << CivilDate{1953, 3, 15} << 10 << 9 << 0 << false << 0;
    QTest::newRow("2, 5713: Song of Songs divided") << CivilDate{1953, 7, 26} << 19 << 1 << 2 << false << 63;
    QTest::newRow("3, 5709: Joshua 4 whole") << CivilDate{1948, 10, 29} << 6 << 4 << 0 << false << 0;
    QTest::newRow("3, 5709: Jeremiah 9, first half") << CivilDate{1949, 3, 29} << 10 << 9 << 1 << false << 20;
    QTest::newRow("3, 5709: Jeremiah 9, second half") << CivilDate{1949, 3, 30} << 10 << 9 << 2 << false << 20;
    QTest::newRow("4, leap 5787: Joshua 4, first half") << CivilDate{2026, 10, 7} << 6 << 4 << 1 << false << 28;
    QTest::newRow("4, leap 5787: Joshua 4, second half") << CivilDate{2026, 10, 8} << 6 << 4 << 2 << false << 28;
    // A leap year reads Chronicles twice, and the year after ends its second
    // round.
    QTest::newRow("leap 5787: first round ends") << CivilDate{2027, 9, 21} << 24 << 25 << 0 << false << 0;
    QTest::newRow("leap 5787: second round") << CivilDate{2027, 9, 22} << 24 << 1 << 0 << true << 0;
    QTest::newRow("after leap 5787: 3 Tishrei") << CivilDate{2027, 10, 4} << 24 << 10 << 0 << true << 0;
    // Festivals off Shabbat, and those that move.
    QTest::newRow("Purim, 5786") << CivilDate{2026, 3, 3} << 0 << 0 << 0 << false << 0;
    QTest::newRow("Purim in Adar II, 5787") << CivilDate{2027, 3, 23} << 0 << 0 << 0 << false << 0;
    QTest::newRow("the day before Purim") << CivilDate{2027, 3, 22} << 10 << 21 << 0 << false << 0;
    QTest::newRow("5 Iyar 5764, moved on") << CivilDate{2004, 4, 26} << 11 << 7 << 0 << false << 0;
    QTest::newRow("Yom HaAtzma'ut, 5764") << CivilDate{2004, 4, 27} << 0 << 0 << 0 << false << 0;
    QTest::newRow("Yom HaAtzma'ut, 5782") << CivilDate{2022, 5, 5} << 0 << 0 << 0 << false << 0;
    QTest::newRow("5 Iyar 5782, moved back") << CivilDate{2022, 5, 6} << 13 << 3 << 0 << false << 0;
    QTest::newRow("9 Av 5782, Shabbat") << CivilDate{2022, 8, 6} << 0 << 0 << 0 << false << 0;
    QTest::newRow("Tish'a B'Av postponed") << CivilDate{2022, 8, 7} << 0 << 0 << 0 << false << 0;
    QTest::newRow("the day after it") << CivilDate{2022, 8, 8} << 23 << 5 << 0 << false << 0;
    // Lamentations is read whole, its five laments on one day.
    QTest::newRow("Lamentations") << CivilDate{1974, 8, 4} << 20 << 1 << 0 << false << 0;
}

void TestTanakhYomi::edgeDays()
{
    QFETCH(CivilDate, date);
    QFETCH(int, sdrBook);
    QFETCH(int, seder);
    QFETCH(int, part);
    QFETCH(bool, secondRound);
    QFETCH(int, halfStart);
    const TanakhYomiDay day = tanakhYomiDay(date);
    QCOMPARE(day.date, date);
    if (sdrBook == 0) {
        QVERIFY(!day.reading);
        QVERIFY(day.calendar.weekday == Shabbat || day.calendar.holiday != Holiday::None);
        return;
    }
    QVERIFY(day.reading);
    const TanakhYomiReading &reading = *day.reading;
    QCOMPARE(reading.sdrBook, sdrBook);
    QCOMPARE(reading.seder, seder);
    QCOMPARE(reading.part, part);
    QCOMPARE(reading.secondRound, secondRound);
    // Lamentations is read whole, its five laments on one day.
    QCOMPARE(reading.lastSeder, sdrBook == 20 ? 5 : seder);
    QCOMPARE(reading.firstVerse, part == 2 ? halfStart : 1);
    QCOMPARE(reading.lastVerse, part == 1 ? halfStart - 1 : PskInSdr(sdrBook, reading.lastSeder));
}

void TestTanakhYomi::hebrewDates_data()
{
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("23 Tishrei") << CivilDate{2026, 10, 4} << u"כ״ג תשרי תשפ״ז"_s;
    QTest::newRow("Heshvan, one letter") << CivilDate{2026, 10, 12} << u"א׳ חשוון תשפ״ז"_s;
    QTest::newRow("Adar II, fifteen") << CivilDate{2027, 3, 24} << u"ט״ו אדר ב׳ תשפ״ז"_s;
    QTest::newRow("Adar I, sixteen") << CivilDate{2027, 2, 23} << u"ט״ז אדר א׳ תשפ״ז"_s;
    QTest::newRow("Adar of a common year") << CivilDate{2026, 3, 3} << u"י״ד אדר תשפ״ו"_s;
    QTest::newRow("a round year") << CivilDate{1939, 9, 14} << u"א׳ תשרי ת״ש"_s;
    QTest::newRow("the cycle's first day") << CivilDate{1948, 10, 26} << u"כ״ג תשרי תש״ט"_s;
    QTest::newRow("Sivan, thirty") << CivilDate{2025, 6, 26} << u"ל׳ סיוון תשפ״ה"_s;
    // From 6000 on the thousands stand first, as Hebcal writes them.
    QTest::newRow("the last day of 5999") << CivilDate{2239, 9, 29} << u"כ״ט אלול תתקצ״ט"_s;
    QTest::newRow("the first day of 6000") << CivilDate{2239, 9, 30} << u"א׳ תשרי ו׳"_s;
    QTest::newRow("the last day of 6000") << CivilDate{2240, 9, 16} << u"כ״ט אלול ו׳"_s;
    QTest::newRow("6001") << CivilDate{2240, 9, 17} << u"א׳ תשרי ו׳א׳"_s;
    QTest::newRow("6015") << CivilDate{2254, 9, 28} << u"ט״ו תשרי ו׳ט״ו"_s;
    QTest::newRow("6200, the schedule's last day") << CivilDate{2440, 9, 26} << u"כ״ט אלול ו׳ר׳"_s;
}

// Every day of the schedule's range has its year written whole: the letters
// read back to the calendar's year, its thousands past the fifth included.
void TestTanakhYomi::everyHebrewYearReadsBack()
{
    const auto value = [](QStringView numeral) {
        static const QString letters = u"אבגדהוזחטיכלמנסעפצקרשת"_s;
        static constexpr int values[] = {1,  2,  3,  4,  5,  6,  7,  8,   9,   10,  20,
                                         30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400};
        int sum = 0;
        for (const QChar c : numeral) {
            if (const qsizetype at = letters.indexOf(c); at >= 0)
                sum += values[at];
        }
        return sum;
    };
    for (std::int64_t day = julianDay(CycleStart); day <= julianDay(CycleKnownUntil); ++day) {
        const HebrewDate hebrew = calendarDay(day).hebrew;
        const QString text = q(hebrewDateText(hebrew));
        const QString year = text.section(u' ', -1);
        // The thousands are one letter and its geresh, where they are
        // written: within the range, only the sixth.
        const bool thousands = year.size() > 1 && year[1] == u'\u05F3' && value(year.first(1)) == 6;
        const int read = thousands ? 1000 * value(year.first(1)) + value(year.sliced(2))
                                   : (hebrew.year < 6000 ? 5000 : 0) + value(year);
        QVERIFY2(read == hebrew.year && !text.endsWith(u' '), qPrintable(q(isoText(civilDate(day))) + u' ' + text));
    }
}

void TestTanakhYomi::hebrewDates()
{
    QFETCH(CivilDate, date);
    QFETCH(QString, text);
    QCOMPARE(q(hebrewDateText(calendarDay(julianDay(date)).hebrew)), text);
}

// The fast of 9 Av is named postponed only where 9 Av is a Shabbat and it is
// kept on the 10th.
void TestTanakhYomi::holidayNames_data()
{
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("hebrew");
    QTest::addColumn<bool>("postponed");
    QTest::newRow("Tish'a B'Av on a Thursday, 5787")
        << CivilDate{2027, 8, 12} << u"Tish'a B'Av"_s << u"תשעה באב"_s << false;
    QTest::newRow("Tish'a B'Av on 9 Av, a Sunday, 5781")
        << CivilDate{2021, 7, 18} << u"Tish'a B'Av"_s << u"תשעה באב"_s << false;
    QTest::newRow("Tish'a B'Av postponed, 5782")
        << CivilDate{2022, 8, 7} << u"Tish'a B'Av, postponed"_s << u"תשעה באב"_s << true;
    QTest::newRow("Tish'a B'Av postponed, 5789")
        << CivilDate{2029, 7, 22} << u"Tish'a B'Av, postponed"_s << u"תשעה באב"_s << true;
    QTest::newRow("10 Av 5787, no fast") << CivilDate{2027, 8, 13} << QString() << QString() << false;
    QTest::newRow("the seventh day of Pesach")
        << CivilDate{2027, 4, 28} << u"the seventh day of Pesach"_s << u"שביעי של פסח"_s << false;
}

void TestTanakhYomi::holidayNames()
{
    QFETCH(CivilDate, date);
    QFETCH(QString, english);
    QFETCH(QString, hebrew);
    QFETCH(bool, postponed);
    const CalendarDay day = calendarDay(julianDay(date));
    QCOMPARE(q(englishHolidayName(day)), english);
    QCOMPARE(q(hebrewHolidayName(day.holiday)), hebrew);
    QCOMPARE(isPostponedTishaBAv(day), postponed);
}

// Today is the date of the local clock as the C library keeps it, which
// moves on at midnight, not at nightfall and not with UTC: 23:59 in
// Jerusalem is still the civil day's reading, 00:00 the next day's. Where it
// knows no zone the clock is UTC's.
void TestTanakhYomi::todayIsTheLocalCivilDate_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<CivilDate>("lateEvening"); // 2026-10-07 20:59 UTC
    QTest::addColumn<CivilDate>("midnight"); // 2026-10-07 21:00 UTC
    constexpr CivilDate seventh{2026, 10, 7};
    constexpr CivilDate eighth{2026, 10, 8};
    QTest::newRow("Jerusalem") << QByteArray("Asia/Jerusalem") << seventh << eighth;
    QTest::newRow("a path to a zone") << QByteArray(":/usr/share/zoneinfo/Asia/Jerusalem") << seventh << eighth;
    QTest::newRow("a misspelt zone") << QByteArray("Asia/Jeruslem") << seventh << seventh;
    QTest::newRow("no such zone") << QByteArray("Invalid/Zone") << seventh << seventh;
    QTest::newRow("UTC+14") << QByteArray("Pacific/Kiritimati") << eighth << eighth;
}

void TestTanakhYomi::todayIsTheLocalCivilDate()
{
    QFETCH(QByteArray, zone);
    QFETCH(CivilDate, lateEvening);
    QFETCH(CivilDate, midnight);
    const std::optional<QByteArray> before =
        qEnvironmentVariableIsSet("TZ") ? std::optional(qgetenv("TZ")) : std::nullopt;
    qputenv("TZ", zone);
    const std::time_t evening = QDateTime(QDate(2026, 10, 7), QTime(20, 59), QTimeZone::utc()).toSecsSinceEpoch();
    const CivilDate atEvening = civilDateAt(evening);
    const CivilDate atMidnight = civilDateAt(evening + 60);
    if (before)
        qputenv("TZ", *before);
    else
        qunsetenv("TZ");
    QCOMPARE(atEvening, lateEvening);
    QCOMPARE(atMidnight, midnight);
    if (zone == "Asia/Jerusalem") {
        const TanakhYomiDay evenings = tanakhYomiDay(atEvening);
        const TanakhYomiDay midnights = tanakhYomiDay(atMidnight);
        QVERIFY(evenings.reading && midnights.reading);
        QCOMPARE(evenings.reading->part, 1);
        QCOMPARE(midnights.reading->part, 2);
    }
}

void TestTanakhYomi::nextReadingDay()
{
    const std::optional<TanakhYomiDay> afterRoshHashana = Kavmelo::nextReadingDay({2026, 9, 12});
    QVERIFY(afterRoshHashana);
    QCOMPARE(afterRoshHashana->date, (CivilDate{2026, 9, 14}));
    QVERIFY(!Kavmelo::nextReadingDay(CycleKnownUntil));
}

QTEST_GUILESS_MAIN(TestTanakhYomi)
#include "test_tanakh_yomi.moc"
