// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/tanakh_yomi_form.h"
#include "message_recorder.h"

#include <QTest>

// Checks a day's reading in two steps: the decision that todaysSeder() takes for a civil date, and
// what showTodaysSeder() then writes into an activated verse form. The decision is a variant,
// either a TodaysSeder or a text saying why there is none; daysSeder() expects the first and
// dayWithoutReading() the second. Each test draws its rows from the _data() slot of its name, and
// the dates stand in the rows, so the day of the run does not matter. CivilDate needs the metatype
// to be a column of those tables.
Q_DECLARE_METATYPE(Kavmelo::CivilDate)

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class TestTanakhYomiForm : public QObject
{
    Q_OBJECT

private slots:
    void daysSeder_data();
    void daysSeder();
    void dayWithoutReading_data();
    void dayWithoutReading();
};

// The verse window after the menu entry: the seder-book chosen from sedarim,
// the seder and the verse at which the day's reading opens converted, and
// the message line naming the day's seder and where it ends.
void TestTanakhYomiForm::daysSeder_data()
{
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<int>("sdrBook");
    QTest::addColumn<QString>("result"); // book, chapter, verse as shown
    QTest::addColumn<QString>("message");
    QTest::addColumn<Numbering>("numbering"); // of the chapter and verse shown and named

    QTest::newRow("second half of a seder")
        << CivilDate{2026, 10, 8} << 6 << u"יהושע ח א"_s
        << u"תנ״ך יומי, כ״ז תשרי תשפ״ז: סדר ד ביהושע, חציו השני, עד יהושע ח, לב"_s << Numbering::Tables;
    // Two days running share seder 4 of Joshua: this one opens at 6:27 and ends at 7:26, and the
    // row above takes up at 8:1 and ends at 8:32.
    QTest::newRow("first half of a seder")
        << CivilDate{2026, 10, 7} << 6 << u"יהושע ו כז"_s
        << u"תנ״ך יומי, כ״ו תשרי תשפ״ז: סדר ד ביהושע, חציו הראשון, עד יהושע ז, כו"_s << Numbering::Tables;
    QTest::newRow("second half of Ruth, typed as the verse of the scroll")
        << CivilDate{1974, 8, 2} << 14 << u"רות ב יב"_s
        << u"תנ״ך יומי, י״ד אב תשל״ד: מגילת רות, חציה השני, עד רות ד, כב"_s << Numbering::Tables;
    QTest::newRow("Song of Songs whole") << CivilDate{1974, 7, 31} << 19 << u"שיר השירים א א"_s
                                         << u"תנ״ך יומי, י״ב אב תשל״ד: כל מגילת שיר השירים, עד שיר השירים ח, יד"_s
                                         << Numbering::Tables;
    QTest::newRow("Lamentations whole") << CivilDate{1974, 8, 4} << 20 << u"איכה א א"_s
                                        << u"תנ״ך יומי, ט״ז אב תשל״ד: חמש הקינות (איכה), עד איכה ה, כב"_s
                                        << Numbering::Tables;
    QTest::newRow("the second round of Chronicles")
        << CivilDate{2027, 10, 4} << 24 << u"דברי הימים א' כו ה"_s
        << u"תנ״ך יומי, ג׳ תשרי תשפ״ח: סדר י בדברי הימים, בפעם השנייה, עד דברי הימים א' כח, ט"_s << Numbering::Tables;
    // The numbering goes both to todaysSeder() and into the state, so the verse in the labels and
    // the closing verse in the message are counted alike.
    QTest::newRow("Joshua's seder of the cities of refuge, ending in English Bibles' numbering")
        << CivilDate{1948, 11, 8} << 6 << u"יהושע יט נא"_s
        << u"תנ״ך יומי, ו׳ חשוון תש״ט: סדר יב ביהושע, עד יהושע כא, מב"_s << Numbering::English;
}

void TestTanakhYomiForm::daysSeder()
{
    QFETCH(CivilDate, date);
    QFETCH(int, sdrBook);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(Numbering, numbering);
    const auto decided = todaysSeder(date, numbering);
    // Ends the test here on a refusal, as std::get below would throw.
    QVERIFY(std::holds_alternative<TodaysSeder>(decided));
    const TodaysSeder &seder = std::get<TodaysSeder>(decided);
    QCOMPARE(seder.sdrBook, sdrBook);

    ProgramState state;
    // The state is complete before activate() reads it: numbering, direction and the seder's own
    // book.
    state.numbering = numbering;
    state.ConvMode = Direction::ModeSdrToPrk;
    state.SelSdrBook = seder.sdrBook;
    VerseForm form;
    activate(form, state);
    MessageRecorder messages;
    QVERIFY(showTodaysSeder(form, state, seder, messages));
    // Success must be silent; a box would have been recorded rather than shown.
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(u"%1 %2 %3"_s.arg(q(form.lblBookName.text).trimmed(), q(form.lblPrkRes.text), q(form.lblPskRes.text)),
             result);
    QCOMPARE(q(form.lblMsg.text), message);
    // Spoken as written, its colon kept, and the sentence ended once.
    const QString spoken = q(spokenResult(form));
    // The stop and blank on both sides make a doubled stop fail, as well as a message run into its
    // neighbours.
    QVERIFY2(spoken.contains(u". "_s + message + u". "_s), qPrintable(spoken));
}

void TestTanakhYomiForm::dayWithoutReading_data()
{
    QTest::addColumn<CivilDate>("date");
    QTest::addColumn<QString>("text");
    // A refusal has two lines, today's date with its reasons and then the next reading; before the
    // cycle there is a single line without a next one.
    QTest::newRow("a festival on Shabbat")
        << CivilDate{2026, 10, 3}
        << u"היום, כ״ב תשרי תשפ״ז, אין קריאה בתנ״ך יומי: שבת, שמיני עצרת.\nהקריאה הבאה, בכ״ג תשרי תשפ״ז: סדר א ביהושע."_s;
    QTest::newRow("Tish'a B'Av postponed")
        << CivilDate{2022, 8, 7}
        << u"היום, י׳ אב תשפ״ב, אין קריאה בתנ״ך יומי: תשעה באב (נדחה).\nהקריאה הבאה, בי״א אב תשפ״ב: סדר ה בעזרא."_s;
    QTest::newRow("before the cycle") << CivilDate{1948, 10, 25} << u"לתאריך של היום אין סדר בלוח של תנ״ך יומי."_s;
}

void TestTanakhYomiForm::dayWithoutReading()
{
    QFETCH(CivilDate, date);
    QFETCH(QString, text);
    const auto decided = todaysSeder(date);
    // get_if gives null when a reading was found, so the check must come before the dereference.
    const std::u16string *refusal = std::get_if<std::u16string>(&decided);
    QVERIFY(refusal);
    QCOMPARE(q(*refusal), text);
}

// A QCoreApplication is enough here, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTanakhYomiForm)
#include "test_tanakh_yomi_form.moc"
