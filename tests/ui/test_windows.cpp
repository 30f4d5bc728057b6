// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows driven as a user would, their message boxes recorded.
#include "annotations/notes.h"
#include "data/book_catalogue.h"
#include "data/verse_text.h"
#include "ui/application.h"
#include "ui/frm_about.h"
#include "ui/kept_choices.h"
#include "window_driver.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The windows with the program's own fonts and translations.
    void initTestCase()
    {
        // The verse text's form is kept in the settings of a test's own.
        QStandardPaths::setTestModeEnabled(true);
        QSettings(u"Kavmelo"_s, u"Kavmelo"_s).clear();
        prepareApplication(*qApp);
    }
    void startUp();
    void numberingMenu_data();
    void numberingMenu();
    void switchingDirectionChoosesGenesis_data();
    void switchingDirectionChoosesGenesis();
    void backKeepsDirectionAndBook();
    void chapterBooksKeepTheirTabOrder();
    void activationSetUps_data();
    void activationSetUps();
    void conversion_data();
    void conversion();
    void digitsOfTheUsersLocale();
    void refusedInputResetsWindow_data();
    void refusedInputResetsWindow();
    void reDoPresetsScrollWithDigit();
    void exitQuestion_data();
    void exitQuestion();
    void aboutBoxOpensOnceAndClosesWithEscape();
    void aboutBoxByF1_data();
    void aboutBoxByF1();
    void optionFramesByKeys_data();
    void optionFramesByKeys();
    void enterOnADirectionGoesToItsList();
    void lettersTypedOnDoGoToTheFirstField();
    void ctrlCCopiesTheFocusedText_data();
    void ctrlCCopiesTheFocusedText();
    void verseBoxMenuFromTheKeyboard();
    void returningActivatesOnlyFromAboutBox_data();
    void returningActivatesOnlyFromAboutBox();
    void copyHoldsStoredText_data();
    void copyHoldsStoredText();
    void resultLabelsOfferTheReferences_data();
    void resultLabelsOfferTheReferences();
    void editedFieldMarksTheResultsAsPrevious();
    void editedFieldMarksTheNumberingNoteAsPrevious();
    void verseWindowTabOrder();
    void verseTextBoxShowsTheVerseFound();
    void unkeptTextFormSaidOnce();
    void closingAboutBoxAsksNothing_data();
    void closingAboutBoxAsksNothing();
    void tabReachesBothBookLists_data();
    void tabReachesBothBookLists();
    void enterInTheVerseWindow_data();
    void enterInTheVerseWindow();
    void bookListsByKeyboard_data();
    void bookListsByKeyboard();
    void enterOnABookContinues_data();
    void enterOnABookContinues();
    void tabIntoAFilledFieldSelectsIt_data();
    void tabIntoAFilledFieldSelectsIt();
    void typingAtOnceAfterTabReplacesTheField_data();
    void typingAtOnceAfterTabReplacesTheField();
};

namespace {

// Searches below the start window, so it finds the directions and both lists of books, shown or
// not. Chapter-books can be asked for after the chapter direction has been chosen once.
QRadioButton *option(const Program &program, const QString &name)
{
    return control<QRadioButton>(&program.start, name);
}

// For the input fields; what a label shows is read with `shown`.
QString text(const QWidget *window, const QString &field)
{
    return control<QLineEdit>(window, field)->text();
}

// A window counts as active while a window it owns has the focus: wait for
// the focus itself.
void activate(QWidget *window)
{
    window->activateWindow();
    // Polls while events run, since activation arrives later than the request. The window must
    // have been shown before, because windowHandle() is null until a native window exists. On
    // failure the macro leaves this helper and not the calling test.
    QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
}

} // namespace

void WindowsTest::startUp()
{
    Program program;
    QVERIFY(QTest::qWaitForWindowActive(&program.start));
    // Conversion from sedarim is the state before any click, with Genesis chosen and focused, so
    // Enter or an arrow key works at once.
    QCOMPARE(program.state.ConvMode, Direction::ModeSdrToPrk);
    QVERIFY(option(program, u"optSdrToPrk"_s)->isChecked());
    // The chosen direction is marked by bold type besides its indicator, so both options are
    // checked.
    QVERIFY(option(program, u"optSdrToPrk"_s)->font().bold());
    QVERIFY(!option(program, u"optPrkToSdr"_s)->font().bold());
    QVERIFY(option(program, u"optS_Books1"_s)->isChecked());
    QCOMPARE(program.start.focusWidget(), option(program, u"optS_Books1"_s));
    // Book numbers start at 1 and run up to the count, in the options' names as in the name
    // tables.
    for (int book = 1; book <= SdrBookCount; ++book)
        QVERIFY(option(program, u"optS_Books"_s + QString::number(book))->isVisible());
    // The hidden chapter-books may not have been created yet.
    for (int book = 1; book <= PrkBookCount; ++book) {
        const auto *hidden = program.start.findChild<QWidget *>(u"optP_Books"_s + QString::number(book));
        QVERIFY(!hidden || !hidden->isVisible());
    }
}

void WindowsTest::numberingMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<Numbering>("numbering");
    QTest::addColumn<QStringList>("shown"); // for Numbers 25:19 typed: the seder and verse, or the message boxes

    const QString hint = u"בכתב יד לנינגרד יש פסוק במדבר כה, יט: בלוחות התוכנה הוא כו, א\n"
                         u"את המספור בוחרים בתפריט \"מספור\" של חלון בחירת הספר."_s;
    QTest::newRow("the tables', the default")
        << u"mnuNumbering_tables"_s << Numbering::Tables
        << QStringList{q(refusalText({Refusal::Reason::VerseBeyondUnit, Direction::ModePrkToSdr, 4, 25, 18})), hint};
    QTest::newRow("the Leningrad Codex's")
        << u"mnuNumbering_wlc"_s << Numbering::Leningrad << QStringList{u"22"_s, u"10"_s};
    QTest::newRow("English Bibles'") << u"mnuNumbering_kjv"_s << Numbering::English
                                     << QStringList{q(refusalText({Refusal::Reason::VerseBeyondUnit,
                                                                   Direction::ModePrkToSdr, 4, 25, 18}))
                                                        + u"במספור התרגומים האנגליים"_s,
                                                    hint};
}

// The numbering menu of the book choice window: one entry checked, which
// governs the chapter and verse typed, and is checked again in the next
// run.
void WindowsTest::numberingMenu()
{
    QFETCH(QString, entry);
    QFETCH(Numbering, numbering);
    QFETCH(QStringList, shown);
    {
        Program program;
        auto *chosen = control<QAction>(&program.start, entry);
        chosen->trigger();
        QVERIFY(chosen->isChecked());
        QCOMPARE(program.start.findChildren<QAction *>(u"mnuNumbering_tables"_s).first()->isChecked(),
                 numbering == Numbering::Tables);
        QWidget *verses = search(program, Direction::ModePrkToSdr, 4, u"25"_s, u"19"_s);
        QStringList found;
        if (program.messages.shown.isEmpty())
            found << ::shown(verses, u"lblPrkRes"_s) << ::shown(verses, u"lblPskRes"_s);
        for (const MessageRecorder::Shown &box : program.messages.shown)
            found << box.text;
        QCOMPARE(found, shown);
        press(verses, u"cmdBack"_s);
    }
    Program next;
    QCOMPARE(next.state.numbering, numbering);
    QVERIFY(control<QAction>(&next.start, entry)->isChecked());
    // The next test starts in the tables' numbering.
    control<QAction>(&next.start, u"mnuNumbering_tables"_s)->trigger();
}

