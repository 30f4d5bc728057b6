// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window in its main states to PNG files, for the eye: the
// Hebrew must read right, with colons and blanks where the layouts put them
// and the option circles on the right.
#include "forms/tanakh_yomi_form.h"
#include "ui/application.h"
#include "ui/frm_about.h"
#include "ui/qt_message_boxes.h"
#include "window_driver.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class RenderWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bookChoiceWindow();
    void verseWindowSetUps_data();
    void verseWindowSetUps();
    void verseWindowResults_data();
    void verseWindowResults();
    void daysSeder();
    void readingAndSearch();
    void aboutBox();
    void messageBoxes_data();
    void messageBoxes();

private:
    // Returns a bool so that the caller can wrap it in QVERIFY, which on failure leaves only the
    // function it stands in.
    [[nodiscard]] bool save(QWidget *window, const QString &name);

    // Set once in initTestCase, before any test calls save.
    QDir m_out;
};

void RenderWindows::initTestCase()
{
    // The verse text in its full form, whatever a user chose.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(u"Kavmelo"_s, u"Kavmelo"_s).clear();
    prepareApplication(*qApp);
    m_out.setPath(qEnvironmentVariable("KAVMELO_SCREENSHOTS", u"screenshots"_s));
    QVERIFY(m_out.mkpath(u"."_s));
}

// The window with a plain title bar above it, as no window manager draws one
// here. False, with the reason in the log, when there is no window, it drew
// nothing, or the file could not be written.
bool RenderWindows::save(QWidget *shown, const QString &name)
{
    if (!shown) {
        qWarning("no window to save as %s", qPrintable(name));
        return false;
    }
    QWidget &window = *shown;
    // Lets pending layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    const QPixmap body = window.grab();
    if (body.isNull()) {
        qWarning("%s drew nothing", qPrintable(name));
        return false;
    }
    // Drawn in the window's own units, at the pixels of a scaled screen.
    const qreal ratio = body.devicePixelRatio();
    const int width = window.width();
    const int titleHeight = 24;
    // At a ratio of 2, a window of 400 by 300 units gives an image of 800 by 648 pixels: (300 +
    // 24) * 2 in height.
    QImage image(QSize(width, window.height() + titleHeight) * ratio, QImage::Format_RGB32);
    // Must be set before the painter is opened, so that the coordinates below are window units and
    // not pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(window.palette().color(QPalette::Highlight));
    QPainter painter(&image);
    painter.setPen(window.palette().color(QPalette::HighlightedText));
    painter.setFont(window.font());
    // Starts 6 units in and is 12 narrower than the window, which leaves the same margin on both
    // sides.
    painter.drawText(QRect(6, 0, width - 12, titleHeight), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    painter.drawPixmap(0, titleHeight, body);
    painter.end();
    const QString file = m_out.filePath(name + u".png"_s);
    if (!image.save(file)) {
        qWarning("cannot write %s", qPrintable(file));
        return false;
    }
    return true;
}

void RenderWindows::bookChoiceWindow()
{
    Program program;
    QVERIFY(save(&program.start, u"book-choice-sedarim"_s));
    press(&program.start, u"optPrkToSdr"_s);
    QVERIFY(save(&program.start, u"book-choice-chapters"_s));
    auto *numbering = program.start.findChild<QMenu *>(u"mnuNumbering"_s);
    numbering->popup(program.start.mapToGlobal(QPoint(0, 0)));
    QVERIFY(save(numbering, u"book-choice-numbering-menu"_s));
    numbering->hide();
}

void RenderWindows::verseWindowSetUps_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    // The row name doubles as the file name, so it must be unique across all the tests and plain
    // Latin-1.
    QTest::newRow("verse-sedarim-genesis") << Direction::ModeSdrToPrk << 1;
    QTest::newRow("verse-sedarim-ruth") << Direction::ModeSdrToPrk << 14;
    QTest::newRow("verse-sedarim-lamentations") << Direction::ModeSdrToPrk << 20;
    QTest::newRow("verse-chapters-genesis") << Direction::ModePrkToSdr << 1;
    QTest::newRow("verse-chapters-song-of-songs") << Direction::ModePrkToSdr << 30;
    // Book numbers depend on the mode: the rows named for Lamentations use 20 in one and 32 in the
    // other.
    QTest::newRow("verse-chapters-lamentations") << Direction::ModePrkToSdr << 32;
}

void RenderWindows::verseWindowSetUps()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    Program program;
    QVERIFY(save(continueWith(program, mode, book), QString::fromLatin1(QTest::currentDataTag())));
}

void RenderWindows::verseWindowResults_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::newRow("result-genesis-note") << Direction::ModeSdrToPrk << 1 << u"30"_s << u"1"_s;
    QTest::newRow("result-psalms-place") << Direction::ModePrkToSdr << 27 << u"קנ"_s << u"ו"_s;
    QTest::newRow("result-seder-opening") << Direction::ModeSdrToPrk << 1 << u"כד"_s << u"5"_s;
    QTest::newRow("result-song-of-songs") << Direction::ModePrkToSdr << 30 << u"2"_s << u"3"_s;
    // The verse's text: every mark in place, a paseq and a large letter, a
    // ketiv and qere, the longest verse, four verses with their numbers.
    QTest::newRow("text-genesis-1-1") << Direction::ModePrkToSdr << 1 << u"1"_s << u"1"_s;
    QTest::newRow("text-psalm-3-1") << Direction::ModePrkToSdr << 27 << u"3"_s << u"1"_s;
    QTest::newRow("text-genesis-8-17") << Direction::ModePrkToSdr << 1 << u"8"_s << u"17"_s;
    QTest::newRow("text-esther-8-9") << Direction::ModePrkToSdr << 34 << u"8"_s << u"9"_s;
    QTest::newRow("text-exodus-20-13") << Direction::ModePrkToSdr << 2 << u"20"_s << u"13"_s;
}

