// SPDX-License-Identifier: GPL-3.0-or-later
// The window of this week's parasha, opened from the book choice window's
// menu and driven as a user would: the place kept for the next run, an
// entry opened in the verse window.
#include "annotations/tanakh_yomi.h"
#include "forms/reading_text.h"
#include "forms/weekly_portion_form.h"
#include "ui/application.h"
#include "window_driver.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class WeeklyPortionWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheComingShabbat();
    void placeIsKept();
    void entryOpensItsFirstVerse();

private:
    QTemporaryDir m_config;
};

namespace {

CivilDate today()
{
    return civilToday();
}

QWidget *openWeeklyPortion(Program &program)
{
    control<QAction>(&program.start, u"mnuWeeklyPortion"_s)->trigger();
    QWidget *window = topLevel("frmWeeklyPortion");
    return window && window->isVisible() ? window : nullptr;
}

QStringList rows(const QWidget *window)
{
    const auto *list = control<QListWidget>(window, u"lstEntries"_s);
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList entryTexts(const WeeklyPortionForm &form)
{
    QStringList texts;
    for (const WeeklyPortionEntry &entry : form.entries)
        texts << q(entry.text);
    return texts;
}

} // namespace

// The choices are kept in a settings folder of the test's own.
void WeeklyPortionWindowTest::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    prepareApplication(*qApp);
}

// The reading of the Shabbat on or after today, in Israel at first, the
// keyboard on its first aliyah.
void WeeklyPortionWindowTest::showsTheComingShabbat()
{
    Program program;
    QWidget *window = openWeeklyPortion(program);
    QVERIFY(window);
    const WeeklyPortionForm expected = weeklyPortionForm(today(), false);
    QCOMPARE(control<QLabel>(window, u"lblHeading"_s)->text(), q(expected.heading));
    QVERIFY(!control<QCheckBox>(window, u"chkAbroad"_s)->isChecked());
    QCOMPARE(rows(window), entryTexts(expected));
    QCOMPARE(window->focusWidget(), control<QListWidget>(window, u"lstEntries"_s));
    // Its first entry is current once the window has the keyboard.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(control<QListWidget>(window, u"lstEntries"_s)->currentRow(), 0);
    press(window, u"cmdClose"_s);
    QTRY_VERIFY(!topLevel("frmWeeklyPortion"));
}

// Abroad, chosen, shows abroad's reading, and the next run opens with it.
void WeeklyPortionWindowTest::placeIsKept()
{
    {
        Program program;
        QWidget *window = openWeeklyPortion(program);
        QVERIFY(window);
        control<QCheckBox>(window, u"chkAbroad"_s)->click();
        QCOMPARE(rows(window), entryTexts(weeklyPortionForm(today(), true)));
        window->close();
    }
    QFile settings(m_config.filePath(u"Kavmelo/Kavmelo.conf"_s));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("[weekly-portion]\nplace=abroad\n"));
    Program next;
    QWidget *window = openWeeklyPortion(next);
    QVERIFY(window);
    QVERIFY(control<QCheckBox>(window, u"chkAbroad"_s)->isChecked());
    control<QCheckBox>(window, u"chkAbroad"_s)->click();
    QCOMPARE(rows(window), entryTexts(weeklyPortionForm(today(), false)));
    window->close();
}

// Enter on the third entry: the verse window from chapters, its book chosen,
// the entry's first verse typed and found, the message line naming it.
void WeeklyPortionWindowTest::entryOpensItsFirstVerse()
{
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.start));
    QWidget *window = openWeeklyPortion(program);
    QVERIFY(window);
    auto *list = control<QListWidget>(window, u"lstEntries"_s);
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
    const WeeklyPortionForm form = weeklyPortionForm(today(), false);
    QVERIFY(form.entries.size() > 2);
    const WeeklyPortionEntry &entry = form.entries[2];
    QWidget *verses = verseWindow();
    QVERIFY(verses && verses->isVisible());
    QTRY_VERIFY(!topLevel("frmWeeklyPortion"));
    QCOMPARE(program.state.ConvMode, Direction::ModePrkToSdr);
    QCOMPARE(program.state.SelPrkBook, entry.first.book);
    QCOMPARE(control<QLineEdit>(verses, u"txtSdr"_s)->text(), q(entryToOpen(form, entry).unitNumeral));
    QCOMPARE(control<QLineEdit>(verses, u"txtPsk"_s)->text(), q(entryToOpen(form, entry).verseNumeral));
    QVERIFY(!shown(verses, u"lblPskRes"_s).isEmpty());
    QCOMPARE(shown(verses, u"lblMsg"_s), q(form.title + u", " + entry.name));
    // Ctrl+R reads the aliyah whole, not the seder of its first verse.
    verses->findChild<QAction *>(u"actRead"_s)->trigger();
    QWidget *reading = topLevel("frmReading");
    QVERIFY(reading && reading->isVisible());
    QCOMPARE(reading->windowTitle(), u"קריאה: "_s + q(readingText(passageVerses(entry.span), TextForm::Full).title));
}

QTEST_MAIN(WeeklyPortionWindowTest)
#include "test_weekly_portion_window.moc"