void WindowsTest::switchingDirectionChoosesGenesis_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("genesis");
    // Psalms is book 15 among the sedarim and 27 among the chapter-books. Switching does not look
    // for the matching book: it goes back to number 1 of the other list.
    QTest::newRow("from Psalms to chapters") << u"optS_Books15"_s << u"optPrkToSdr"_s << u"optP_Books1"_s;
    QTest::newRow("from Psalms back to sedarim") << u"optP_Books27"_s << u"optSdrToPrk"_s << u"optS_Books1"_s;
}

void WindowsTest::switchingDirectionChoosesGenesis()
{
    QFETCH(QString, book);
    QFETCH(QString, direction);
    QFETCH(QString, genesis);
    Program program;
    // A chapter-book can be pressed after its list has been shown, so the direction is chosen
    // first. In that row the direction changes twice, there and back.
    if (book.startsWith(u"optP"))
        press(&program.start, u"optPrkToSdr"_s);
    press(&program.start, book);
    press(&program.start, direction);
    QVERIFY(option(program, genesis)->isChecked());
    // The state has to follow the options, since it is ConvMode that tells the rest of the program
    // which way to convert.
    QCOMPARE(program.state.ConvMode, direction == u"optSdrToPrk" ? Direction::ModeSdrToPrk : Direction::ModePrkToSdr);
}

void WindowsTest::backKeepsDirectionAndBook()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 31);
    QVERIFY(verses->isVisible());
    QVERIFY(!program.start.isVisible());
    QCOMPARE(program.state.SelPrkBook, 31);

    press(verses, u"cmdBack"_s);
    QVERIFY(!verses->isVisible());
    QVERIFY(program.start.isVisible());
    QVERIFY(option(program, u"optPrkToSdr"_s)->isChecked());
    QVERIFY(option(program, u"optP_Books31"_s)->isChecked());
    QCOMPARE(shown(verses, u"lblSefer"_s), QString());

    press(&program.start, u"cmdGoToChoosePasuk"_s);
    QCOMPARE(verseWindow(), verses);
    QCOMPARE(shown(verses, u"lblSefer"_s), u"   "_s + q(PrkBookNames(31)) + u"   "_s);
}

// Created when first shown, the chapter-book options still take their place
// in the tab order: after the seder-books, before the buttons.
void WindowsTest::chapterBooksKeepTheirTabOrder()
{
    Program program;
    // Brings the chapter-books into being; before that they may be missing from the chain
    // altogether.
    press(&program.start, u"optPrkToSdr"_s);
    QStringList expected;
    for (int book = 1; book <= PrkBookCount; ++book)
        expected << u"optP_Books"_s + QString::number(book);
    expected << u"cmdGoToChoosePasuk"_s;
    QStringList chain;
    // Starts at the last seder-book and moves one place on each pass. The chain is a ring without
    // an end, so the loop is bounded by the expected number of names.
    for (QWidget *w = option(program, u"optS_Books24"_s); chain.size() < expected.size();) {
        w = w->nextInFocusChain();
        chain << w->objectName();
    }
    QCOMPARE(chain, expected);
}

void WindowsTest::activationSetUps_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("caption");
    // Names those of the four controls checked below that the set-up hides; the test demands that
    // the others are visible.
    QTest::addColumn<QStringList>("hidden");
    // What the unit field holds on entry, which is empty unless the set-up fills it in.
    QTest::addColumn<QString>("unitField");
    QTest::addColumn<QString>("focus");
    const QString seder = u"  : הזן את מספר הסדר  "_s;
    const QString chapter = u"  : הזן את מספר הפרק  "_s;
    const QString inChapter = u" : בפרק   "_s;
    const QString inSeder = u" : בסדר   "_s;
    QTest::newRow("sedarim, Genesis") << Direction::ModeSdrToPrk << 1 << seder << inChapter << QStringList()
                                      << QString() << u"txtSdr"_s;
    // Ruth is asked for by verse alone. The unit field is hidden but holds the letter for 1, so
    // that a conversion still has a unit, and the focus goes to the verse field.
    QTest::newRow("sedarim, Ruth") << Direction::ModeSdrToPrk << 14 << u"  : הזן את מספר הפסוק במגילה  "_s << inChapter
                                   << QStringList{u"txtSdr"_s, u"lblInPsk"_s} << u"א"_s << u"txtPsk"_s;
    QTest::newRow("sedarim, Lamentations") << Direction::ModeSdrToPrk << 20 << u"  : הזן את מספר הקינה  "_s << inChapter
                                           << QStringList() << QString() << u"txtSdr"_s;
    QTest::newRow("chapters, Exodus") << Direction::ModePrkToSdr << 2 << chapter << inSeder << QStringList()
                                      << QString() << u"txtSdr"_s;
    // For the Song of Songs the verse in the whole scroll is the entire answer, so the caption
    // says so, and the chapter result and the second caption are hidden.
    QTest::newRow("chapters, Song of Songs")
        << Direction::ModePrkToSdr << 30 << chapter << u" : מספר הפסוק במגילה הוא   "_s
        << QStringList{u"lblOutPsk"_s, u"lblPrkRes"_s} << QString() << u"txtSdr"_s;
    QTest::newRow("chapters, Lamentations")
        << Direction::ModePrkToSdr << 32 << chapter << u" :  בקינה   "_s << QStringList() << QString() << u"txtSdr"_s;
}

void WindowsTest::activationSetUps()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, prompt);
    QFETCH(QString, caption);
    QFETCH(QStringList, hidden);
    QFETCH(QString, unitField);
    QFETCH(QString, focus);
    Program program;
    // After the Song of Songs from chapters, whose set-up hides controls.
    press(continueWith(program, Direction::ModePrkToSdr, 30), u"cmdBack"_s);
    QWidget *verses = continueWith(program, mode, book);
    QVERIFY(QTest::qWaitForWindowActive(verses));

    QCOMPARE(shown(verses, u"lblInPrkOrSdr"_s), prompt);
    QCOMPARE(shown(verses, u"lblOutPrkOrSdr"_s), caption);
    QCOMPARE(shown(verses, u"lblMsg"_s), q(MsgNotes(MsgNote::General)));
    for (const QString &name : {u"txtSdr"_s, u"lblInPsk"_s, u"lblOutPsk"_s, u"lblPrkRes"_s})
        QCOMPARE(control<QWidget>(verses, name)->isVisible(), !hidden.contains(name));
    QCOMPARE(text(verses, u"txtSdr"_s), unitField);
    QCOMPARE(verses->focusWidget()->objectName(), focus);
}

