// SPDX-License-Identifier: GPL-3.0-or-later
// The reading view and the search by words, opened from the book choice
// window's menu and driven as a user would, its message boxes recorded.
#include "data/verse_text.h"
#include "ui/application.h"
#include "ui/kept_choices.h"
#include "ui/verse_text_box.h"
#include "window_driver.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// The letters of a document drawn larger than its font, each with the marks
// after it left out.
QString largeLettersIn(const QTextDocument &document, const QFont &font)
{
    QString letters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            if (piece.fragment().charFormat().fontPointSize() > font.pointSizeF() * 1.2)
                letters += piece.fragment().text().front();
        }
    }
    return letters;
}

// The window of a menu entry of the book choice window, `typed` into its
// field and Enter pressed there.
QWidget *entered(Program &program, const QString &entry, const char *window, const QString &field, const QString &typed)
{
    control<QAction>(&program.start, entry)->trigger();
    QWidget *shown = topLevel(window);
    auto *edit = control<QLineEdit>(shown, field);
    type(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    return shown;
}

// The form of the text that the windows read from the settings.
TextForm keptForm(Program &program)
{
    return VerseTextBox::keptForm(KeptChoices(program.messages));
}

} // namespace

class ReadingWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(*qApp); }
    void readingView();
    void readingViewRefusal();
    void largeLetters();
    void largeLettersInTheVerseWindow();
    void searchOpensTheVerse();
    void searchInTheChosenBook();
    void sederOfTheVerseFound();
};

void ReadingWindowsTest::readingView()
{
    Program program;
    control<QAction>(&program.start, u"mnuRead"_s)->trigger();
    QWidget *reading = topLevel("frmReading");
    QVERIFY(reading && reading->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(reading));
    auto *reference = control<QLineEdit>(reading, u"txtReference"_s);
    QCOMPARE(QApplication::focusWidget(), reference);
    type(reference, u"Gen 28"_s);
    QTest::keyClick(reference, Qt::Key_Return);

    QCOMPARE(reading->windowTitle(), u"קריאה: בראשית כח א – כח כב"_s);
    auto *view = control<QTextBrowser>(reading, u"txtPassage"_s);
    const QStringList paragraphs = view->toPlainText().split(u'\n');
    // Genesis 28 begins in seder 25 at its verse 20 and runs into seder 26;
    // each verse's numbers stand before its text.
    QCOMPARE(paragraphs.mid(0, 2), (QStringList{u"סדר כה"_s, u"בראשית פרק כח"_s}));
    QCOMPARE(paragraphs[2], u"(כ | כח א) "_s + q(verseText(verseLine(1, 28, 1), keptForm(program))));
    QVERIFY(paragraphs.contains(u"סדר כו"_s));
    QCOMPARE(paragraphs.size(), 22 + 3);

    // A copy ends with the passage's reference.
    view->selectAll();
    view->copy();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(u"סדר כה"_s) && copied.endsWith(u"׃ (בראשית כח א – כח כב)"_s), qPrintable(copied));
    QVERIFY(!copied.contains(QChar(0x00A0)));
    QVERIFY(program.messages.shown.isEmpty());
}

// The Codex's large letters drawn large, kept plain in a copy.
void ReadingWindowsTest::largeLetters()
{
    Program program;
    QWidget *reading = entered(program, u"mnuRead"_s, "frmReading", u"txtReference"_s, u"Deut 6:4"_s);
    auto *view = control<QTextBrowser>(reading, u"txtPassage"_s);
    QCOMPARE(largeLettersIn(*view->document(), view->font()), u"עד"_s);
    view->selectAll();
    view->copy();
    QVERIFY(QGuiApplication::clipboard()->text().contains(q(verseText(verseLine(5, 6, 4), keptForm(program)))));
}

// The same in the verse window's text box.
void ReadingWindowsTest::largeLettersInTheVerseWindow()
{
    Program program;
    QWidget *verses = search(program, Direction::ModePrkToSdr, 5, u"ו"_s, u"ד"_s);
    auto *box = control<QPlainTextEdit>(verses, u"txtVerseText"_s);
    QCOMPARE(largeLettersIn(*box->document(), box->font()), u"עד"_s);
    QCOMPARE(box->toPlainText(), q(verseText(verseLine(5, 6, 4), keptForm(program))));
}

void ReadingWindowsTest::readingViewRefusal()
{
    Program program;
    entered(program, u"mnuRead"_s, "frmReading", u"txtReference"_s, u"Gen 51"_s);
    QCOMPARE(program.messages.shown.size(), 1);
    QVERIFY(program.messages.shown.front().text.contains(u"50"_s));
}