void RenderWindows::verseWindowResults()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    Program program;
    QWidget *verses = search(program, mode, book, unit, verse);
    // A recorded message means the search did not go through quietly, so the test stops before
    // saving a picture.
    QVERIFY(program.messages.shown.isEmpty());
    QVERIFY(save(verses, QString::fromLatin1(QTest::currentDataTag())));
}

// The verse window as the menu entry for the day's seder leaves it, on a day
// that reads the second half of a seder, and the message box of a day
// without a reading.
void RenderWindows::daysSeder()
{
    Program program;
    const auto day = todaysSeder({2026, 10, 8});
    const std::optional<TanakhYomiReading> reading = tanakhYomiDay({2026, 10, 8}).reading;
    QVERIFY(std::holds_alternative<TodaysSeder>(day) && reading);
    const TodaysSeder &seder = *std::get_if<TodaysSeder>(&day);
    auto *verses = qobject_cast<FrmInputPsk *>(continueWith(program, Direction::ModeSdrToPrk, seder.sdrBook));
    QVERIFY(verses);
    verses->showTodaysSeder(seder, dayReadingOf(*reading));
    QVERIFY(program.messages.shown.isEmpty());
    QVERIFY(save(verses, u"result-tanakh-yomi"_s));
    // Ctrl+R: the day's half-seder in the reading view, its first verse
    // marked.
    QTest::keyClick(verses, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(save(topLevel("frmReading"), u"reading-tanakh-yomi"_s));
    const auto noReading = todaysSeder({2026, 10, 3});
    QVERIFY(std::holds_alternative<std::u16string>(noReading));
    const auto box = makeMessageBox(MessageKind::Plain, q(*std::get_if<std::u16string>(&noReading)), {});
    box->show();
    QVERIFY(save(box.get(), u"message-tanakh-yomi-no-reading"_s));
}

// The reading view of a verse found, its seder with the verse marked and
// scrolled into view, and the search window with its verses found.
void RenderWindows::readingAndSearch()
{
    Program program;
    QWidget *verses = search(program, Direction::ModePrkToSdr, 1, u"כח"_s, u"יב"_s);
    control<QAction>(verses, u"actRead"_s)->trigger();
    QVERIFY(save(topLevel("frmReading"), u"reading-seder"_s));
    control<QAction>(&program.start, u"mnuSearch"_s)->trigger();
    QWidget *searchWindow = topLevel("frmSearch");
    type(control<QLineEdit>(searchWindow, u"txtWords"_s), u"מזבח לה׳"_s);
    QTest::keyClick(control<QLineEdit>(searchWindow, u"txtWords"_s), Qt::Key_Return);
    QVERIFY(save(searchWindow, u"search-found"_s));
    // Deuteronomy 6:4's large ע and ד.
    control<QAction>(&program.start, u"mnuRead"_s)->trigger();
    QWidget *reading = topLevel("frmReading");
    type(control<QLineEdit>(reading, u"txtReference"_s), u"Deut 6:4-9"_s);
    QTest::keyClick(control<QLineEdit>(reading, u"txtReference"_s), Qt::Key_Return);
    QVERIFY(save(reading, u"reading-large-letters"_s));
    QVERIFY(save(search(program, Direction::ModePrkToSdr, 5, u"ו"_s, u"ד"_s), u"result-large-letters"_s));
}

void RenderWindows::aboutBox()
{
    Program program;
    control<QAction>(&program.start, u"mnuAbout"_s)->trigger();
    QVERIFY(save(topLevel("frmAbout"), u"about-box"_s));
}

void RenderWindows::messageBoxes_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<int>("kind");
    QTest::newRow("message-beyond-the-book") << u"51"_s << u"1"_s << int(MessageKind::Plain);
    QTest::newRow("message-unreadable") << u"א1"_s << u"1"_s << int(MessageKind::Error);
    // This row presses cmdEnd instead of converting, so its unit and verse are not used.
    QTest::newRow("message-exit-question") << QString() << QString() << int(MessageKind::Question);
}

void RenderWindows::messageBoxes()
{
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(int, kind);
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 1);
    if (kind == int(MessageKind::Question))
        press(verses, u"cmdEnd"_s);
    else
        typeAndPressDo(verses, unit, verse);
    QCOMPARE(program.messages.shown.size(), 1);
    const MessageRecorder::Shown &message = program.messages.shown.front();
    QCOMPARE(int(message.kind), kind);
    const auto box = makeMessageBox(MessageKind(kind), message.text, message.title);
    box->show();
    QVERIFY(save(box.get(), QString::fromLatin1(QTest::currentDataTag())));
}

QTEST_MAIN(RenderWindows)
#include "render_windows.moc"