void WindowsTest::conversion_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QStringList>("result"); // book name, unit, verse
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opening");
    QTest::newRow("seder in letters, verse in digits")
        << Direction::ModeSdrToPrk << 1 << u"כד"_s << u"5"_s << QStringList{q(PrkBookNames(1)), u"כז"_s, u"5"_s}
        << q(MsgNotes(MsgNote::General)) << true;
    QTest::newRow("Psalms in letters") << Direction::ModePrkToSdr << 27 << u"קנ"_s << u"ו"_s
                                       << QStringList{q(SdrBookNames(15)), u"יט"_s, u"קכו"_s}
                                       << u"הפסוק המבוקש נמצא בספר חמישי "_s << false;
    QTest::newRow("Genesis 32:33") << Direction::ModePrkToSdr << 1 << u"32"_s << u"33"_s
                                   << QStringList{q(SdrBookNames(1)), u"30"_s, u"30"_s} << q(MsgNotes(MsgNote::General))
                                   << false;
}

void WindowsTest::conversion()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QStringList, result);
    QFETCH(QString, message);
    QFETCH(bool, opening);
    Program program;
    QWidget *verses = search(program, mode, book, unit, verse);
    // Checked before the results, so that a refused input is not mistaken for a wrong conversion.
    QVERIFY(program.messages.shown.isEmpty());
    // The book's name is shown between two spaces on either side, the two numbers without any.
    QCOMPARE(
        (QStringList{shown(verses, u"lblBookName"_s), shown(verses, u"lblPrkRes"_s), shown(verses, u"lblPskRes"_s)}),
        (QStringList{u"  "_s + result[0] + u"  "_s, result[1], result[2]}));
    // The label has to contain the expected note but may hold more, and the blanks at the ends of
    // the note are not compared.
    QVERIFY2(shown(verses, u"lblMsg"_s).contains(message.trimmed()), qPrintable(shown(verses, u"lblMsg"_s)));
    QCOMPARE(!shown(verses, u"lblOpeningPskInSeder"_s).isEmpty(), opening);
    // A successful search leaves the input in place, unlike a refused one.
    QCOMPARE(text(verses, u"txtSdr"_s), unit);
}

// Digits as the user's locale writes them, read as that locale reads them:
// Eastern Arabic digits in an Egyptian Arabic locale find what ASCII digits
// find, and the C locale refuses them.
void WindowsTest::digitsOfTheUsersLocale()
{
    const auto restore = qScopeGuard([system = QLocale()] { QLocale::setDefault(system); });
    const auto results = [](QWidget *verses) {
        return QStringList{shown(verses, u"lblPrkRes"_s), shown(verses, u"lblPskRes"_s)};
    };
    Program program;
    QWidget *verses = search(program, Direction::ModePrkToSdr, 1, u"27"_s, u"5"_s);
    const QStringList found = results(verses);
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    typeAndPressDo(verses, u"٢٧"_s, u"٥"_s);
    QVERIFY(program.messages.shown.isEmpty());
    QCOMPARE(results(verses), found);
    QLocale::setDefault(QLocale::c());
    typeAndPressDo(verses, u"٢٧"_s, u"٥"_s);
    QCOMPARE(program.messages.shown.size(), 1);
    QCOMPARE(program.messages.shown.front().kind, MessageRecorder::Kind::Error);
}

void WindowsTest::refusedInputResetsWindow_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    // The kinds differ by cause: Error for input that is empty, zero or no numeral, Plain for a
    // proper number that the book does not reach. Genesis has 50 chapters, so 51 is the first
    // beyond it.
    QTest::addColumn<MessageRecorder::Kind>("kind");
    QTest::newRow("empty verse") << u"3"_s << QString() << MessageRecorder::Kind::Error;
    QTest::newRow("zero") << u"0"_s << u"1"_s << MessageRecorder::Kind::Error;
    QTest::newRow("no numeral") << u"אא"_s << u"1"_s << MessageRecorder::Kind::Error;
    QTest::newRow("chapter beyond the book") << u"51"_s << u"1"_s << MessageRecorder::Kind::Plain;
}

void WindowsTest::refusedInputResetsWindow()
{
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(MessageRecorder::Kind, kind);
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 1);
    typeAndPressDo(verses, u"1"_s, u"1"_s);
    typeAndPressDo(verses, unit, verse);
    QCOMPARE(program.messages.shown.size(), 1);
    QCOMPARE(program.messages.shown.front().kind, kind);
    for (const QString &field : {u"txtSdr"_s, u"txtPsk"_s})
        QCOMPARE(text(verses, field), QString());
    for (const QString &label : {u"lblBookName"_s, u"lblPrkRes"_s, u"lblPskRes"_s})
        QCOMPARE(shown(verses, label), QString());
    QCOMPARE(verses->focusWidget()->objectName(), u"txtSdr"_s);
}

void WindowsTest::reDoPresetsScrollWithDigit()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 14);
    typeAndPressDo(verses, {}, u"5"_s);
    QCOMPARE(shown(verses, u"lblPrkRes"_s), u"א"_s);

    press(verses, u"cmdReDo"_s);
    QCOMPARE(text(verses, u"txtSdr"_s), u"1"_s);
    QCOMPARE(text(verses, u"txtPsk"_s), QString());
    typeAndPressDo(verses, {}, u"5"_s);
    QCOMPARE(shown(verses, u"lblPrkRes"_s), u"1"_s);
    QCOMPARE(shown(verses, u"lblPskRes"_s), u"5"_s);
}

void WindowsTest::exitQuestion_data()
{
    QTest::addColumn<bool>("fromVerses");
    QTest::addColumn<QString>("way"); // the exit button, a close request or Ctrl+Q
    QTest::addColumn<bool>("yes");
    QTest::newRow("book choice, No") << false << u"button"_s << false;
    QTest::newRow("book choice, Yes") << false << u"button"_s << true;
    QTest::newRow("verse window, No") << true << u"button"_s << false;
    QTest::newRow("verse window, Yes") << true << u"button"_s << true;
    QTest::newRow("close request, No") << true << u"close"_s << false;
    QTest::newRow("close request, Yes") << false << u"close"_s << true;
    QTest::newRow("Ctrl+Q in the book choice, No") << false << u"Ctrl+Q"_s << false;
    QTest::newRow("Ctrl+Q in a field, Yes") << true << u"Ctrl+Q"_s << true;
}