void ReadingWindowsTest::searchOpensTheVerse()
{
    Program program;
    QWidget *search = entered(program, u"mnuSearch"_s, "frmSearch", u"txtWords"_s, u"מזבח לה׳"_s);
    QVERIFY(search->isVisible());

    auto *found = control<QListWidget>(search, u"lstFound"_s);
    QCOMPARE(control<QLabel>(search, u"lblCount"_s)->text(), u"נמצאו 16 פסוקים"_s);
    QCOMPARE(found->count(), 16);
    // Each verse by its references and its text, the words found marked.
    const QString second = found->item(1)->text();
    QCOMPARE(second,
             u"בראשית יב ז (בראשית סדר י ז): וַיֵּרָא יְהוָה אֶל־אַבְרָם וַיֹּאמֶר לְזַרְעֲךָ אֶתֵּן אֶת־הָאָרֶץ "
             u"הַזֹּאת וַיִּבֶן שָׁם «מִזְבֵּחַ לַיהוָה» הַנִּרְאֶה אֵלָיו׃"_s);
    QVERIFY(QTest::qWaitForWindowActive(search));
    QCOMPARE(QApplication::focusWidget(), found);

    // Choosing one opens the verse window there, from chapters.
    QTest::keyClick(found, Qt::Key_Down);
    QTest::keyClick(found, Qt::Key_Return);
    QWidget *verses = verseWindow();
    QVERIFY(verses && verses->isVisible());
    QCOMPARE(program.state.ConvMode, Direction::ModePrkToSdr);
    QCOMPARE(program.state.SelPrkBook, 1);
    QCOMPARE(control<QLineEdit>(verses, u"txtSdr"_s)->text(), u"יב"_s);
    QCOMPARE(control<QLineEdit>(verses, u"txtPsk"_s)->text(), u"ז"_s);
    QVERIFY(!shown(verses, u"lblPskRes"_s).isEmpty());
    QVERIFY(program.messages.shown.isEmpty());

    // Another verse of the list, in another book, while the verse window
    // stays open: the window is set up for that book.
    found->setCurrentRow(4);
    QVERIFY2(found->currentItem()->text().startsWith(u"דברים כז ה"_s), qPrintable(found->currentItem()->text()));
    emit found->itemActivated(found->currentItem());
    QCOMPARE(program.state.SelPrkBook, 5);
    QCOMPARE(shown(verses, u"lblSefer"_s).trimmed(), u"דברים"_s);
    QCOMPARE(control<QLineEdit>(verses, u"txtSdr"_s)->text(), u"כז"_s);
    QVERIFY(program.messages.shown.isEmpty());
}

void ReadingWindowsTest::searchInTheChosenBook()
{
    Program program;
    QWidget *search = entered(program, u"mnuSearch"_s, "frmSearch", u"txtWords"_s, u"יקוק"_s);
    auto *words = control<QLineEdit>(search, u"txtWords"_s);
    QCOMPARE(control<QLabel>(search, u"lblCount"_s)->text(),
             u"המילים נמצאו ב־5195 פסוקים, יותר מ־500: הוסף מילה או חפש בספר הנבחר בלבד"_s);
    QCOMPARE(control<QListWidget>(search, u"lstFound"_s)->count(), 0);

    // Jonah chosen in the book choice window.
    program.state.ConvMode = Direction::ModePrkToSdr;
    program.state.SelPrkBook = 19;
    control<QCheckBox>(search, u"chkInBook"_s)->setChecked(true);
    QTest::keyClick(words, Qt::Key_Return);
    QCOMPARE(control<QLabel>(search, u"lblCount"_s)->text(), u"נמצאו 19 פסוקים"_s);
}

// Ctrl+R after a result: the whole seder of the verse found, that verse
// marked and scrolled into view; nothing before a result.
void ReadingWindowsTest::sederOfTheVerseFound()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModePrkToSdr, 1);
    control<QAction>(verses, u"actRead"_s)->trigger();
    QVERIFY(!topLevel("frmReading"));
    typeAndPressDo(verses, u"כט"_s, u"כ"_s);
    control<QAction>(verses, u"actRead"_s)->trigger();
    QWidget *reading = topLevel("frmReading");
    QVERIFY(reading && reading->isVisible());
    QCOMPARE(reading->windowTitle(), u"קריאה: בראשית כח י – כט ל"_s);
    auto *view = control<QTextBrowser>(reading, u"txtPassage"_s);
    QVERIFY(view->toHtml().contains(u"asked"_s));
    QVERIFY(view->verticalScrollBar()->value() > 0);
    // The caret at the verse found, where a screen reader begins.
    const QString caretAt = view->textCursor().block().text().replace(QChar(QChar::Nbsp), u' ');
    QVERIFY2(caretAt.startsWith(u"(לג | כט כ) "_s), qPrintable(caretAt));
}

QTEST_MAIN(ReadingWindowsTest)
#include "test_reading_windows.moc"
