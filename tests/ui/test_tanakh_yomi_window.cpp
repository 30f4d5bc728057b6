// SPDX-License-Identifier: GPL-3.0-or-later
// The book choice window's menu entry for the day's seder of Tanakh Yomi,
// driven as a user would, its message boxes recorded.
#include "forms/tanakh_yomi_form.h"
#include "ui/application.h"
#include "window_driver.h"

#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class TanakhYomiWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(*qApp); }
    void entryStandsAfterAbout();
    void entryOpensTheDaysSeder();
};

// "אודות" stays the first entry, which Alt and Enter open; the day's seder
// follows it, then the week's parasha, the reading view and the search; the
// numbering menu comes last.
void TanakhYomiWindowTest::entryStandsAfterAbout()
{
    Program program;
    const QList<QAction *> entries = program.start.menuBar()->actions();
    QCOMPARE(entries.size(), 6);
    QCOMPARE(entries[0]->objectName(), u"mnuAbout"_s);
    QCOMPARE(entries[1]->objectName(), u"mnuTanakhYomi"_s);
    QCOMPARE(entries[1]->text(), u"תנ״ך יומי"_s);
    QCOMPARE(entries[2]->objectName(), u"mnuWeeklyPortion"_s);
    QCOMPARE(entries[2]->text(), u"פרשת השבוע"_s);
    QCOMPARE(entries[3]->objectName(), u"mnuRead"_s);
    QCOMPARE(entries[4]->objectName(), u"mnuSearch"_s);
    QCOMPARE(entries[5]->text(), u"מספור"_s);
}

// Today's seder, as the verse window shows it after the seder and its first
// verse were typed and Do pressed, and the book choice window chose it; on a
// day without a reading, the message box alone. Which of the two a day
// brings is the schedule's (tested for fixed days in test_tanakh_yomi_form).
void TanakhYomiWindowTest::entryOpensTheDaysSeder()
{
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.start));
    // The chapter-books shown: the entry chooses the direction too.
    press(&program.start, u"optPrkToSdr"_s);
    const auto today = todaysSeder(civilToday());
    control<QAction>(&program.start, u"mnuTanakhYomi"_s)->trigger();

    if (const std::u16string *noReading = std::get_if<std::u16string>(&today)) {
        QCOMPARE(program.messages.shown.size(), 1);
        QCOMPARE(program.messages.shown.front().text, q(*noReading));
        QVERIFY(program.start.isVisible());
        QVERIFY(!verseWindow() || !verseWindow()->isVisible());
        // The focus back on the chosen book, not on the menu bar.
        QTRY_COMPARE(QApplication::focusWidget(), control<QRadioButton>(&program.start, u"optP_Books1"_s));
        return;
    }
    const auto *day = std::get_if<TodaysSeder>(&today);
    QVERIFY(day);
    const TodaysSeder &seder = *day;
    QVERIFY(program.messages.shown.isEmpty());
    QWidget *verses = verseWindow();
    QVERIFY(verses && verses->isVisible());
    QVERIFY(!program.start.isVisible());
    QCOMPARE(program.state.ConvMode, Direction::ModeSdrToPrk);
    QCOMPARE(program.state.SelSdrBook, seder.sdrBook);
    QCOMPARE(shown(verses, u"lblMsg"_s), q(seder.message));
    QVERIFY(!shown(verses, u"lblPskRes"_s).isEmpty());
    QCOMPARE(control<QLineEdit>(verses, u"txtPsk"_s)->text(), q(seder.verseNumeral));
    QCOMPARE(verses->focusWidget(), control<QPushButton>(verses, u"cmdDo"_s));

    // Back in the book choice window, its book is the one chosen and has the
    // focus, and the direction is said as now chosen.
    press(verses, u"cmdBack"_s);
    QVERIFY(QTest::qWaitForWindowActive(&program.start));
    QVERIFY(control<QRadioButton>(&program.start, u"optSdrToPrk"_s)->isChecked());
    auto *book = control<QRadioButton>(&program.start, u"optS_Books"_s + QString::number(seder.sdrBook));
    QVERIFY(book->isChecked());
    QTRY_COMPARE(QApplication::focusWidget(), book);
    auto *notice = control<QWidget>(&program.start, u"spokenNotice"_s);
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->accessibleName(), u"נבחר: להפוך מחלוקה יהודית לפרק"_s);

    // After an entry from the list, back leaves the focus where it was.
    notice->hide();
    press(&program.start, u"cmdGoToChoosePasuk"_s);
    press(verseWindow(), u"cmdBack"_s);
    QVERIFY(QTest::qWaitForWindowActive(&program.start));
    QVERIFY(!notice->isVisible());
}

QTEST_MAIN(TanakhYomiWindowTest)
#include "test_tanakh_yomi_window.moc"