void WindowsTest::exitQuestion()
{
    QFETCH(bool, fromVerses);
    QFETCH(QString, way);
    QFETCH(bool, yes);
    Program program;
    program.messages.answerYes = yes;
    QWidget *window = fromVerses ? continueWith(program, Direction::ModeSdrToPrk, 15) : &program.start;
    activate(window);

    QTimer ask;
    ask.setSingleShot(true);
    connect(&ask, &QTimer::timeout, window, [window, way] {
        if (way == u"close"_s)
            window->close();
        else if (way == u"Ctrl+Q"_s)
            QTest::keyClick(window->focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        else
            press(window, u"cmdEnd"_s);
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    ask.start(0);
    giveUp.start(yes ? 5000 : 50);
    // Only Yes ends the program's event loop.
    QCOMPARE(QCoreApplication::exec(), yes ? 0 : 1);

    QCOMPARE(program.messages.shown.size(), 1);
    QCOMPARE(program.messages.shown.front().text, u" ? האם אתה בטוח שברצונך לצאת מהתוכנית"_s);
    QCOMPARE(program.messages.shown.front().title, u" Kavmelo"_s);
    QVERIFY(window->isVisible());
}

void WindowsTest::aboutBoxOpensOnceAndClosesWithEscape()
{
    Program program;
    QAction *mnuAbout = control<QAction>(&program.start, u"mnuAbout"_s);
    mnuAbout->trigger();
    QWidget *about = topLevel("frmAbout");
    QVERIFY(about && about->isVisible());
    // Becomes null when the box is deleted, which a plain pointer could not show.
    const QPointer<QWidget> open = about;
    // Not modal, so the other windows remain usable while it is open.
    QVERIFY(!about->isModal());
    // The about box shows the major, minor and last parts of the version.
    QCOMPARE(shown(about, u"lblVersion"_s),
             u"גירסה  %1.%2.%3"_s.arg(KAVMELO_VERSION_MAJOR).arg(KAVMELO_VERSION_MINOR).arg(KAVMELO_VERSION_TWEAK));

    // With the box already open the menu entry must bring up the same one, so the pointer found by
    // name is unchanged.
    mnuAbout->trigger();
    QCOMPARE(topLevel("frmAbout"), about);

    activate(about);
    QTest::keyClick(about, Qt::Key_Escape);
    // Polled, because a widget deleted after closing goes away in a later turn of the event loop
    // and not within the key press.
    QTRY_VERIFY(open.isNull());
    QVERIFY(program.start.isVisible());
}

// F1 opens the about box in either main window, over the window it was
// opened from.
void WindowsTest::aboutBoxByF1_data()
{
    QTest::addColumn<bool>("fromVerses");
    QTest::newRow("book choice") << false;
    QTest::newRow("verse window, in a field") << true;
}

void WindowsTest::aboutBoxByF1()
{
    QFETCH(bool, fromVerses);
    Program program;
    QWidget *window = fromVerses ? continueWith(program, Direction::ModeSdrToPrk, 15) : &program.start;
    activate(window);
    QTest::keyClick(window->focusWidget(), Qt::Key_F1);
    QWidget *about = topLevel("frmAbout");
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowHandle()->transientParent(), window->windowHandle());
    QVERIFY(program.messages.shown.isEmpty());
}

// In both frames of options Tab lands on the chosen option, the form kept
// from the last run among them, and Down and Up choose the next and the
// previous option in the frame's order, round its ends.
void WindowsTest::optionFramesByKeys_data()
{
    QTest::addColumn<bool>("verses");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("tabbedFrom");
    QTest::addColumn<QString>("landed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reached");
    QTest::newRow("directions, Down") << false << QString() << u"cmdEnd"_s << u"optSdrToPrk"_s << int(Qt::Key_Down)
                                      << u"optPrkToSdr"_s;
    QTest::newRow("directions, Up round")
        << false << QString() << u"cmdEnd"_s << u"optSdrToPrk"_s << int(Qt::Key_Up) << u"optPrkToSdr"_s;
    QTest::newRow("text forms, kept pointed, Down") << true << u"pointed"_s << u"txtVerseText"_s << u"optPointedText"_s
                                                    << int(Qt::Key_Down) << u"optConsonantsText"_s;
    QTest::newRow("text forms, kept consonants, Down round")
        << true << u"consonants"_s << u"txtVerseText"_s << u"optConsonantsText"_s << int(Qt::Key_Down)
        << u"optFullText"_s;
    QTest::newRow("text forms, Up") << true << u"pointed"_s << u"txtVerseText"_s << u"optPointedText"_s
                                    << int(Qt::Key_Up) << u"optFullText"_s;
}

void WindowsTest::optionFramesByKeys()
{
    QFETCH(bool, verses);
    QFETCH(QString, kept);
    QFETCH(QString, tabbedFrom);
    QFETCH(QString, landed);
    QFETCH(int, key);
    QFETCH(QString, reached);
    QSettings(u"Kavmelo"_s, u"Kavmelo"_s).setValue(u"verse-text/form"_s, kept);
    Program program;
    QWidget *window = verses ? continueWith(program, Direction::ModeSdrToPrk, 1) : &program.start;
    activate(window);
    if (verses)
        typeAndPressDo(window, u"1"_s, u"1"_s);
    control<QWidget>(window, tabbedFrom)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), landed);
    QVERIFY(control<QRadioButton>(window, landed)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    QVERIFY(control<QRadioButton>(window, reached)->isChecked());
    QSettings(u"Kavmelo"_s, u"Kavmelo"_s).clear();
}

// Enter on a direction goes on to its list at the chosen book, which the
// direction chose.
void WindowsTest::enterOnADirectionGoesToItsList()
{
    Program program;
    activate(&program.start);
    auto *direction = control<QRadioButton>(&program.start, u"optSdrToPrk"_s);
    direction->setFocus(Qt::TabFocusReason);
    QTest::keyClick(direction, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), control<QRadioButton>(&program.start, u"optP_Books1"_s));
    QVERIFY(program.start.isVisible());
}

// After verse קיז of Song of Songs, "קטז" typed on Do and Enter answer for
// קטז, 8:13: the letters went to the verse field, the scroll's only one.
void WindowsTest::lettersTypedOnDoGoToTheFirstField()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 19);
    activate(verses);
    typeAndPressDo(verses, QString(), u"קיז"_s);
    QCOMPARE(shown(verses, u"lblPskRes"_s), u"יד"_s); // 8:14
    auto *cmdDo = control<QPushButton>(verses, u"cmdDo"_s);
    cmdDo->setFocus();
    for (const QChar c : u"קטז"_s)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    auto *txtPsk = control<QLineEdit>(verses, u"txtPsk"_s);
    QCOMPARE(QApplication::focusWidget(), txtPsk);
    QCOMPARE(txtPsk->text(), u"קטז"_s);
    QTest::keyClick(txtPsk, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), cmdDo);
    QCOMPARE(shown(verses, u"lblPskRes"_s), u"יג"_s);
    // Space still presses Do.
    QTest::keyClick(cmdDo, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), cmdDo);
}

// Ctrl+C on a text that the keyboard reached, nothing selected, copies it
// whole, as it is read, and says so.
void WindowsTest::ctrlCCopiesTheFocusedText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("copied");
    QTest::newRow("a result") << u"lblPrkRes"_s << u"כז"_s;
    QTest::newRow("the opening box") << u"lblOpeningPskInSeder"_s << u"סדר כד בבראשית פותח\nויהי\nכי-זקן יצחק"_s;
    QTest::newRow("the message line") << u"lblMsg"_s << q(MsgNotes(MsgNote::General));
    QTest::newRow("the verse's box") << u"txtVerseText"_s << q(verseText(verseLine(1, 27, 5), TextForm::Full));
}

void WindowsTest::ctrlCCopiesTheFocusedText()
{
    QFETCH(QString, control);
    QFETCH(QString, copied);
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    typeAndPressDo(verses, u"כד"_s, u"5"_s);
    activate(verses);
    QGuiApplication::clipboard()->clear();
    auto *reached = Kavmelo::control<QWidget>(verses, control);
    reached->setFocus(Qt::TabFocusReason);
    QTest::keyClick(reached, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    auto *notice = verses->findChild<QWidget *>(u"spokenNotice"_s);
    QVERIFY(notice->isVisibleTo(verses));
    QCOMPARE(notice->accessibleName(), u"הועתק: "_s + copied);
}

// The verse's box opens its menu from the keyboard with its first entry
// chosen, each entry named by its caption alone, without the key that Qt
// writes after a tab.
void WindowsTest::verseBoxMenuFromTheKeyboard()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    typeAndPressDo(verses, u"כד"_s, u"5"_s);
    activate(verses);
    auto *box = control<QPlainTextEdit>(verses, u"txtVerseText"_s);
    box->setFocus(Qt::TabFocusReason);
    QStringList names;
    bool chosen = false;
    QTimer::singleShot(0, box, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        chosen = QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }, 2000);
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible())
                names << QAccessible::queryAccessibleInterface(action)->text(QAccessible::Name);
        }
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QVERIFY(chosen);
    QVERIFY(names.contains(QCoreApplication::translate("QWidgetTextControl", "Select All").remove(u'&')));
    for (const QString &name : std::as_const(names))
        QVERIFY2(!name.contains(u'\t'), qPrintable(name));
}

void WindowsTest::returningActivatesOnlyFromAboutBox_data()
{
    QTest::addColumn<bool>("fromAboutBox");
    QTest::newRow("from the about box") << true;
    QTest::newRow("from another window") << false;
}

void WindowsTest::returningActivatesOnlyFromAboutBox()
{
    QFETCH(bool, fromAboutBox);
    Program program;
    control<QAction>(&program.start, u"mnuAbout"_s)->trigger();
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 30);
    activate(verses);
    typeAndPressDo(verses, u"2"_s, u"3"_s);
    const QString note = shown(verses, u"lblMsg"_s);
    QVERIFY(note != q(MsgNotes(MsgNote::General)));
    control<QLineEdit>(verses, u"txtPsk"_s)->setFocus();

    QWidget other;
    other.show();
    activate(fromAboutBox ? topLevel("frmAbout") : &other);
    activate(verses);

    QCOMPARE(shown(verses, u"lblMsg"_s), fromAboutBox ? q(MsgNotes(MsgNote::General)) : note);
    QCOMPARE(verses->focusWidget()->objectName(), fromAboutBox ? u"txtSdr"_s : u"txtPsk"_s);
    QCOMPARE(text(verses, u"txtSdr"_s), u"2"_s);
    QCOMPARE(shown(verses, u"lblPskRes"_s), u"20"_s);
}

void WindowsTest::copyHoldsStoredText_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("message line") << u"lblMsg"_s;
    QTest::newRow("result book") << u"lblBookName"_s;
    QTest::newRow("seder opening") << u"lblOpeningPskInSeder"_s;
}

void WindowsTest::copyHoldsStoredText()
{
    QFETCH(QString, label);
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    typeAndPressDo(verses, u"כד"_s, u"5"_s);
    activate(verses);
    auto *shownLabel = control<ReadingOrderLabel>(verses, label);
    QVERIFY(shownLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(shownLabel->focusPolicy() & Qt::TabFocus);

    shownLabel->setFocus();
    shownLabel->setSelection(0, int(shownLabel->text().size()));
    QTest::keyClick(shownLabel, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), shownLabel->storedText().replace(u"\r\n"_s, u"\n"_s));
}

void WindowsTest::resultLabelsOfferTheReferences_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("key"); // 0: the context menu event of the Menu key
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("entry"); // -1: Escape
    QTest::addColumn<QString>("copied");
    QTest::newRow("book by the Menu key, in Hebrew")
        << u"lblBookName"_s << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << 0 << u"בראשית כז 5"_s;
    QTest::newRow("chapter by Shift+F10, in OSIS")
        << u"lblPrkRes"_s << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << u"Gen.27.5"_s;
    QTest::newRow("verse by the Menu key, in English")
        << u"lblPskRes"_s << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << 2 << u"Genesis 27:5"_s;
    QTest::newRow("chapter by the Menu key, the verse itself")
        << u"lblPrkRes"_s << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << 3
        << q(verseText(verseLine(1, 27, 5), TextForm::Full)) + u" (בראשית כז 5)"_s;
    // Under X the Menu key comes as a context menu event at the mouse pointer.
    QTest::newRow("chapter by the Menu key of X, in English")
        << u"lblPrkRes"_s << 0 << Qt::KeyboardModifiers() << 2 << u"Genesis 27:5"_s;
    QTest::newRow("verse by Shift+F10, closed by Escape")
        << u"lblPskRes"_s << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << -1 << QString();
}

// Each result label opens, from the keyboard, a menu that copies the
// position found whole, its first entry chosen and each entry described by
// what it copies, says what it copied, and shows the same three references
// as its tooltip; once a field is edited, the entries and the tooltip say
// that they are the previous search's; after another search in the book it
// offers only Select All.
void WindowsTest::resultLabelsOfferTheReferences()
{
    QFETCH(QString, label);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, entry);
    QFETCH(QString, copied);
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    typeAndPressDo(verses, u"כד"_s, u"5"_s);
    activate(verses);
    auto *result = control<ReadingOrderLabel>(verses, label);
    QCOMPARE(result->toolTip(), u"בראשית כז 5\nGen.27.5\nGenesis 27:5"_s);

    const QStringList references{u"העתק מראה מקום בעברית"_s, u"העתק מראה מקום OSIS"_s,
                                 u"העתק מראה מקום במספור האנגלי"_s, u"העתק את הפסוק עם מראה המקום"_s};
    const QString selectAll = QCoreApplication::translate("QWidgetTextControl", "Select All");
    // The captions of the entries, read while the menu is open; "left to
    // right" where it was laid out so, "chosen" after the entry chosen.
    QStringList descriptions;
    const auto openMenu = [&] {
        QStringList captions;
        descriptions.clear();
        QTimer::singleShot(0, result, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // The first entry is chosen once the menu has the keyboard.
            QVERIFY(QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }, 2000));
            QList<QAction *> entries;
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries += action;
            }
            for (QAction *action : std::as_const(entries)) {
                captions += action->text();
                if (action == menu->activeAction())
                    captions += u"chosen"_s;
                descriptions += QAccessible::queryAccessibleInterface(action)->text(QAccessible::Description);
            }
            if (menu->layoutDirection() != Qt::RightToLeft)
                captions += u"left to right"_s;
            if (entry >= 0 && entries.size() == 5)
                entries[entry]->trigger();
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        QGuiApplication::clipboard()->clear();
        result->setFocus();
        if (key == 0) {
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
            QCoreApplication::sendEvent(result, &menuKey);
        } else {
            QTest::keyClick(result, Qt::Key(key), modifiers);
        }
        // Where no menu opened, the look at it runs now, not after this call.
        QCoreApplication::processEvents();
        return captions;
    };
    const QStringList references1 =
        QStringList{references[0], u"chosen"_s} + references.mid(1) + QStringList{selectAll};
    QCOMPARE(openMenu(), references1);
    QCOMPARE(descriptions,
             (QStringList{u"בראשית כז 5"_s, u"Gen.27.5"_s, u"Genesis 27:5"_s,
                          q(verseText(verseLine(1, 27, 5), TextForm::Full)) + u" (בראשית כז 5)"_s, QString()}));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    auto *notice = verses->findChild<QWidget *>(u"spokenNotice"_s);
    QCOMPARE(notice->isVisibleTo(verses), true);
    QCOMPARE(notice->accessibleName().startsWith(u"הועתק: "_s), entry >= 0);
    if (entry >= 0)
        QCOMPARE(notice->accessibleName(), u"הועתק: "_s + copied);
    // Offscreen no window takes the focus back from a menu: the window's own
    // focus is where the keyboard returns.
    QCOMPARE(verses->focusWidget(), result);

    // An edit of a field by the user marks what the menu copies, not the
    // window's own writing of a field.
    type(control<QLineEdit>(verses, u"txtSdr"_s), u"ז"_s);
    QVERIFY(result->toolTip().startsWith(u"תוצאת החיפוש הקודם:\n"_s));
    QStringList marked;
    for (const QString &caption : references)
        marked << caption + u" של החיפוש הקודם"_s;
    QCOMPARE(openMenu().mid(2, 2), marked.mid(1, 2));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);

    press(verses, u"cmdReDo"_s);
    QCOMPARE(result->toolTip(), QString());
    typeAndPressDo(verses, u"כד"_s, u"5"_s);
    QCOMPARE(openMenu(), references1);
    press(verses, u"cmdReDo"_s);
    entry = -1;
    QCOMPARE(openMenu(), (QStringList{selectAll, u"chosen"_s}));
}

// From the user's first edit of a field until the next Do, each part of the
// answer (the result line, the opening box and the message line) is
// named as the previous search's; the window's own writing of the fields
// leaves the names.
void WindowsTest::editedFieldMarksTheResultsAsPrevious()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    activate(verses);
    typeAndPressDo(verses, u"כד"_s, u"5"_s);
    // The result line, the opening box and the message line.
    const auto names = [verses] {
        QStringList found;
        for (const auto &result :
             {u"lblBookName"_s, u"lblPrkRes"_s, u"lblPskRes"_s, u"lblOpeningPskInSeder"_s, u"lblMsg"_s})
            found << QAccessible::queryAccessibleInterface(control<QWidget>(verses, result))->text(QAccessible::Name);
        return found;
    };
    const QString opening = u"סדר כד בבראשית פותח\nויהי\nכי-זקן יצחק"_s;
    const QString note = q(MsgNotes(MsgNote::General));
    const QStringList current{u"הפסוק המבוקש נמצא בספר בראשית"_s, u"בפרק כז"_s, u"בפסוק 5"_s, opening, note};
    QCOMPARE(names(), current);
    // A text that the window writes into a field is no edit.
    auto *txtPsk = control<QLineEdit>(verses, u"txtPsk"_s);
    txtPsk->setText(u"5"_s);
    QCOMPARE(names(), current);
    QTest::keyClick(txtPsk, Qt::Key_Backspace);
    QStringList previous;
    for (const QString &name : current)
        previous << u"תוצאת החיפוש הקודם: "_s + name;
    QCOMPARE(names(), previous);
    QCOMPARE(shown(verses, u"lblPrkRes"_s), u"כז"_s);
    type(txtPsk, u"6"_s);
    press(verses, u"cmdDo"_s);
    QCOMPARE(names(), (QStringList{current[0], current[1], u"בפסוק 6"_s, opening, note}));

    // The captions, which the results' names hold, are not shown to a screen
    // reader beside them while a result is shown; without one, they are.
    const auto captionsShown = [verses] {
        QList<bool> shown;
        for (const auto &caption : {u"Label4"_s, u"lblOutPrkOrSdr"_s, u"lblOutPsk"_s})
            shown << !QAccessible::queryAccessibleInterface(control<QWidget>(verses, caption))->state().invisible;
        return shown;
    };
    QCOMPARE(captionsShown(), (QList<bool>{false, false, false}));
    press(verses, u"cmdReDo"_s);
    QCOMPARE(captionsShown(), (QList<bool>{true, true, true}));
}

// The note on the other numberings is a part of the answer too.
void WindowsTest::editedFieldMarksTheNumberingNoteAsPrevious()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 2);
    activate(verses);
    typeAndPressDo(verses, u"20"_s, u"14"_s);
    const auto name = [verses] {
        return QAccessible::queryAccessibleInterface(control<QWidget>(verses, u"lblNumbering"_s))
            ->text(QAccessible::Name);
    };
    const QString note = name();
    QVERIFY(note.contains(u"יז"_s));
    QTest::keyClick(control<QLineEdit>(verses, u"txtPsk"_s), Qt::Key_Backspace);
    QCOMPARE(name(), u"תוצאת החיפוש הקודם: "_s + note);
}

void WindowsTest::verseWindowTabOrder()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 1);
    activate(verses);
    typeAndPressDo(verses, u"1"_s, u"1"_s);
    control<QLineEdit>(verses, u"txtSdr"_s)->setFocus();
    QStringList order;
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // The results follow Do, the parasha and aliyah of a verse of the Torah
    // after them; the empty opening box is no stop. The verse's text and its
    // chosen form follow the message line.
    QCOMPARE(order,
             (QStringList{u"txtPsk"_s, u"cmdDo"_s, u"lblBookName"_s, u"lblPrkRes"_s, u"lblPskRes"_s, u"lblParasha"_s,
                          u"lblMsg"_s, u"txtVerseText"_s, u"optFullText"_s, u"cmdBack"_s, u"cmdEnd"_s, u"cmdReDo"_s,
                          u"txtSdr"_s}));
}

// The box below the results shows the verse found in the form chosen, which
// the next window takes from the settings; a screen reader calls it by its
// consonants. It is a stop of the tab order whose text the keyboard selects.
void WindowsTest::verseTextBoxShowsTheVerseFound()
{
    const QString consonants = u"בראשית ברא אלהים את השמים ואת הארץ׃"_s;
    {
        Program program;
        QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 1);
        auto *box = control<QPlainTextEdit>(verses, u"txtVerseText"_s);
        QCOMPARE(box->toPlainText(), QString());
        QVERIFY(control<QRadioButton>(verses, u"optFullText"_s)->isChecked());
        // Run alone, this is the program's first text: unpacked, shaped and
        // drawn within the press.
        QElapsedTimer timer;
        timer.start();
        typeAndPressDo(verses, u"1"_s, u"1"_s);
        box->repaint();
        qInfo("the first Do with its verse's text took %lld ms", timer.elapsed());
        QCOMPARE(box->toPlainText(), q(verseText(0, TextForm::Full)));
        // A screen reader reads it once, whole, by its consonants: no name
        // before the text, and the text one line.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box);
        QAccessibleTextInterface *text = read->textInterface();
        QVERIFY(text);
        const auto spoken = [text] { return text->text(0, text->characterCount()); };
        QCOMPARE(read->text(QAccessible::Name), QString());
        QCOMPARE(spoken(), consonants);
        int start = -1, end = -1;
        QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end), consonants);
        QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(box->font().family(), u"Ezra SIL"_s);
        QVERIFY(QFontInfo(box->font()).family() == u"Ezra SIL"_s);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(box->textCursor().selectedText(), box->toPlainText());
        QVERIFY(box->isReadOnly());
        press(verses, u"optConsonantsText"_s);
        QCOMPARE(box->toPlainText(), consonants);
        QCOMPARE(QSettings(u"Kavmelo"_s, u"Kavmelo"_s).value(u"verse-text/form"_s).toString(), u"consonants"_s);
        press(verses, u"cmdReDo"_s);
        QCOMPARE(box->toPlainText(), QString());
        QCOMPARE(spoken(), QString());
    }
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 1);
    QVERIFY(control<QRadioButton>(verses, u"optConsonantsText"_s)->isChecked());
    typeAndPressDo(verses, u"1"_s, u"1"_s);
    QCOMPARE(control<QPlainTextEdit>(verses, u"txtVerseText"_s)->toPlainText(), consonants);
    press(verses, u"cmdBack"_s);
    QCOMPARE(control<QPlainTextEdit>(verses, u"txtVerseText"_s)->toPlainText(), QString());
    QSettings(u"Kavmelo"_s, u"Kavmelo"_s).clear();
}

// A settings file that is a FIFO holds up neither the verse window nor a
// choice: the form chosen holds for the run, and one plain message box says
// that it is not kept, at the first choice only.
void WindowsTest::unkeptTextFormSaidOnce()
{
    const QString file = KeptChoices::programFile();
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::remove(file);
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    // Gone also when the test fails: a FIFO left there would hold up the
    // next run's settings as it opens them.
    const auto removeFifo = qScopeGuard([&file] { QFile::remove(file); });
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 1);
    press(verses, u"optConsonantsText"_s);
    press(verses, u"optPointedText"_s);
    typeAndPressDo(verses, u"1"_s, u"1"_s);
    QCOMPARE(control<QPlainTextEdit>(verses, u"txtVerseText"_s)->toPlainText(), q(verseText(0, TextForm::Pointed)));
    QCOMPARE(program.messages.shown.size(), 1);
    QCOMPARE(program.messages.shown[0].kind, MessageRecorder::Kind::Plain);
    QCOMPARE(program.messages.shown[0].text, q(UnkeptChoiceNotice));
}

// The program's own event loop runs: the about box closed any way leaves
// every window as it was, with no exit question.
void WindowsTest::closingAboutBoxAsksNothing_data()
{
    // 0 presses the button, 1 sends Escape and any other value closes the window directly.
    QTest::addColumn<int>("way");
    QTest::newRow("OK") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close box") << 2;
}

void WindowsTest::closingAboutBoxAsksNothing()
{
    QFETCH(int, way);
    Program program;
    control<QAction>(&program.start, u"mnuAbout"_s)->trigger();
    QPointer<QWidget> about = topLevel("frmAbout");
    // The box needs the focus before the loop runs, for the way that closes it by a key.
    activate(about);
    // Once the box is gone and what its closing posted has run, the loop
    // ends with 1; the end of the program would be 0.
    connect(about, &QObject::destroyed, qApp, [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); }); });
    // Runs once the loop has started. With the box as its context the call is dropped should the
    // box be gone by then.
    QTimer::singleShot(0, about, [about, way] {
        if (way == 0)
            press(about, u"cmdOK"_s);
        else if (way == 1)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            about->close();
    });
    QTimer giveUp;
    // A code of its own for running out of time: 2 means that the box was not destroyed, 0 that
    // the program ended, and 1 is the expected end.
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    giveUp.start(5000);
    QCOMPARE(QCoreApplication::exec(), 1);
    // The recorder would hold the exit question had it been asked.
    QVERIFY(program.messages.shown.isEmpty());
    QVERIFY(program.start.isVisible());
}

// Tab reaches each group of options at its chosen option, whichever way the
// direction was chosen; the arrows then move the choice.
void WindowsTest::tabReachesBothBookLists_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("direction clicked") << false;
    QTest::newRow("direction by the arrows") << true;
}

void WindowsTest::tabReachesBothBookLists()
{
    QFETCH(bool, byKeyboard);
    Program program;
    activate(&program.start);
    // Presses Tab until the named control has the focus, ten times at most, and returns the stops
    // on the way. It does not fail by itself, so the caller checks where the focus ended up.
    const auto tabTo = [](const QString &name) {
        QStringList visited;
        for (int step = 0; step < 10 && QApplication::focusWidget()->objectName() != name; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    QCOMPARE(QApplication::focusWidget()->objectName(), u"optS_Books1"_s);
    if (byKeyboard) {
        tabTo(u"optSdrToPrk"_s);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"optSdrToPrk"_s);
        // An arrow key within a group of options moves the focus and the choice together; the
        // comparison of ConvMode below shows that the program heard of it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget()->objectName(), u"optPrkToSdr"_s);
    } else {
        press(&program.start, u"optPrkToSdr"_s);
    }
    QCOMPARE(program.state.ConvMode, Direction::ModePrkToSdr);
    const QStringList visited = tabTo(u"optP_Books1"_s);
    // The stops passed are printed on failure, to show where Tab went instead.
    QVERIFY2(QApplication::focusWidget()->objectName() == u"optP_Books1"_s, qPrintable(visited.join(u", "_s)));
    // From the first chapter-book the arrow must move on to the second and choose it, so the newly
    // shown list works as one group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"optP_Books2"_s);
    QVERIFY(option(program, u"optP_Books2"_s)->isChecked());
}

// Enter presses the focused button, also Do, after which the focus stays on
// it. In the verse field, or in the unit field beside a filled verse field,
// Enter presses Do and the focus goes to Do; in the unit field beside an
// empty verse field it goes on to the verse field. Escape presses nothing.
void WindowsTest::enterInTheVerseWindow_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("found"); // lblPskRes after the key
    QTest::newRow("Return in the verse field")
        << 1 << u"2"_s << u"1"_s << u"txtPsk"_s << int(Qt::Key_Return) << u"cmdDo"_s << u"4"_s;
    QTest::newRow("keypad Enter in the unit field, the verse typed")
        << 1 << u"2"_s << u"1"_s << u"txtSdr"_s << int(Qt::Key_Enter) << u"cmdDo"_s << u"4"_s;
    QTest::newRow("Return in the unit field, no verse typed")
        << 1 << u"2"_s << QString() << u"txtSdr"_s << int(Qt::Key_Return) << u"txtPsk"_s << QString();
    QTest::newRow("Return in the lone verse field of Ruth")
        << 14 << QString() << u"30"_s << u"txtPsk"_s << int(Qt::Key_Return) << u"cmdDo"_s << u"8"_s;
    QTest::newRow("Escape in the verse field")
        << 1 << u"2"_s << u"1"_s << u"txtPsk"_s << int(Qt::Key_Escape) << u"txtPsk"_s << QString();
    QTest::newRow("Return on Do") << 1 << u"2"_s << u"1"_s << u"cmdDo"_s << int(Qt::Key_Return) << u"cmdDo"_s << u"4"_s;
}

void WindowsTest::enterInTheVerseWindow()
{
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(QString, found);
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, book);
    activate(verses);
    type(control<QLineEdit>(verses, u"txtSdr"_s), unit);
    type(control<QLineEdit>(verses, u"txtPsk"_s), verse);
    QWidget *pressed = control<QWidget>(verses, field);
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key(key));
    QCOMPARE(shown(verses, u"lblPskRes"_s), found);
    QVERIFY(program.messages.shown.isEmpty());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // The unit typed stays.
    QCOMPARE(text(verses, u"txtSdr"_s), book == SdrRuth ? u"א"_s : unit);
}

// Down and Up walk the shown book list in its own order, round from the
// last book to the first, Home and End go to its ends, and letters to the
// next book whose name begins with them; each book reached is chosen.
void WindowsTest::bookListsByKeyboard_data()
{
    QTest::addColumn<bool>("chapters");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("keys"); // D Down, U Up, H Home, E End, or letters
    QTest::addColumn<QList<int>>("reached");
    QList<int> sedarim;
    for (int book = 2; book <= SdrBookCount; ++book)
        sedarim << book;
    QList<int> chaptersBack;
    for (int book = PrkBookCount; book >= 1; --book)
        chaptersBack << book;
    QTest::newRow("Down through the seder-books and round")
        << false << 1 << u"D"_s.repeated(SdrBookCount) << sedarim + QList<int>{1};
    QTest::newRow("Up through the chapter-books from Genesis")
        << true << 1 << u"U"_s.repeated(PrkBookCount) << chaptersBack.mid(0, PrkBookCount - 1) + QList<int>{1};
    QTest::newRow("End, Home") << true << 5 << u"EH"_s << QList<int>{39, 1};
    // "שמו" still names Exodus, "שמוא" Samuel.
    QTest::newRow("letters: Samuel") << false << 1 << u"שמוא"_s << QList<int>{2, 2, 2, 8};
    QTest::newRow("letters: the same letter again, round")
        << true << 1 << u"מממממממ"_s << QList<int>{10, 11, 20, 26, 28, 10, 11};
}

void WindowsTest::bookListsByKeyboard()
{
    QFETCH(bool, chapters);
    QFETCH(int, from);
    QFETCH(QString, keys);
    QFETCH(QList<int>, reached);
    Program program;
    activate(&program.start);
    if (chapters)
        press(&program.start, u"optPrkToSdr"_s);
    const QString list = chapters ? u"optP_Books"_s : u"optS_Books"_s;
    press(&program.start, list + QString::number(from));
    option(program, list + QString::number(from))->setFocus(Qt::TabFocusReason);
    QList<int> walked;
    for (const QChar key : keys) {
        QWidget *focused = QApplication::focusWidget();
        if (key == u'D' || key == u'U' || key == u'H' || key == u'E') {
            const Qt::Key arrow = key == u'D' ? Qt::Key_Down
                : key == u'U'                 ? Qt::Key_Up
                : key == u'H'                 ? Qt::Key_Home
                                              : Qt::Key_End;
            QTest::keyClick(focused, arrow);
        } else {
            type(focused, QString(key));
        }
        const QString name = QApplication::focusWidget()->objectName();
        QVERIFY2(name.startsWith(list), qPrintable(name));
        walked << name.mid(list.size()).toInt();
        QVERIFY2(option(program, name)->isChecked(), qPrintable(name));
    }
    QCOMPARE(walked, reached);
}

// Enter on a book option goes on to the verse window with that book, as the
// continue button does, also on a book that has the focus but is not yet the
// one chosen; Escape does nothing there.
void WindowsTest::enterOnABookContinues_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("book");
    QTest::addColumn<bool>("chosen"); // before Enter
    QTest::addColumn<bool>("continues");
    QTest::newRow("Return") << Qt::Key_Return << u"optS_Books3"_s << true << true;
    QTest::newRow("Enter of the keypad") << Qt::Key_Enter << u"optS_Books3"_s << true << true;
    QTest::newRow("a chapter-book") << Qt::Key_Return << u"optP_Books5"_s << true << true;
    QTest::newRow("a book focused, not chosen") << Qt::Key_Return << u"optS_Books3"_s << false << true;
    QTest::newRow("Escape") << Qt::Key_Escape << u"optS_Books3"_s << true << false;
    QTest::newRow("Return on a direction") << Qt::Key_Return << u"optSdrToPrk"_s << true << false;
}

void WindowsTest::enterOnABookContinues()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, book);
    QFETCH(bool, chosen);
    QFETCH(bool, continues);
    Program program;
    activate(&program.start);
    if (book.startsWith(u"optP_"))
        press(&program.start, u"optPrkToSdr"_s);
    if (chosen)
        press(&program.start, book);
    option(program, book)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(program.start.isVisible(), !continues);
    QCOMPARE(verseWindow() && verseWindow()->isVisible(), continues);
    QVERIFY(program.messages.shown.isEmpty());
    if (continues)
        QCOMPARE(program.state.book(), book.mid(10).toInt());
}

// The verse window with both fields filled and the focus in `from`; returns
// the field `to`.
namespace {

// Both fields are filled, so that the one reached by the key has a text to select. The Program is
// the caller's, because the returned field is used after this function ends.
QLineEdit *bothFieldsFilled(Program &program, const QString &from, const QString &to)
{
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    activate(verses);
    type(control<QLineEdit>(verses, u"txtSdr"_s), u"כד"_s);
    type(control<QLineEdit>(verses, u"txtPsk"_s), u"5"_s);
    // Set directly and not by a key, so the key press in the test is the first move by Tab.
    control<QLineEdit>(verses, from)->setFocus();
    return control<QLineEdit>(verses, to);
}

} // namespace

// Reached by Tab or Shift+Tab, a field that holds a text selects it, so that
// typing replaces it, but only after its focus was reported: a screen reader
// that hears of the selection first never speaks the field's name.
void WindowsTest::tabIntoAFilledFieldSelectsIt_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("field");
    QTest::newRow("Tab") << u"txtSdr"_s << Qt::Key_Tab << u"txtPsk"_s;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, which is why the row needs no
    // modifier.
    QTest::newRow("Shift+Tab") << u"txtPsk"_s << Qt::Key_Backtab << u"txtSdr"_s;
}

void WindowsTest::tabIntoAFilledFieldSelectsIt()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, field);
    Program program;
    QLineEdit *target = bothFieldsFilled(program, from, field);

    // The focus is reported when the key has been handled; the selection
    // comes with the next turn of the event loop.
    QTest::keyClick(QApplication::focusWidget(), key);
    QCOMPARE(QApplication::focusWidget(), target);
    // Must be empty at this moment: a selection already made here would have come before the focus
    // was reported.
    QCOMPARE(target->selectedText(), QString());
    // QTRY_COMPARE runs the event loop while it waits, which lets the postponed selection happen.
    QTRY_COMPARE(target->selectedText(), target->text());
}

void WindowsTest::typingAtOnceAfterTabReplacesTheField_data()
{
    // The same two rows serve both tests, so a change to the table above changes this test as
    // well.
    tabIntoAFilledFieldSelectsIt_data();
}

// A fast typist, or a script, types before the next turn of the event loop.
void WindowsTest::typingAtOnceAfterTabReplacesTheField()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, field);
    Program program;
    QLineEdit *target = bothFieldsFilled(program, from, field);

    QTest::keyClick(QApplication::focusWidget(), key);
    // Sent with no wait after the Tab, so the postponed selection has not had its turn. The old
    // text must still give way: 5 followed by 99 ends as 99 and not as 599, and a selection that
    // comes late must not swallow the first 9 either.
    QTest::keyClicks(target, u"99"_s);
    QCOMPARE(target->text(), u"99"_s);
}

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
