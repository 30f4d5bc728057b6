// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/notes.h"
#include "annotations/psalms_locator.h"
#include "annotations/seder_openings.h"
#include "conversion/bible_references.h"
#include "conversion/input_reading.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"
#include "forms/about_texts.h"
#include "forms/book_choice_form.h"
#include "forms/book_list_keys.h"
#include "forms/logical_order.h"
#include "forms/result_references.h"
#include "forms/verse_form.h"
#include "forms/weekly_portion_form.h"
#include "message_recorder.h"
#include "verse_window.h"

#include <QTest>

// Test data columns travel as QVariant, so the program's own types in them are made known to Qt's
// meta-type system: TextForm for verseTextShown, CivilDate for weeklyPortion. The macro has to
// stand outside any namespace, which is why the names are qualified.
Q_DECLARE_METATYPE(Kavmelo::TextForm)
Q_DECLARE_METATYPE(Kavmelo::CivilDate)

using namespace Kavmelo;
using namespace Qt::StringLiterals;
using namespace std::literals;

namespace {

// The verse window after the book choice window handed it a direction and
// a book.
struct VerseWindow
{
    // Handed to openVerseWindow, press, reDo and activate alike. A test that wants another
    // numbering sets it here after activated() and before press(), as numberingChosen does.
    ProgramState state;
    VerseForm form;
    // The message boxes of the last press() alone, since press() empties the list before it
    // starts.
    MessageRecorder messages;
    // What the last press() found: empty before the first press and after a refused one, so it
    // tells a conversion from a refusal.
    std::optional<Position> result;
};

// Gives each test a window of its own on a fresh ProgramState, without passing through the book
// choice window. The book's number counts within the list of the direction given: 14 is Ruth from
// sedarim, but from chapters Ruth is 31.
VerseWindow activated(Direction mode, int book)
{
    VerseWindow w;
    openVerseWindow(w.state, w.form, mode, std::int16_t(book));
    return w;
}

// One search as the user makes it: both fields filled, then Do. The texts are put in the fields
// directly and not through editField, so the mark of a previous result is tested only where a test
// calls editField or typeOnDo itself. Whatever the fields held, an alef preset for a scroll
// included, is overwritten.
void press(VerseWindow &w, const QString &unit, const QString &verse)
{
    w.form.txtSdr.text = u(unit);
    w.form.txtPsk.text = u(verse);
    // Without this a test that presses several times would count the boxes of the earlier presses
    // too, and checks such as "exactly one box" would fail.
    w.messages.shown.clear();
    w.result = pressDo(w.form, w.state, w.messages, cNumberReading());
}

// Keys as a book list gets them, each with the text it types.
struct ListKeys
{
    // Runs parallel to texts: key i types text i. The two lists must be of one length, because
    // bookListKeys indexes texts with the positions of keys.
    QList<ListKey> keys;
    QStringList texts;
};

// Keys that move through the list and type nothing: each gets a null text, which keeps the two
// lists equally long.
ListKeys moving(const QList<ListKey> &keys)
{
    return {keys, QStringList(keys.size())};
}

// One Other key for each UTF-16 unit of the string. A Hebrew letter is one unit, and a blank
// counts as a key too, so the seven characters of "שמואל ב" make seven keys and need seven times
// and seven expected books in their row.
ListKeys typing(const QString &letters)
{
    ListKeys typed;
    for (const QChar letter : letters) {
        typed.keys << ListKey::Other;
        typed.texts << QString(letter);
    }
    return typed;
}

// The book, unit and verse found, joined by bars, so that one comparison covers all three; an
// emptied window gives "||". The book's name keeps its padding blanks. The texts are read whether
// or not their labels are visible: Song of Songs from chapters hides lblPrkRes, yet its row
// expects the 1 that the label holds.
QString shown(const VerseWindow &w)
{
    return q(w.form.lblBookName.text + u'|' + w.form.lblPrkRes.text + u'|' + w.form.lblPskRes.text);
}

} // namespace

// The tests of what the windows hold and say, run on plain form structures without a screen. The
// class has no fields: each test builds its own window or form, so none depends on another having
// run before it. Where a slot has a partner ending in _data, Qt Test calls the partner first and
// then runs the slot once for each row, and QFETCH reads the columns by name and type, so both
// must agree between the two.
class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    void numberingChosen_data();
    void numberingChosen();
    void refusalHints_data();
    void refusalHints();
    void weeklyPortion_data();
    void weeklyPortion();
    void weeklyPortionInTheNumberingChosen();
    void activation_data();
    void activation();
    void conversion_data();
    void conversion();
    void genesisOtherEditionVerse();
    void nehemiahExtraVerseIsNotedOnce();
    void openingShownThenCleared_data();
    void openingShownThenCleared();
    void lettersFollowEachFieldPerPress();
    void ruthAfterActivationAndAfterReDo();
    void refusal_data();
    void refusal();
    void references_data();
    void references();
    void referencesGoWithTheResult();
    void verseTextShown_data();
    void verseTextShown();
    void verseTextGoesWithTheResult();
    void resultsAreNamedByTheirCaptions_data();
    void resultsAreNamedByTheirCaptions();
    void resultIsSpokenOnlyWhileShown();
    void everyVerseThroughThePress();
    void bookChoiceAtStart();
    void switchingDirectionChoosesGenesis();
    void continueRecordsTheBook();
    void backAfterAnEntryNotFromTheList();
    void aboutTexts();
    void bookListKeys_data();
    void bookListKeys();
    void bookPlaces_data();
    void bookPlaces();
    void logicalOrderOfLeftToRightTexts_data();
    void logicalOrderOfLeftToRightTexts();
    void editedFieldMakesThePreviousResult();
    void typingOnDoGoesToTheFirstField_data();
    void typingOnDoGoesToTheFirstField();
    void enterInAField_data();
    void enterInAField();
    void verseWindowNamesItsBook();
};

// ListKeys can be a column only once its type is declared, so this stands ahead of
// bookListKeys_data. It names the type of the unnamed namespace above, which is visible throughout
// this file.
Q_DECLARE_METATYPE(ListKeys)

void FormsTest::activation_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("unitCaption");
    // The names of the controls expected to be hidden, parted by blanks. activation() looks each
    // name up as a substring, so no control's name may be part of another's.
    QTest::addColumn<QString>("hidden");
    // The unit that activation writes into the field by itself: alef for the scrolls that have a
    // single unit, otherwise nothing.
    QTest::addColumn<QString>("txtSdr");
    QTest::newRow("Genesis from sedarim")
        << Direction::ModeSdrToPrk << 1 << u"  : הזן את מספר הסדר  "_s << u" : בפרק   "_s << QString() << QString();
    // Ruth is one unit when counted in sedarim, so its unit field and the caption of the verse
    // field are hidden, the unit is preset, and the prompt asks for the verse in the scroll.
    QTest::newRow("Ruth from sedarim") << Direction::ModeSdrToPrk << 14 << u"  : הזן את מספר הפסוק במגילה  "_s
                                       << u" : בפרק   "_s << u"txtSdr lblInPsk"_s << u"א"_s;
    QTest::newRow("Song of Songs from sedarim") << Direction::ModeSdrToPrk << 19 << u"  : הזן את מספר הפסוק במגילה  "_s
                                                << u" : בפרק   "_s << u"txtSdr lblInPsk"_s << u"א"_s;
    // Lamentations is asked for by lament, so unlike Ruth and Song of Songs it keeps both fields
    // and gets no preset.
    QTest::newRow("Lamentations from sedarim")
        << Direction::ModeSdrToPrk << 20 << u"  : הזן את מספר הקינה  "_s << u" : בפרק   "_s << QString() << QString();
    QTest::newRow("Psalms from chapters")
        << Direction::ModePrkToSdr << 27 << u"  : הזן את מספר הפרק  "_s << u" : בסדר   "_s << QString() << QString();
    // In this direction the chapter is typed and the scroll's single unit is the result, so it is
    // the result's side that loses its unit and verse caption. The caption left over then
    // introduces the verse number.
    QTest::newRow("Song of Songs from chapters")
        << Direction::ModePrkToSdr << 30 << u"  : הזן את מספר הפרק  "_s << u" : מספר הפסוק במגילה הוא   "_s
        << u"lblOutPsk lblPrkRes"_s << QString();
    QTest::newRow("Ruth from chapters") << Direction::ModePrkToSdr << 31 << u"  : הזן את מספר הפרק  "_s
                                        << u" : מספר הפסוק במגילה הוא   "_s << u"lblOutPsk lblPrkRes"_s << QString();
    QTest::newRow("Lamentations from chapters")
        << Direction::ModePrkToSdr << 32 << u"  : הזן את מספר הפרק  "_s << u" :  בקינה   "_s << QString() << QString();
}

// Opens the window twice on the same form, first for Ruth from sedarim and then for the row's
// book. A control that the second opening failed to show again would be caught by the visibility
// checks.
void FormsTest::activation()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, prompt);
    QFETCH(QString, unitCaption);
    QFETCH(QString, hidden);
    QFETCH(QString, txtSdr);
    // A scroll set-up first, so that activation has to undo what it hid.
    VerseWindow w = activated(Direction::ModeSdrToPrk, 14);
    // Takes away the alef that the first opening preset, so that the alef expected in the scroll
    // rows can only come from the second opening.
    w.form.txtSdr.text.clear();
    openVerseWindow(w.state, w.form, mode, std::int16_t(book));

    // The two directions number their books separately, so the name has to be looked up in the
    // list of the row's direction: 20 is Lamentations from sedarim, while from chapters
    // Lamentations is 32.
    const QString name = q(mode == Direction::ModeSdrToPrk ? SdrBookNames(book) : PrkBookNames(book));
    QCOMPARE(q(w.form.lblSefer.text), u"   "_s + name + u"   "_s);
    QCOMPARE(q(w.form.lblInPrkOrSdr.text), prompt);
    QCOMPARE(q(w.form.lblOutPrkOrSdr.text), unitCaption);
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::General));
    QCOMPARE(q(w.form.txtSdr.text), txtSdr);
    // A hidden unit field must be disabled as well, hence the two checks on it; the other controls
    // are checked for visibility alone.
    QCOMPARE(w.form.txtSdr.visible, !hidden.contains(u"txtSdr"_s));
    QCOMPARE(w.form.txtSdr.enabled, !hidden.contains(u"txtSdr"_s));
    QCOMPARE(w.form.lblInPsk.visible, !hidden.contains(u"lblInPsk"_s));
    QCOMPARE(w.form.lblOutPsk.visible, !hidden.contains(u"lblOutPsk"_s));
    QCOMPARE(w.form.lblPrkRes.visible, !hidden.contains(u"lblPrkRes"_s));
    // The focus belongs in the first field that can be typed in: the unit field, or the verse
    // field where the unit field is hidden.
    QCOMPARE(w.form.focus,
             std::optional(hidden.contains(u"txtSdr"_s) ? VerseForm::Field::txtPsk : VerseForm::Field::txtSdr));
}

// What the window shows after one press: result, message line, opening.
void FormsTest::conversion_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    // In the form that shown() gives: the padded book name, the unit and the verse between bars.
    QTest::addColumn<QString>("result");
    // The whole message line. For Psalms it is the text for the place located, so locatePsalm has
    // to find the verse before its result can be dereferenced.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("opening"); // slot, 0: none
    QTest::newRow("Psalms 150:6") << Direction::ModePrkToSdr << 27 << u"150"_s << u"6"_s << u"   תהילים    |19|126"_s
                                  << q(psalmPlaceText(*locatePsalm(150, 6))) << 0;
    QTest::newRow("Psalms seder 1:1") << Direction::ModeSdrToPrk << 15 << u"1"_s << u"1"_s << u"   תהילים    |1|1"_s
                                      << q(psalmPlaceText(*locatePsalm(1, 1))) << 0;
    // Together with the row after it this fixes the border between two sedarim: 119:72 is verse 1
    // of seder 17, and 119:71 is verse 167 of seder 16. Only the verse that opens the seder brings
    // up its opening here, slot 16.
    QTest::newRow("Psalms 119:72 opens seder 17")
        << Direction::ModePrkToSdr << 27 << u"119"_s << u"72"_s << u"   תהילים    |17|1"_s
        << q(psalmPlaceText(*locatePsalm(119, 72))) << 16;
    // Both fields in letters, 16 and 167, so both numbers of the result come in letters too, 119
    // and 71.
    QTest::newRow("Psalms seder 16:167 in letters")
        << Direction::ModeSdrToPrk << 15 << u"טז"_s << u"קסז"_s << u"   תהילים    |קיט|עא"_s
        << q(psalmPlaceText(*locatePsalm(119, 71))) << 0;
    // Typing seder 24 shows its opening even though verse 5 and not verse 1 is asked for. From
    // chapters the opening is expected at 27:1, the verse that begins the seder.
    QTest::newRow("Genesis seder 24 opens with its text")
        << Direction::ModeSdrToPrk << 1 << u"24"_s << u"5"_s << u"   בראשית    |27|5"_s << q(MsgNotes(MsgNote::General))
        << 1;
    QTest::newRow("Genesis 27:1 opens seder 24") << Direction::ModePrkToSdr << 1 << u"27"_s << u"1"_s
                                                 << u"   בראשית    |24|1"_s << q(MsgNotes(MsgNote::General)) << 1;
    // The verse just before that border: 26:35 is verse 51 of seder 23, while 27:1 is verse 1 of
    // seder 24. No opening is expected.
    QTest::newRow("Genesis 26:35, last of seder 23") << Direction::ModePrkToSdr << 1 << u"26"_s << u"35"_s
                                                     << u"   בראשית    |23|51"_s << q(MsgNotes(MsgNote::General)) << 0;
    // Chapter 32 begins a verse earlier in other editions, so the verse they call 32:1 lies one
    // place back in the seder: 54 here, 53 in the note.
    QTest::newRow("Genesis 32:1 in other editions")
        << Direction::ModePrkToSdr << 1 << u"32"_s << u"1"_s << u"   בראשית    |29|54"_s
        << q(MsgNotes(MsgNote::Gen32Edition)) + u" סדר :  29  פסוק: 53"_s << 0;
    // The same border from the other side: seder 29 verse 53 is 31:55 in the tables, and the note
    // adds that other editions call it 32:1.
    QTest::newRow("Genesis seder 29:53 is 31:55")
        << Direction::ModeSdrToPrk << 1 << u"29"_s << u"53"_s << u"   בראשית    |31|55"_s
        << q(MsgNotes(MsgNote::Gen32Edition)) + u"32  פסוק: 1 "_s << 0;
    // Samuel is one book in sedarim and two in chapters, so a seder can run from one into the
    // other: verse 21 of seder 20 is already 2 Samuel 1:1, and the result has to name the second
    // book.
    QTest::newRow("Samuel seder 20:21 into 2 Samuel") << Direction::ModeSdrToPrk << 8 << u"20"_s << u"21"_s
                                                      << u"   שמואל ב'    |1|1"_s << q(MsgNotes(MsgNote::General)) << 0;
    // Ezra and Nehemiah are likewise one book in sedarim. The number added to the note, 69, is one
    // more than the 68 found.
    QTest::newRow("Ezra seder 7:73 is Nehemiah 7:68")
        << Direction::ModeSdrToPrk << 23 << u"7"_s << u"73"_s << u"   נחמיה    |7|68"_s
        << q(MsgNotes(MsgNote::Neh7Edition)) + u"69"_s << 0;
    // The scroll is counted as one run of verses. Chapter 1 has 17, so 2:1 is verse 17 + 1 = 18 of
    // unit 1.
    QTest::newRow("Song of Songs 2:1 from chapters")
        << Direction::ModePrkToSdr << 30 << u"2"_s << u"1"_s << u"   שיר השירים    |1|18"_s
        << q(MsgNotes(MsgNote::SongOfSongs)) << 0;
    QTest::newRow("Lamentations lament 3") << Direction::ModeSdrToPrk << 20 << u"ג"_s << u"סו"_s
                                           << u"   איכה    |ג|סו"_s << q(MsgNotes(MsgNote::Lamentations)) << 0;
}

// Follows one accepted press through the three places it fills: the result labels, the message
// line and the opening.
void FormsTest::conversion()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(int, opening);
    VerseWindow w = activated(mode, book);
    press(w, unit, verse);
    // A message box would mean a refusal, so this separates a refused input from a wrong
    // conversion before the labels are compared.
    QVERIFY(w.messages.shown.isEmpty());
    QCOMPARE(shown(w), result);
    QCOMPARE(q(w.form.lblMsg.text), message);
    // Slot 0 stands for no opening and must not be looked up, so the expected text is empty in
    // that case.
    QCOMPARE(w.form.lblOpeningPskInSeder.text, opening ? SdrOpenings(opening) : std::u16string());
}

// 32:33 exists only in editions whose chapter 32 opens a verse earlier; there
// it is the verse that our tables count as 32:32, seder 30 verse 30.
void FormsTest::genesisOtherEditionVerse()
{
    // 32:33 and 32:32 must lead to the same place, seder 30 verse 30, and differ in the message
    // line: for 32:33 the number typed was already the other editions', so the general line is
    // shown and no edition note. 33:1 then follows on at verse 31, so the extra number shifts
    // nothing after it.
    VerseWindow w = activated(Direction::ModePrkToSdr, 1);
    press(w, u"32"_s, u"33"_s);
    QCOMPARE(shown(w), u"   בראשית    |30|30"_s);
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::General));
    // Asks the decision alone, without a form, because the mark of the shifted verse is not
    // visible in the labels. The decision is kept in a variable since get_if gives a pointer into
    // it; that pointer is null if the press was refused, which the check tests before reading the
    // mark.
    const PressDecision shifted = decidePress(Direction::ModePrkToSdr, 1, u"32", u"33", cNumberReading());
    const PressResult *shiftedPress = std::get_if<PressResult>(&shifted);
    QVERIFY(shiftedPress && shiftedPress->gen32Shifted);
    press(w, u"32"_s, u"32"_s);
    QCOMPARE(shown(w), u"   בראשית    |30|30"_s);
    // 32:32 typed as the tables count it gets the note, with the verse one place back: seder 30
    // verse 29 for 30.
    QCOMPARE(q(w.form.lblMsg.text), q(MsgNotes(MsgNote::Gen32Edition)) + u" סדר :  30  פסוק: 29"_s);
    press(w, u"33"_s, u"1"_s);
    QCOMPARE(shown(w), u"   בראשית    |30|31"_s);
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::General));
}

// In chapter 7 of Nehemiah, 72 and 73 both lead to Ezra seder 7 verse 77, in line with 7:68 being
// verse 73 of that seder. Each of the two numbers has a message of its own, so the line must
// follow what was typed and not only the place found.
void FormsTest::nehemiahExtraVerseIsNotedOnce()
{
    VerseWindow w = activated(Direction::ModePrkToSdr, 37);
    press(w, u"7"_s, u"73"_s);
    QCOMPARE(shown(w), u"   עזרא    |7|77"_s);
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::Neh7Of73));
    // As with Genesis 32:33, the mark of the extra verse is read from the decision itself, which
    // stays in a variable while the pointer into it is used.
    const PressDecision extra = decidePress(Direction::ModePrkToSdr, 37, u"7", u"73", cNumberReading());
    const PressResult *extraPress = std::get_if<PressResult>(&extra);
    QVERIFY(extraPress && extraPress->neh7Has73);
    press(w, u"7"_s, u"72"_s);
    QCOMPARE(shown(w), u"   עזרא    |7|77"_s);
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::Neh7Of72));
    // A verse ahead of the differing ones: the line must return to the general text and not keep
    // the note of the press before.
    press(w, u"7"_s, u"67"_s);
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::General));
}

// Job's seder 7 opens with words of its own; whatever follows its result
// takes them away.
enum class AfterOpening { SederWithout, Refusal, AnotherSearch, Back };
Q_DECLARE_METATYPE(AfterOpening)

void FormsTest::openingShownThenCleared_data()
{
    QTest::addColumn<AfterOpening>("after");
    QTest::newRow("a seder without an opening") << AfterOpening::SederWithout;
    QTest::newRow("a refusal") << AfterOpening::Refusal;
    QTest::newRow("another search") << AfterOpening::AnotherSearch;
    QTest::newRow("back to the books") << AfterOpening::Back;
}

// Brings up an opening, does the row's action, and expects the label empty whichever it was. The
// first check matters: without it an opening that never appeared would pass too.
void FormsTest::openingShownThenCleared()
{
    QFETCH(AfterOpening, after);
    VerseWindow w = activated(Direction::ModeSdrToPrk, 16);
    press(w, u"7"_s, u"1"_s);
    // Seder 7 of Job has its opening in slot 20. Slots are numbered over all books together and
    // are not seder numbers.
    QCOMPARE(w.form.lblOpeningPskInSeder.text, SdrOpenings(20));
    switch (after) {
    // An accepted press, so the result is replaced and not removed; the opening must still go, as
    // seder 3 has none.
    case AfterOpening::SederWithout:
        press(w, u"3"_s, u"1"_s);
        break;
    // Job has no seder 9. The one message box proves that the press was refused and that the label
    // was not cleared by some other path.
    case AfterOpening::Refusal:
        press(w, u"9"_s, u"1"_s);
        QCOMPARE(w.messages.shown.size(), 1);
        break;
    case AfterOpening::AnotherSearch:
        reDo(w.form, w.state);
        break;
    case AfterOpening::Back:
        back(w.form);
        break;
    }
    QCOMPARE(w.form.lblOpeningPskInSeder.text, std::u16string());
}

// The unit found is written as the unit was typed and the verse as the verse was typed, each apart
// from the other and anew at each press. All three presses ask for seder 2 verse 1, which is
// Genesis 2:4, so only the writing may change: letter and digit, digit and letter, then digits in
// both.
void FormsTest::lettersFollowEachFieldPerPress()
{
    VerseWindow w = activated(Direction::ModeSdrToPrk, 1);
    press(w, u"ב"_s, u"1"_s);
    QCOMPARE(shown(w), u"   בראשית    |ב|4"_s);
    press(w, u"2"_s, u"א"_s);
    QCOMPARE(shown(w), u"   בראשית    |2|ד"_s);
    press(w, u"2"_s, u"1"_s);
    QCOMPARE(shown(w), u"   בראשית    |2|4"_s);
}

// The scroll's one unit is preset as the letter alef at activation, as the
// digit 1 after a reset: the result chapter follows.
void FormsTest::ruthAfterActivationAndAfterReDo()
{
    VerseWindow w = activated(Direction::ModeSdrToPrk, 14);
    // The field's own text is handed back to press(), so the search runs on the preset unit as it
    // would for a user who cannot see the field.
    press(w, q(w.form.txtSdr.text), u"5"_s);
    QCOMPARE(shown(w), u"   רות    |א|5"_s);
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::Ruth));
    reDo(w.form, w.state);
    QCOMPARE(w.form.txtSdr.text, u"1"s);
    // The unit field is hidden for Ruth, so a new search has to start in the verse field; focus on
    // the unit would leave the user nowhere to type.
    QCOMPARE(w.form.focus, std::optional(VerseForm::Field::txtPsk));
    press(w, q(w.form.txtSdr.text), u"5"_s);
    QCOMPARE(shown(w), u"   רות    |1|5"_s);

    // A refusal resets the hidden unit just as reDo does. Ruth has 85 verses, so 86 is refused;
    // the field must then hold 1 and not be empty, or the user, who cannot reach it, could not
    // search again.
    VerseWindow refused = activated(Direction::ModeSdrToPrk, 14);
    press(refused, q(refused.form.txtSdr.text), u"86"_s);
    QCOMPARE(refused.messages.shown.size(), 1);
    QCOMPARE(refused.form.txtSdr.text, u"1"s);
    // Proves that the unit left by the refusal works: chapter 1 has 22 verses, so verse 30 of the
    // scroll is 30 - 22 = 8 of chapter 2.
    press(refused, q(refused.form.txtSdr.text), u"30"_s);
    QCOMPARE(shown(refused), u"   רות    |2|8"_s);
}

void FormsTest::refusal_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MessageRecorder::Kind>("kind"); // unreadable input with the error icon
    const auto error = MessageRecorder::Kind::Error;
    const auto plain = MessageRecorder::Kind::Plain;
    // A field that is empty, zero or no numeral is told apart by its own message and shown as an
    // error. A number that can be read but lies past the book or chapter gets a plain box that
    // gives the real count.
    QTest::newRow("empty unit") << Direction::ModeSdrToPrk << 1 << QString() << u"1"_s << q(InputMessages::EmptyUnit)
                                << error;
    QTest::newRow("empty verse") << Direction::ModeSdrToPrk << 1 << u"1"_s << QString() << q(InputMessages::EmptyVerse)
                                 << error;
    QTest::newRow("zero") << Direction::ModePrkToSdr << 1 << u"0"_s << u"1"_s << q(InputMessages::Zero) << error;
    // The blank after the letters is what makes this unreadable: without it the text is the
    // numeral 21.
    QTest::newRow("no numeral") << Direction::ModePrkToSdr << 1 << u"כא "_s << u"1"_s << q(InputMessages::Unreadable)
                                << error;
    QTest::newRow("unit beyond the book")
        << Direction::ModeSdrToPrk << 8 << u"35"_s << u"1"_s << u" בספר  שמואל    יש  34  סדרים  "_s << plain;
    // The chapter exists and only the verse is too high: Psalm 117 has 2 verses and 3 is asked
    // for. The message therefore names the chapter and counts verses, where the row before counts
    // units.
    QTest::newRow("verse beyond the chapter") << Direction::ModePrkToSdr << 27 << u"117"_s << u"3"_s
                                              << u" בספר  תהילים   בפרק 117  יש  2  פסוקים  "_s << plain;
    // 40000 does not fit in the 16 bits in which positions are kept, whose highest value is 32767.
    // The input must be refused for its size, with the true count of 50 chapters, and not wrap
    // round to some other number.
    QTest::newRow("a huge unit tells the real count")
        << Direction::ModePrkToSdr << 1 << u"40000"_s << u"1"_s << u" בספר  בראשית    יש  50  פרקים  "_s << plain;
}

// Makes a successful search first, so that the refusal has a result to take away, and then checks
// that nothing of it remains.
void FormsTest::refusal()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QString, message);
    QFETCH(MessageRecorder::Kind, kind);
    VerseWindow w = activated(mode, book);
    // Unit 2, verse 5 exists in the books of all the rows, in the direction each row uses; a new
    // row must keep to that or the check after this one fails.
    press(w, u"2"_s, u"5"_s);
    QVERIFY(!w.form.lblPskRes.text.empty());
    // A converted position leaves the focus where it was.
    QVERIFY(!w.form.focus);
    press(w, unit, verse);
    QVERIFY(!w.result);
    QCOMPARE(w.messages.shown.size(), 1);
    QCOMPARE(w.messages.shown[0].text, message);
    QCOMPARE(w.messages.shown[0].kind, kind);
    // Both fields are emptied, the one that was readable included, and the search starts over from
    // the unit field. That holds for these rows because none is a scroll with a hidden unit; there
    // the unit is reset to 1 instead.
    QCOMPARE(w.form.txtSdr.text, std::u16string());
    QCOMPARE(w.form.txtPsk.text, std::u16string());
    QCOMPARE(shown(w), u"||"_s);
    QCOMPARE(w.form.lblOpeningPskInSeder.text, std::u16string());
    QCOMPARE(w.form.lblMsg.text, MsgNotes(MsgNote::General));
    QCOMPARE(w.form.focus, std::optional(VerseForm::Field::txtSdr));
}

// A screen reader reads each result with the caption before it, and hears
// the whole result line once after Do, in the window's reading order, and
// then the verse found in its consonants.
void FormsTest::resultsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    // An empty name means that the label is not to be announced at all.
    QTest::addColumn<QStringList>("names"); // lblBookName, lblPrkRes, lblPskRes
    QTest::addColumn<QString>("spoken");
    // The message line is stored with padding blanks, which speech drops, so the expected text is
    // built from the simplified form.
    const QString general = q(MsgNotes(MsgNote::General)).simplified();
    // Fixes the order of what is spoken: the place, the message line, the seder's opening, the
    // weekly portion with its aliyah, and last the verse. The numbers keep the writing typed, here
    // a letter for the chapter and a digit for the verse.
    QTest::newRow("from sedarim, with an opening")
        << Direction::ModeSdrToPrk << 1 << u"כד"_s << u"5"_s
        << QStringList{u"הפסוק המבוקש נמצא בספר בראשית"_s, u"בפרק כז"_s, u"בפסוק 5"_s}
        << u"הפסוק המבוקש נמצא בספר בראשית, בפרק כז, בפסוק 5. "_s + general
            + u". סדר כד בבראשית פותח ויהי כי-זקן יצחק. פרשת תולדות, עלייה חמישית. "_s
              u"ורבקה שמעת בדבר יצחק אל־עשו בנו וילך עשו השדה לצוד ציד להביא׃"_s;
    QTest::newRow("from chapters") << Direction::ModePrkToSdr << 2 << u"3"_s << u"1"_s
                                   << QStringList{u"הפסוק המבוקש נמצא בספר שמות"_s, u"בסדר 2"_s, u"בפסוק 1"_s}
                                   << u"הפסוק המבוקש נמצא בספר שמות, בסדר 2, בפסוק 1. "_s + general
            + u". פרשת שמות, עלייה רביעית. "_s
              u"ומשה היה רעה את־צאן יתרו חתנו כהן מדין וינהג את־הצאן אחר המדבר ויבא אל־הר האלהים חרבה׃"_s;
    // Lamentations is not part of the weekly Torah portions, so the verse follows the message line
    // directly, and the unit is named as a lament instead of a seder.
    QTest::newRow("a lament") << Direction::ModePrkToSdr << 32 << u"2"_s << u"1"_s
                              << QStringList{u"הפסוק המבוקש נמצא בספר קינות (איכה)"_s, u"בקינה 2"_s, u"בפסוק 1"_s}
                              << u"הפסוק המבוקש נמצא בספר קינות (איכה), בקינה 2, בפסוק 1. "_s
            + q(MsgNotes(MsgNote::Lamentations)).simplified()
            + u" איכה יעיב באפו אדני את־בת־ציון השליך משמים ארץ תפארת ישראל ולא־זכר הדם־רגליו ביום אפו׃"_s;
    QTest::newRow("Ruth from sedarim") << Direction::ModeSdrToPrk << 14 << u"א"_s << u"30"_s
                                       << QStringList{u"הפסוק המבוקש נמצא בספר רות"_s, u"בפרק ב"_s, u"בפסוק 8"_s}
                                       << u"הפסוק המבוקש נמצא בספר רות, בפרק ב, בפסוק 8. "_s
            + q(MsgNotes(MsgNote::Ruth)).simplified()
            + u" ויאמר בעז אל־רות הלוא שמעת בתי אל־תלכי ללקט בשדה אחר וגם לא תעבורי מזה וכה תדבקין עם־נערתי׃"_s;
    // The unit and the verse caption are hidden: the verse follows the
    // scroll's caption.
    QTest::newRow("Song of Songs from chapters")
        << Direction::ModePrkToSdr << 30 << u"2"_s << u"1"_s
        << QStringList{u"הפסוק המבוקש נמצא בספר שיר השירים"_s, QString(), u"מספר הפסוק במגילה הוא 18"_s}
        << u"הפסוק המבוקש נמצא בספר שיר השירים, מספר הפסוק במגילה הוא 18. "_s
            + q(MsgNotes(MsgNote::SongOfSongs)).simplified() + u" אני חבצלת השרון שושנת העמקים׃"_s;
    // The other numberings after the message line, before the verse.
    QTest::newRow("Exodus 20:14, numbered otherwise")
        << Direction::ModePrkToSdr << 2 << u"20"_s << u"14"_s
        << QStringList{u"הפסוק המבוקש נמצא בספר שמות"_s, u"בסדר 15"_s, u"בפסוק 34"_s}
        << u"הפסוק המבוקש נמצא בספר שמות, בסדר 15, בפסוק 34. "_s + general
            + u". בכתב יד לנינגרד ובתרגומים האנגליים: פרק 20 פסוק 17. פרשת יתרו, עלייה שישית. לא תחמד בית רעך לא־תחמד אשת רעך ועבדו ואמתו ושורו וחמרו וכל אשר לרעך׃"_s;
}

// Checks the same result twice: as the separate names of the three labels, and as the one line
// spoken after Do.
void FormsTest::resultsAreNamedByTheirCaptions()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QStringList, names);
    QFETCH(QString, spoken);
    VerseWindow w = activated(mode, book);
    press(w, unit, verse);
    QVERIFY(w.result);
    // The extra parentheses keep the commas inside the braces from being taken as parting the
    // macro's arguments. A label is chosen by pointer to member, so resultName can tell which of
    // the form's labels is meant and find its caption.
    QCOMPARE((QStringList{q(resultName(w.form, &VerseForm::lblBookName)), q(resultName(w.form, &VerseForm::lblPrkRes)),
                          q(resultName(w.form, &VerseForm::lblPskRes))}),
             names);
    QCOMPARE(q(spokenResult(w.form)), spoken);
}

// Nothing is spoken of a result that the window no longer shows: after a
// refusal, another search or going back.
void FormsTest::resultIsSpokenOnlyWhileShown()
{
    // Walks one window through its states. Each of refusal, reDo and back needs a shown result to
    // take away, so a successful press comes before each one.
    VerseWindow w = activated(Direction::ModeSdrToPrk, 1);
    QCOMPARE(spokenResult(w.form), std::u16string());
    // Where spokenResult is silent, repeatedAnswer says that there is no result yet: the user
    // pressed a key to hear it, and silence would not tell them whether the key worked.
    QCOMPARE(repeatedAnswer(w.form), u"אין עדיין תוצאה לחיפוש."s);
    press(w, u"2"_s, u"5"_s);
    QVERIFY(!spokenResult(w.form).empty());
    QCOMPARE(repeatedAnswer(w.form), spokenResult(w.form));
    // The key that repeats the answer says it as the previous search's once
    // a field was edited.
    editField(w.form, VerseForm::Field::txtSdr, u"3");
    QVERIFY(q(repeatedAnswer(w.form)).startsWith(u"תוצאת החיפוש הקודם: הפסוק המבוקש נמצא בספר בראשית, בפרק"_s));
    // The words for the previous search introduce the whole answer once; they must not be repeated
    // for each label, though each label's own name carries them.
    QCOMPARE(q(repeatedAnswer(w.form)).count(u"תוצאת החיפוש הקודם"_s), 1);
    press(w, u"99"_s, u"1"_s);
    QCOMPARE(spokenResult(w.form), std::u16string());
    QCOMPARE(repeatedAnswer(w.form), u"אין עדיין תוצאה לחיפוש."s);
    QCOMPARE(resultName(w.form, &VerseForm::lblPrkRes), std::u16string());
    press(w, u"2"_s, u"5"_s);
    reDo(w.form, w.state);
    QCOMPARE(spokenResult(w.form), std::u16string());
    press(w, u"2"_s, u"5"_s);
    back(w.form);
    QCOMPARE(spokenResult(w.form), std::u16string());
}

// Every verse of the Bible, typed in either division, shows a result inside
// the tables and a message line.
void FormsTest::references_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    // Keeps the writing typed for the unit and the verse, and says "seder" where the unit found is
    // one.
    QTest::addColumn<QString>("hebrew");
    // Follows the Leningrad numbering, which can differ from the tables that the Hebrew reference
    // uses.
    QTest::addColumn<QString>("osis");
    QTest::addColumn<QString>("english");
    QTest::newRow("Genesis seder 24:5 in letters")
        << Direction::ModeSdrToPrk << 1 << u"כד"_s << u"ה"_s << u"בראשית כז ה"_s << u"Gen.27.5"_s << u"Genesis 27:5"_s;
    QTest::newRow("Genesis 27:5 in letters") << Direction::ModePrkToSdr << 1 << u"כז"_s << u"ה"_s
                                             << u"בראשית סדר כד ה"_s << u"Gen.27.5"_s << u"Genesis 27:5"_s;
    QTest::newRow("chapter in digits, verse in letters") << Direction::ModePrkToSdr << 1 << u"27"_s << u"ה"_s
                                                         << u"בראשית סדר 24 ה"_s << u"Gen.27.5"_s << u"Genesis 27:5"_s;
    // The three references part here: the tables and the English Bibles say 31:55, and the Codex
    // says 32:1. The next two rows carry the shift through chapter 32: the tables' 32:1 is 32:2 in
    // the Codex, and 32:33, typed as other editions have it, is 32:32 in English.
    QTest::newRow("Genesis 31:55 of the tables") << Direction::ModeSdrToPrk << 1 << u"29"_s << u"53"_s
                                                 << u"בראשית 31 55"_s << u"Gen.32.1"_s << u"Genesis 31:55"_s;
    QTest::newRow("Genesis 32:1 of the tables") << Direction::ModePrkToSdr << 1 << u"32"_s << u"1"_s
                                                << u"בראשית סדר 29 54"_s << u"Gen.32.2"_s << u"Genesis 32:1"_s;
    QTest::newRow("Genesis 32:33 of other editions") << Direction::ModePrkToSdr << 1 << u"32"_s << u"33"_s
                                                     << u"בראשית סדר 30 30"_s << u"Gen.32.33"_s << u"Genesis 32:32"_s;
    // The tables count the four short commandments as one verse, so one place found becomes a
    // range, 20:13 to 20:16, in both the OSIS and the English reference.
    QTest::newRow("Exodus 20:13, four commandments")
        << Direction::ModePrkToSdr << 2 << u"20"_s << u"13"_s << u"שמות סדר 15 33"_s << u"Exod.20.13-Exod.20.16"_s
        << u"Exodus 20:13\u201316"_s;
    // The tables' 26:1 takes in the Codex's 25:19 as well. The OSIS range therefore begins in the
    // chapter before, while the English reference stays a single verse.
    QTest::newRow("Numbers 26:1, two chapters") << Direction::ModePrkToSdr << 4 << u"26"_s << u"1"_s
                                                << u"במדבר סדר 22 10"_s << u"Num.25.19-Num.26.1"_s << u"Numbers 26:1"_s;
    // The opposite case: one verse of the tables and the Codex runs over two English ones, the
    // second of them in the next chapter.
    QTest::newRow("Isaiah 63:19, two English chapters")
        << Direction::ModePrkToSdr << 12 << u"63"_s << u"19"_s << u"ישעיה סדר 25 34"_s << u"Isa.63.19"_s
        << u"Isaiah 63:19\u201364:1"_s;
    // English Bibles do not number a psalm's title, so the first verse of Psalm 3 becomes "title".
    QTest::newRow("Psalm 3's title") << Direction::ModePrkToSdr << 27 << u"ג"_s << u"א"_s << u"תהילים סדר א יט"_s
                                     << u"Ps.3.1"_s << u"Psalm 3, title"_s;
    // Here the title takes up two verses, so the English number is 3 - 2 = 1.
    QTest::newRow("Psalms 51:3") << Direction::ModePrkToSdr << 27 << u"51"_s << u"3"_s << u"תהילים סדר 7 29"_s
                                 << u"Ps.51.3"_s << u"Psalms 51:1"_s;
    QTest::newRow("Psalms seder 16:167 in letters") << Direction::ModeSdrToPrk << 15 << u"טז"_s << u"קסז"_s
                                                    << u"תהילים קיט עא"_s << u"Ps.119.71"_s << u"Psalms 119:71"_s;
    // The Twelve are one book in sedarim, so the Hebrew reference names them together, while the
    // other two name Malachi. Its 3:19 begins the English chapter 4.
    QTest::newRow("Malachi 3:19") << Direction::ModePrkToSdr << 26 << u"3"_s << u"19"_s << u"שנים עשר סדר 21 51"_s
                                  << u"Mal.3.19"_s << u"Malachi 4:1"_s;
    QTest::newRow("Ruth from sedarim") << Direction::ModeSdrToPrk << 14 << u"א"_s << u"5"_s << u"רות א 5"_s
                                       << u"Ruth.1.5"_s << u"Ruth 1:5"_s;
    // A scroll has no seder to name, so the reference gives only the verse in the scroll: 22
    // verses of chapter 1 and one more make 23.
    QTest::newRow("Ruth from chapters") << Direction::ModePrkToSdr << 31 << u"ב"_s << u"א"_s << u"רות פסוק כג"_s
                                        << u"Ruth.2.1"_s << u"Ruth 2:1"_s;
    QTest::newRow("Lamentations from chapters") << Direction::ModePrkToSdr << 32 << u"2"_s << u"5"_s
                                                << u"קינות (איכה) קינה 2 5"_s << u"Lam.2.5"_s << u"Lamentations 2:5"_s;
}

// Compares the references kept with the result and then the two ways they reach the user, so a
// change in the order or wording of the menu shows up here.
void FormsTest::references()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QString, hebrew);
    QFETCH(QString, osis);
    QFETCH(QString, english);
    VerseWindow w = activated(mode, book);
    press(w, unit, verse);
    QVERIFY(w.form.references);
    QCOMPARE(q(w.form.references->hebrew), hebrew);
    QCOMPARE(q(w.form.references->osis), osis);
    QCOMPARE(q(w.form.references->english), english);

    // The menu copies the three under their captions; the tooltip shows them.
    const auto copies = referenceCopies(*w.form.references);
    // The order is part of what is checked: Hebrew, OSIS, English, both in the menu and in the
    // lines of the tooltip. The inner parentheses shield the braces' comma from the macro.
    QCOMPARE(copies[0], (ReferenceCopy{u"העתק מראה מקום בעברית"s, u(hebrew)}));
    QCOMPARE(copies[1], (ReferenceCopy{u"העתק מראה מקום OSIS"s, u(osis)}));
    QCOMPARE(copies[2], (ReferenceCopy{u"העתק מראה מקום במספור האנגלי"s, u(english)}));
    QCOMPARE(q(referencesToolTip(*w.form.references)), hebrew + u'\n' + osis + u'\n' + english);
}

// There is something to copy exactly while a result is shown.
void FormsTest::referencesGoWithTheResult()
{
    // Each way of losing the result is tried after a fresh successful press, so that the
    // references are known to be there beforehand.
    VerseWindow w = activated(Direction::ModeSdrToPrk, 1);
    QVERIFY(!w.form.references);
    press(w, u"24"_s, u"5"_s);
    QVERIFY(w.form.references);
    // Coming back from the about box keeps the result and what it copies.
    activate(w.form, w.state);
    QCOMPARE(w.form.references->osis, u"Gen.27.5"s);
    reDo(w.form, w.state);
    QVERIFY(!w.form.references);
    press(w, u"24"_s, u"5"_s);
    // Genesis has no seder 44; the single box confirms that this press was refused.
    press(w, u"44"_s, u"1"_s);
    QCOMPARE(w.messages.shown.size(), 1);
    QVERIFY(!w.form.references);
    press(w, u"24"_s, u"5"_s);
    back(w.form);
    QVERIFY(!w.form.references);
}

// The box shows the verse found in the form chosen, several verses each
// after its number; the copy menu's last entry copies it with the Hebrew
// reference after it.
void FormsTest::verseTextShown_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<TextForm>("form");
    // What the box holds, with no-break spaces where a line must not be broken.
    QTest::addColumn<QString>("shown");
    // What the clipboard gets: the same verse with ordinary blanks, then the Hebrew reference in
    // brackets.
    QTest::addColumn<QString>("copied");
    QTest::newRow("one verse") << Direction::ModePrkToSdr << 3 << u"19"_s << u"1"_s << TextForm::Consonants
                               << u"וידבר יהוה אל־משה לאמר"_s << u"וידבר יהוה אל־משה לאמר (ויקרא סדר 15 1)"_s;
    // The same verse as the row before, found from the other side. The text is alike and only the
    // reference changes: it names the chapter, in the letters typed.
    QTest::newRow("in letters, from sedarim")
        << Direction::ModeSdrToPrk << 3 << u"טו"_s << u"א"_s << TextForm::Consonants << u"וידבר יהוה אל־משה לאמר"_s
        << u"וידבר יהוה אל־משה לאמר (ויקרא יט א)"_s;
    // One result that stands for four Leningrad verses. Each gets its verse number, tied to its
    // first word by a no-break space so that the number cannot be left alone at the end of a line;
    // the copy has a plain blank there.
    QTest::newRow("four verses, each after its number")
        << Direction::ModePrkToSdr << 2 << u"20"_s << u"13"_s << TextForm::Consonants
        << u"(יג)\u00A0לא תרצח׃ (יד)\u00A0לא תנאף׃ (טו)\u00A0לא תגנב׃ (טז)\u00A0לא־תענה ברעך עד שקר׃"_s
        << u"(יג) לא תרצח׃ (יד) לא תנאף׃ (טו) לא תגנב׃ (טז) לא־תענה ברעך עד שקר׃ (שמות סדר 15 33)"_s;
    // The two verses lie in different chapters, so the verse number alone would be unclear and the
    // chapter stands before it: 25:19, then 26:1. Within one chapter, as in the row before, the
    // verse number is enough.
    QTest::newRow("two verses across a chapter")
        << Direction::ModePrkToSdr << 4 << u"26"_s << u"1"_s << TextForm::Consonants
        << u"(כה\u00A0יט)\u00A0ויהי אחרי המגפה (כו\u00A0א)\u00A0ויאמר יהוה אל־משה ואל אלעזר בן־אהרן הכהן לאמר׃"_s
        << u"(כה יט) ויהי אחרי המגפה (כו א) ויאמר יהוה אל־משה ואל אלעזר בן־אהרן הכהן לאמר׃ (במדבר סדר 22 10)"_s;
    // The expected text is made from the verse itself by turning the blank before a square bracket
    // into a no-break space, so the bracketed word stays on the line of the word it belongs to.
    // The copy keeps the blank.
    QTest::newRow("a ketiv kept on the line of its qere")
        << Direction::ModePrkToSdr << 1 << u"8"_s << u"17"_s << TextForm::Consonants
        << q(Kavmelo::verseText(verseLine(1, 8, 17), TextForm::Consonants)).replace(u" ["_s, u"\u00A0["_s)
        << q(Kavmelo::verseText(verseLine(1, 8, 17), TextForm::Consonants)) + u" (בראשית סדר 7 3)"_s;
    QTest::newRow("with the vowels") << Direction::ModePrkToSdr << 1 << u"1"_s << u"1"_s << TextForm::Pointed
                                     << q(Kavmelo::verseText(0, TextForm::Pointed))
                                     << q(Kavmelo::verseText(0, TextForm::Pointed)) + u" (בראשית סדר 1 1)"_s;
}

void FormsTest::verseTextShown()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(TextForm, form);
    QFETCH(QString, shown);
    QFETCH(QString, copied);
    VerseWindow w = activated(mode, book);
    // Chosen before the press: the form of text is kept by the window and applies to the searches
    // that follow.
    chooseTextForm(w.form, form);
    press(w, unit, verse);
    QCOMPARE(q(w.form.verseTextBox.text), shown);
    QCOMPARE(verseCopy(w.form), (ReferenceCopy{u"העתק את הפסוק עם מראה המקום"s, u(copied)}));
}

// Another form shows the verse found in it at once and the next one too; a
// refusal, another search and going back empty the box.
void FormsTest::verseTextGoesWithTheResult()
{
    VerseWindow w = activated(Direction::ModePrkToSdr, 1);
    press(w, u"1"_s, u"1"_s);
    // Without any choice the box shows the full form.
    QCOMPARE(w.form.verseTextBox.text, Kavmelo::verseText(0, TextForm::Full));
    // No press follows: the verse already found must change its form in place.
    chooseTextForm(w.form, TextForm::Consonants);
    QCOMPARE(w.form.verseTextBox.text, u"בראשית ברא אלהים את השמים ואת הארץ׃"s);
    QCOMPARE(spokenVerseText(w.form), w.form.verseTextBox.text);
    press(w, u"1"_s, u"2"_s);
    QCOMPARE(w.form.verseTextBox.text, Kavmelo::verseText(1, TextForm::Consonants));
    press(w, u"99"_s, u"1"_s);
    QCOMPARE(w.form.verseTextBox.text, std::u16string());
    QCOMPARE(spokenVerseText(w.form), std::u16string());
    press(w, u"1"_s, u"1"_s);
    reDo(w.form, w.state);
    QCOMPARE(w.form.verseTextBox.text, std::u16string());
    press(w, u"1"_s, u"1"_s);
    back(w.form);
    QCOMPARE(w.form.verseTextBox.text, std::u16string());
    // With no result left, choosing another form must not bring the last verse back into the box.
    chooseTextForm(w.form, TextForm::Full);
    QCOMPARE(w.form.verseTextBox.text, std::u16string());
}

// Types every verse of every book in both divisions and checks what holds for all of them, where
// the tables of rows above fix single values. One window serves a whole book, so each press also
// has to replace what the press before it left behind.
void FormsTest::everyVerseThroughThePress()
{
    for (Direction mode : {Direction::ModeSdrToPrk, Direction::ModePrkToSdr}) {
        const bool sedarim = mode == Direction::ModeSdrToPrk;
        for (int b = 1; b <= (sedarim ? SdrBookCount : PrkBookCount); ++b) {
            VerseWindow w = activated(mode, b);
            for (int u = 1; u <= (sedarim ? SdrCount(b) : PrkCount(b)); ++u) {
                for (int v = 1; v <= (sedarim ? PskInSdr(b, u) : PskInPrk(b, u)); ++v) {
                    // The unit goes in as digits and the verse as Hebrew letters, on purpose
                    // unlike each other: the checks below then see whether each label follows the
                    // writing of its own field.
                    press(w, QString::number(u), q(HebNumerals(v).Text));
                    // Direction, book, unit and verse, printed when a check fails; without it
                    // nothing would tell which of the many verses it was.
                    const QString where = u"%1 %2 %3:%4"_s.arg(int(mode)).arg(b).arg(u).arg(v);
                    QVERIFY2(w.result && w.messages.shown.isEmpty(), qPrintable(where));
                    const Position r = *w.result;
                    // The place found lies in the other division, so its size comes from the other
                    // table: chapters when sedarim were typed, sedarim when chapters were.
                    const int size = sedarim ? PskInPrk(r.book, r.unit) : PskInSdr(r.book, r.unit);
                    QVERIFY2(r.verse >= 1 && r.verse <= size, qPrintable(where));
                    QVERIFY2(q(w.form.lblPrkRes.text) == QString::number(r.unit), qPrintable(where));
                    QVERIFY2(w.form.lblPskRes.text == HebNumerals(r.verse).Text, qPrintable(where));
                    QVERIFY2(!w.form.lblMsg.text.empty(), qPrintable(where));
                    // The Hebrew reference is the position as it is shown.
                    const QString hebrew = q(w.form.references->hebrew);
                    QVERIFY2(hebrew.startsWith(q(w.form.lblBookName.text).trimmed() + u' '), qPrintable(where));
                    QVERIFY2(hebrew.endsWith(u' ' + q(w.form.lblPskRes.text)), qPrintable(where));
                    // A scroll found from chapters hides its unit, and its Hebrew reference leaves
                    // it out too, so the unit is looked for only where the label is visible. The
                    // blanks on both sides keep 1 from being found inside 11.
                    QVERIFY2(!w.form.lblPrkRes.visible || hebrew.contains(u' ' + q(w.form.lblPrkRes.text) + u' '),
                             qPrintable(where));
                    // The box shows the Leningrad verses of the chapter side.
                    const Position chapters = sedarim ? r : Position{std::int16_t(b), std::int16_t(u), std::int16_t(v)};
                    // The verse text is kept by chapter and verse. From sedarim that is the place
                    // found; from chapters it is the place typed.
                    const BibleReference leningrad =
                        referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse);
                    QVERIFY2(w.form.verseTextBox.text == shownVerseText(leningrad, TextForm::Full), qPrintable(where));
                    // The box shows the full form, but the verse is spoken in its consonants
                    // whatever form the box has.
                    QVERIFY2(spokenVerseText(w.form) == referenceText(leningrad, TextForm::Consonants),
                             qPrintable(where));
                }
            }
        }
    }
}

// At the start the direction is from sedarim and its first book is chosen. The options are indexed
// by the book's number, from 1. The other list must be disabled as well as hidden, so that no key
// can reach it.
void FormsTest::bookChoiceAtStart()
{
    BookChoiceForm form;
    ProgramState state;
    loadBookChoice(form, state);
    QCOMPARE(state.ConvMode, Direction::ModeSdrToPrk);
    QVERIFY(form.optSdrToPrk.checked && form.optSdrToPrk.marked);
    QVERIFY(!form.optPrkToSdr.checked && !form.optPrkToSdr.marked);
    for (int b = 1; b <= SdrBookCount; ++b) {
        const BookChoiceForm::Option &option = form.optS_Books[std::size_t(b)];
        QCOMPARE(option.control.text, SdrBookNames(b));
        QVERIFY(option.control.visible && option.control.enabled);
        QCOMPARE(option.checked, b == 1);
    }
    for (std::size_t b = 1; b < form.optP_Books.size(); ++b)
        QVERIFY(!form.optP_Books[b].control.visible && !form.optP_Books[b].control.enabled);
}

void FormsTest::switchingDirectionChoosesGenesis()
{
    BookChoiceForm form;
    ProgramState state;
    loadBookChoice(form, state);
    // Chooses Psalms, so that Genesis being checked later can only be the work of changing the
    // direction.
    selectBook(form, Direction::ModeSdrToPrk, 15);
    chooseDirection(form, state, Direction::ModePrkToSdr);
    QCOMPARE(state.ConvMode, Direction::ModePrkToSdr);
    QVERIFY(form.optPrkToSdr.checked && form.optPrkToSdr.marked && !form.optSdrToPrk.marked);
    QVERIFY(form.optP_Books[1].checked && form.optP_Books[39].control.visible);
    QVERIFY(!form.optS_Books[15].checked && !form.optS_Books[15].control.visible);
    // Going back to the first direction begins at Genesis again: the book chosen there before is
    // not remembered by the list.
    chooseDirection(form, state, Direction::ModeSdrToPrk);
    QVERIFY(form.optS_Books[1].checked && !form.optS_Books[15].checked);
}

// One group of 63: a chosen book unchecks the rest, hidden ones included;
// the book of the other direction is kept.
void FormsTest::continueRecordsTheBook()
{
    BookChoiceForm form;
    ProgramState state;
    loadBookChoice(form, state);
    selectBook(form, Direction::ModeSdrToPrk, 14);
    continueToVerses(form, state);
    QCOMPARE(state.SelSdrBook, std::int16_t(14));
    chooseDirection(form, state, Direction::ModePrkToSdr);
    selectBook(form, Direction::ModePrkToSdr, 37);
    // Counts the checked options of both lists together, adding each as 0 or 1. Ruth was chosen in
    // the first list and Nehemiah in the second, and only Nehemiah may remain.
    int checked = 0;
    for (const auto &option : form.optS_Books)
        checked += option.checked;
    for (const auto &option : form.optP_Books)
        checked += option.checked;
    QCOMPARE(checked, 1);
    continueToVerses(form, state);
    QCOMPARE(state.SelPrkBook, std::int16_t(37));
    // The form no longer shows this choice, but the state keeps one book for each direction, and
    // continuing in one must leave the other's alone.
    QCOMPARE(state.SelSdrBook, std::int16_t(14));
}

// The day's seder chose Lamentations from sedarim while the chapter-books
// were shown: back lands on it, the direction said; once only, and never
// after an entry from the list.
void FormsTest::backAfterAnEntryNotFromTheList()
{
    BookChoiceForm form;
    ProgramState state;
    loadBookChoice(form, state);
    chooseDirection(form, state, Direction::ModePrkToSdr);
    // The ordinary way in, from the list itself: coming back then has nothing to restore and
    // nothing to announce.
    continueToVerses(form, state);
    QVERIFY(!backFromVerses(form, state));

    // Overrides both what the list shows and the direction, so the state, the options and the
    // marked direction have to change together.
    continueForUser(form, state, Direction::ModeSdrToPrk, 20);
    QCOMPARE(state.ConvMode, Direction::ModeSdrToPrk);
    QCOMPARE(state.SelSdrBook, std::int16_t(20));
    QVERIFY(form.optS_Books[20].checked && form.optS_Books[20].control.visible && form.optSdrToPrk.marked);
    const std::optional<BackToList> back = backFromVerses(form, state);
    // Checked before the fields are read, because an empty optional must not be dereferenced.
    QVERIFY(back);
    QCOMPARE(back->mode, Direction::ModeSdrToPrk);
    QCOMPARE(back->book, 20);
    QCOMPARE(back->notice, u"נבחר: להפוך מחלוקה יהודית לפרק"s);
    // The return is used up by the first call; a second must not send the user to Lamentations
    // again.
    QVERIFY(!backFromVerses(form, state));
}

// Texts laid out left to right are stored in the order they are seen, so the caption for the
// address comes after it. The title keeps its padding blanks for the box, while titleName, which
// joins name and version, drops them.
void FormsTest::aboutTexts()
{
    VersionInfo info{u"   Kavmelo"s, 1, 1, 2, u"desc"s, u"a@b.org"s, u"rights"s, u"distribution"s};
    const AboutTexts texts = aboutBoxTexts(info);
    QCOMPARE(texts.caption, u" אודות   Kavmelo"s);
    QCOMPARE(texts.lblTitle, u"   Kavmelo"s);
    QCOMPARE(texts.lblVersion, u"גירסה  1.1.2"s);
    QCOMPARE(texts.lblEmail, u"a@b.org     :לקבלת עדכוני התוכנה ולהארות "s);
    QCOMPARE(texts.lblDisclaimer, u"rights\r\ndistribution"s);
    QCOMPARE(texts.titleName, u"Kavmelo גירסה  1.1.2"s);
    // With nothing filled in, the fixed parts still stand: the caption without an address, and the
    // line end between two empty texts.
    const AboutTexts empty = aboutBoxTexts({});
    QCOMPARE(empty.lblEmail, u"     :לקבלת עדכוני התוכנה ולהארות "s);
    QCOMPARE(empty.lblDisclaimer, u"\r\n"s);
}

// Keys pressed on a book option, each with the time it came at: the book
// each reaches, 0 where the option handles the key itself.
void FormsTest::bookListKeys_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<ListKeys>("keys");
    // When each key came, counted from the start of the row. Only the gaps matter: they decide
    // whether a letter continues the name being typed or begins a new one.
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QList<int>>("reached");
    const auto sdr = Direction::ModeSdrToPrk;
    const auto prk = Direction::ModePrkToSdr;
    // Each key starts from the book that the one before it reached: 5 to 6, 6 to 7, and back to 6.
    QTest::newRow("Down, Up") << sdr << 5 << moving({ListKey::Down, ListKey::Down, ListKey::Up}) << QList<int>{0, 0, 0}
                              << QList<int>{6, 7, 6};
    // The list is a ring: Down from 39 comes to 1, and Up from 1 goes back to 39.
    QTest::newRow("round the ends") << prk << 39 << moving({ListKey::Down, ListKey::Up, ListKey::Up})
                                    << QList<int>{0, 0, 0} << QList<int>{1, 39, 38};
    QTest::newRow("Home, End") << sdr << 7 << moving({ListKey::Home, ListKey::End}) << QList<int>{0, 0}
                               << QList<int>{1, 24};
    // Left and Right type nothing, Space, Enter and Tab no letter.
    QTest::newRow("Left, Right, Space, Enter, Tab stay with the option")
        << sdr << 7 << ListKeys{QList<ListKey>(5, ListKey::Other), {QString(), QString(), u" "_s, u"\r"_s, u"\t"_s}}
        << QList<int>{0, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0};
    // One letter: the next book that begins with it, round the list.
    QTest::newRow("one letter") << prk << 1 << typing(u"י"_s) << QList<int>{0} << QList<int>{6};
    // Repeating a letter steps through the books that begin with it, although the keys are close
    // together and could be read as one name: from 37 to 38 and 39, then round to 5.
    QTest::newRow("the same letter again")
        << prk << 37 << typing(u"דדד"_s) << QList<int>{0, 100, 200} << QList<int>{38, 39, 5};
    // Letters close together name one book, the current one included.
    QTest::newRow("a name") << sdr << 1 << typing(u"שמוא"_s) << QList<int>{0, 300, 600, 900} << QList<int>{2, 2, 2, 8};
    // A pause starts a new search.
    QTest::newRow("after a pause") << sdr << 1 << typing(u"שמ"_s) << QList<int>{0, 5000} << QList<int>{2, 9};
    // Typed as a student types it: the plain letter for the final one, a
    // blank inside a name, no geresh.
    QTest::newRow("a final letter typed plain")
        << prk << 1 << typing(u"מלכימ"_s) << QList<int>{0, 10, 20, 30, 40} << QList<int>{10, 10, 10, 10, 10};
    // The blank belongs to the name: it stays at 1 Samuel, 8, and the letter after it picks 2
    // Samuel, 9. Taken as the option's own key, it would have given 0.
    QTest::newRow("a blank and a letter")
        << prk << 1 << typing(u"שמואל ב"_s) << QList<int>{0, 10, 20, 30, 40, 50, 60} << QList<int>{2, 2, 2, 8, 8, 8, 9};
    // A name in brackets is a name of the book too: "קינות (איכה)".
    QTest::newRow("a name in brackets") << sdr << 1 << typing(u"איכ"_s) << QList<int>{0, 10, 20}
                                        << QList<int>{16, 16, 20};
    // The first letter reaches Numbers, 4. No name begins with both letters, so the second leaves
    // the search where it is instead of jumping or giving the key back.
    QTest::newRow("no book begins so") << sdr << 3 << typing(u"בצ"_s) << QList<int>{0, 10} << QList<int>{4, 4};
    QTest::newRow("the list of chapter-books")
        << prk << 1 << typing(u"אי"_s) << QList<int>{0, 10} << QList<int>{29, 29};
    QTest::newRow("a letter of that list alone")
        << prk << 1 << typing(u"נח"_s) << QList<int>{0, 10} << QList<int>{21, 21};
}

// Plays the keys one after another as the list would get them, carrying over both the book reached
// and the letters typed so far.
void FormsTest::bookListKeys()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(ListKeys, keys);
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, reached);
    // One search for the whole row: it remembers the letters and the time of the last one, so a
    // new one for each key would never see a name.
    LetterSearch search;
    QList<int> found;
    for (qsizetype i = 0; i < keys.keys.size(); ++i) {
        // The same 10000 is added to each time, so the gaps between keys stay as the row gives
        // them.
        const std::optional<int> to =
            bookForKey(search, mode, book, keys.keys[i], false, u(keys.texts[i]), times[i] + 10000);
        found << to.value_or(0);
        // A key that the option handles itself moves nothing, so the next key starts from the same
        // book.
        book = to.value_or(book);
    }
    QCOMPARE(found, reached);
    // With Control or Alt the key is the window's.
    QCOMPARE(bookForKey(search, mode, 1, ListKey::Down, true, {}, 0), std::nullopt);
    // A letter with Control or Alt is a shortcut: it must neither move the choice nor be taken as
    // typing.
    QCOMPARE(bookForKey(search, mode, 1, ListKey::Other, true, u"ש", 0), std::nullopt);
}

void FormsTest::bookPlaces_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("place");
    // The place is counted in the list of the row's direction, out of 39 or 24, followed by the
    // part of the Bible. Most rows stand at the borders between parts: 5 and 6, 26 and 27 from
    // chapters, 13 and 14 from sedarim.
    QTest::newRow("Genesis") << Direction::ModePrkToSdr << 1 << u"1 מתוך 39, תורה"_s;
    QTest::newRow("Deuteronomy") << Direction::ModeSdrToPrk << 5 << u"5 מתוך 24, תורה"_s;
    QTest::newRow("Joshua") << Direction::ModePrkToSdr << 6 << u"6 מתוך 39, נביאים"_s;
    QTest::newRow("Malachi") << Direction::ModePrkToSdr << 26 << u"26 מתוך 39, נביאים"_s;
    QTest::newRow("Psalms") << Direction::ModePrkToSdr << 27 << u"27 מתוך 39, כתובים"_s;
    QTest::newRow("the Twelve") << Direction::ModeSdrToPrk << 13 << u"13 מתוך 24, נביאים"_s;
    // Ruth follows straight after the Twelve in this list and already belongs to the Writings.
    QTest::newRow("Ruth") << Direction::ModeSdrToPrk << 14 << u"14 מתוך 24, כתובים"_s;
    QTest::newRow("Chronicles") << Direction::ModeSdrToPrk << 24 << u"24 מתוך 24, כתובים"_s;
}

void FormsTest::bookPlaces()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, place);
    QCOMPARE(q(bookPlace(mode, book)), place);
}

// The texts that the windows lay out left to right, as they are read.
void FormsTest::logicalOrderOfLeftToRightTexts_data()
{
    // The text in the order in which it is laid out on the line from left to right.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    // The colon stored first is the one seen at the left end, which is the end of a Hebrew line,
    // so it moves behind the words. Padding goes, and double blanks become one.
    QTest::newRow("a prompt") << u"  : הזן את מספר הסדר  "_s << u"הזן את מספר הסדר:"_s;
    QTest::newRow("a caption") << u":  הפסוק המבוקש נמצא בספר "_s << u"הפסוק המבוקש נמצא בספר:"_s;
    QTest::newRow("the exit question") << u" ? האם אתה בטוח שברצונך לצאת מהתוכנית"_s
                                       << u"האם אתה בטוח שברצונך לצאת מהתוכנית?"_s;
    // Two runs of opposite direction change places: the caption is read first and then the
    // address, whose own letters keep their order.
    QTest::newRow("an address and its caption") << u"kavmelo@example.org     :לקבלת עדכוני התוכנה ולהארות "_s
                                                << u"לקבלת עדכוני התוכנה ולהארות: kavmelo@example.org"_s;
    QTest::newRow("a version") << u"גירסה  1.1.0"_s << u"גירסה 1.1.0"_s;
    // Each line is put in order by itself, so the full stop at the start of the last line moves to
    // the end of that line only. The line ends become plain newlines.
    QTest::newRow("lines of an opening") << u"סדר ז  בתהלים פותח\r\nכי -נפשו\r\n.בחייו יברך"_s
                                         << u"סדר ז בתהלים פותח\nכי -נפשו\nבחייו יברך."_s;
    // Without Hebrew there is nothing to turn, and the text must come through unchanged.
    QTest::newRow("Latin alone") << u"Copyright (C) 2026 The Kavmelo developers"_s
                                 << u"Copyright (C) 2026 The Kavmelo developers"_s;
    // The brackets still open and close round the word after the parts have changed places.
    QTest::newRow("brackets turned") << u"(אב) :"_s << u": (אב)"_s;
    QTest::newRow("empty") << QString() << QString();
}

void FormsTest::logicalOrderOfLeftToRightTexts()
{
    QFETCH(QString, stored);
    QFETCH(QString, read);
    QCOMPARE(q(logicalOrder(u(stored))), read);
}

// From the user's first edit of a field after a result until the next Do,
// the results, their names and what they copy are the previous search's.
void FormsTest::editedFieldMakesThePreviousResult()
{
    // Follows the mark of a previous result through its life: no mark without a result, set by an
    // edit, taken away by the next Do or by another search.
    VerseWindow w = activated(Direction::ModeSdrToPrk, 1);
    editField(w.form, VerseForm::Field::txtSdr, u"כ"s);
    QVERIFY(!w.form.previousResult);
    press(w, u"כד"_s, u"5"_s);
    QCOMPARE(resultName(w.form, &VerseForm::lblPrkRes), u"בפרק כז"s);
    QCOMPARE(resultCopies(w.form).front().caption, u"העתק מראה מקום בעברית"s);
    editField(w.form, VerseForm::Field::txtPsk, u"6"s);
    QCOMPARE(w.form.txtPsk.text, u"6"s);
    // The label keeps its bare number; only the names made for the screen reader, the copies and
    // the tooltip say that it is old.
    QCOMPARE(w.form.lblPrkRes.text, u"כז"s);
    QCOMPARE(resultName(w.form, &VerseForm::lblPrkRes), u"תוצאת החיפוש הקודם: בפרק כז"s);
    // With no label text to name, the words for the previous search must not be spoken on their
    // own.
    QCOMPARE(resultNamed(w.form, {}), std::u16string());
    const std::vector<ReferenceCopy> copies = resultCopies(w.form);
    QCOMPARE(copies.size(), std::size_t(3));
    QCOMPARE(copies.back(), (ReferenceCopy{u"העתק מראה מקום במספור האנגלי של החיפוש הקודם"s, u"Genesis 27:5"s}));
    QCOMPARE(resultToolTip(w.form), u"תוצאת החיפוש הקודם:\nבראשית כז 5\nGen.27.5\nGenesis 27:5"s);
    // The verse's text, shown still, is the previous search's too.
    QVERIFY(spokenVerseText(w.form).starts_with(u"תוצאת החיפוש הקודם: ורבקה"s));
    QCOMPARE(verseCopy(w.form).caption, u"העתק את הפסוק עם מראה המקום של החיפוש הקודם"s);
    // A new answer to what is now in the fields, so the names lose the added words.
    press(w, u"כד"_s, u"6"_s);
    QCOMPARE(resultName(w.form, &VerseForm::lblPskRes), u"בפסוק 6"s);
    // Marks the result as old once more, so that reDo has both a result and its mark to clear.
    editField(w.form, VerseForm::Field::txtPsk, u"7"s);
    reDo(w.form, w.state);
    QVERIFY(!w.form.previousResult);
    QVERIFY(resultCopies(w.form).empty());
    QCOMPARE(resultToolTip(w.form), std::u16string());
    QCOMPARE(copiedNotice(u"Gen.27.5"s), u"הועתק: Gen.27.5"s);
}

// Letters typed on Do replace the first field shown, which takes the focus:
// for Song of Songs from sedarim the verse field, the only one.
void FormsTest::typingOnDoGoesToTheFirstField_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    // The field expected to take the letter and the focus, kept as a number so that the column
    // needs no type of its own.
    QTest::addColumn<int>("field");
    // Both fields are filled beforehand with 24 and 5. The typed letter replaces the whole unit,
    // not adding to it, and the verse stays.
    QTest::newRow("Genesis") << 1 << u"ק"_s << u"ה"_s << int(VerseForm::Field::txtSdr);
    // The unit field is hidden, so the verse is replaced and the preset alef must stay as it was.
    QTest::newRow("Song of Songs") << 19 << u"א"_s << u"ק"_s << int(VerseForm::Field::txtPsk);
}

void FormsTest::typingOnDoGoesToTheFirstField()
{
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(int, field);
    VerseWindow w = activated(Direction::ModeSdrToPrk, book);
    // A scroll's hidden unit must get its alef here, as a user could not have typed 24 there.
    press(w, w.form.txtSdr.visible ? u"כד"_s : u"א"_s, u"ה"_s);
    QVERIFY(w.result);
    // Cleared so that the focus found afterwards can only have been set by typeOnDo.
    w.form.focus.reset();
    typeOnDo(w.form, u"ק");
    QCOMPARE(q(w.form.txtSdr.text), unit);
    QCOMPARE(q(w.form.txtPsk.text), verse);
    QCOMPARE(w.form.focus, std::optional(VerseForm::Field(field)));
    // What was typed is no answer yet: the result is the previous search's.
    QVERIFY(w.form.previousResult);
}

void FormsTest::enterInAField_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<VerseForm::Field>("field");
    QTest::addColumn<EnterInField>("done");
    QTest::newRow("the verse field") << 1 << u"5"_s << VerseForm::Field::txtPsk << EnterInField::PressDo;
    // Enter in the verse field always means Do, even when it is empty; the press itself then
    // refuses the empty verse.
    QTest::newRow("the empty verse field") << 1 << QString() << VerseForm::Field::txtPsk << EnterInField::PressDo;
    QTest::newRow("the unit, a verse typed") << 1 << u"5"_s << VerseForm::Field::txtSdr << EnterInField::PressDo;
    // The only row that does not press Do: the user has just typed the unit and the verse is still
    // missing, so Enter leads on to it.
    QTest::newRow("the unit, no verse") << 1 << QString() << VerseForm::Field::txtSdr << EnterInField::MoveToVerse;
    QTest::newRow("the verse of Ruth") << int(SdrRuth) << QString() << VerseForm::Field::txtPsk
                                       << EnterInField::PressDo;
}

void FormsTest::enterInAField()
{
    QFETCH(int, book);
    QFETCH(QString, verse);
    QFETCH(VerseForm::Field, field);
    QFETCH(EnterInField, done);
    VerseWindow w = activated(Direction::ModeSdrToPrk, book);
    // Only the verse is filled in, because what Enter does in these rows turns on the field it was
    // pressed in and on whether a verse is there.
    w.form.txtPsk.text = u(verse);
    QCOMPARE(enterInField(w.form, field), done);
}

// The window's description names the book it is for, which its title
// does not.
void FormsTest::verseWindowNamesItsBook()
{
    // The same kind of name in both directions, taken from the list of the direction: Samuel from
    // chapters is named as its second book.
    QCOMPARE(verseWindowDescription(activated(Direction::ModeSdrToPrk, 20).form), u"ספר קינות (איכה)"s);
    VerseWindow w = activated(Direction::ModePrkToSdr, 9);
    QCOMPARE(verseWindowDescription(w.form), u"ספר שמואל ב'"s);
    // After going back, the window is for no book, and a name left over would announce the wrong
    // one.
    back(w.form);
    QCOMPARE(verseWindowDescription(w.form), std::u16string());
}

void FormsTest::numberingChosen_data()
{
    QTest::addColumn<Numbering>("numbering");
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::addColumn<QStringList>("shown"); // the unit and verse found and the numbering note, or the message boxes

    const Numbering leningrad = Numbering::Leningrad;
    const Numbering english = Numbering::English;
    const Direction chapters = Direction::ModePrkToSdr;
    const Direction sedarim = Direction::ModeSdrToPrk;
    // Typed in the Codex's numbers, 25:19 is first turned into the tables' 26:1 and only then into
    // seder 22 verse 10. The note names the numberings that differ from the one chosen.
    QTest::newRow("Numbers 25:19 of the Codex, the tables' 26:1")
        << leningrad << chapters << 4 << u"כה"_s << u"יט"_s
        << QStringList{u"כב"_s, u"י"_s, u"בלוחות התוכנה ובתרגומים האנגליים: כו, א"_s};
    // The English 4:5 is the tables' 3:23. Since 3:19 is verse 51 of seder 21, 3:23 is verse 51 +
    // 4 = 55.
    QTest::newRow("Malachi 4:5 of English Bibles")
        << english << chapters << 26 << u"4"_s << u"5"_s
        << QStringList{u"21"_s, u"55"_s, u"בלוחות התוכנה ובכתב יד לנינגרד: ג, כג"_s};
    QTest::newRow("a verse numbered alike")
        << leningrad << chapters << 1 << u"1"_s << u"1"_s << QStringList{u"1"_s, u"1"_s, QString()};
    // From sedarim nothing typed depends on the numbering, only the result does: the tables' 31:55
    // is shown as the Codex's 32:1, and the note gives the tables' number.
    QTest::newRow("from sedarim, shown in the Codex's numbering")
        << leningrad << sedarim << 1 << u"29"_s << u"53"_s
        << QStringList{u"32"_s, u"1"_s, u"בלוחות התוכנה ובתרגומים האנגליים: לא, נה"_s};
    // In the English numbering this place has no verse number, so the verse label holds the word
    // for a title instead of a numeral.
    QTest::newRow("from sedarim, a psalm's title in English Bibles")
        << english << sedarim << 15 << u"1"_s << u"19"_s
        << QStringList{u"3"_s, u"כותרת"_s, u"בלוחות התוכנה ובכתב יד לנינגרד: ג, א"_s};
    // The count given is that of the numbering chosen: chapter 25 has 19 verses in the Codex,
    // where the tables have 18. One box only, as 25:20 is found in no other numbering.
    QTest::newRow("past the chapter's verses there")
        << leningrad << chapters << 4 << u"25"_s << u"20"_s
        << QStringList{q(refusalText({Refusal::Reason::VerseBeyondUnit, chapters, 4, 25, 19}))
                       + u"במספור כתב יד לנינגרד"_s};
    // Two boxes: the refusal, with the name of the numbering in which the book has 3 chapters, and
    // a hint that English Bibles do have 4:5, with its number in the tables.
    QTest::newRow("past the book's chapters there, and in English Bibles")
        << leningrad << chapters << 26 << u"4"_s << u"5"_s
        << QStringList{q(refusalText({Refusal::Reason::UnitBeyondBook, chapters, 26, 0, 3}))
                           + u"במספור כתב יד לנינגרד"_s,
                       u"בתרגומים האנגליים יש פסוק מלאכי ד, ה: בלוחות התוכנה הוא ג, כג\n"
                       u"את המספור בוחרים בתפריט \"מספור\" של חלון בחירת הספר."_s};
    // The verse exists in the numbering chosen but has no counterpart in the tables, so neither a
    // result nor a refusal of the range would be right. The one box tells between which of the
    // tables' verses it belongs.
    QTest::newRow("Joshua 21:36 of the Codex, not counted in the tables")
        << leningrad << chapters << 6 << u"21"_s << u"36"_s
        << QStringList{
               u"יהושע כא, לו במספור כתב יד לנינגרד אינו נמנה בלוחות התוכנה: מקומו בין פסוק כא, לה לפסוק כא, לו שלהם"_s};
    // The tables count four of the Codex's verses as one at 20:13, so later numbers are 3 lower:
    // the Codex's 20:24 is the tables' 20:21, and their chapter ends at 23.
    QTest::newRow("the tables' own Exodus 20:24, past the Codex's 20:26 no more")
        << Numbering::Tables << chapters << 2 << u"20"_s << u"24"_s
        << QStringList{q(refusalText({Refusal::Reason::VerseBeyondUnit, chapters, 2, 20, 23})),
                       u"בכתב יד לנינגרד יש פסוק שמות כ, כד: בלוחות התוכנה הוא כ, כא\n"
                       u"את המספור בוחרים בתפריט \"מספור\" של חלון בחירת הספר."_s};
}

// The numbering chosen governs the chapter and verse typed and the one
// shown from sedarim; the note names the others where they differ, and a
// refusal of the range names the numbering.
void FormsTest::numberingChosen()
{
    QFETCH(Numbering, numbering);
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QStringList, shown);

    VerseWindow w = activated(mode, book);
    // Set after the window is open and before the press, so it is the press that has to read the
    // numbering from the state.
    w.state.numbering = numbering;
    press(w, unit, verse);
    QStringList found;
    // The labels count only if there was a result, and any boxes are added after them. A
    // conversion that also showed a box, or a refusal with nothing to say, would therefore not
    // match its row.
    if (w.result)
        found << q(w.form.lblPrkRes.text) << q(w.form.lblPskRes.text) << q(w.form.lblNumbering.text);
    for (const MessageRecorder::Shown &box : w.messages.shown)
        found << box.text;
    QCOMPARE(found, shown);
}

void FormsTest::refusalHints_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    // All the boxes in the order shown: the refusal first, then the hint if there is one.
    QTest::addColumn<QStringList>("boxes");

    // The tables have 18 verses in this chapter, so 19 is refused as usual; the hint then gives
    // the tables' number for the Codex's verse, 26:1.
    QTest::newRow("Numbers 25:19, in the Leningrad numbering")
        << 4 << u"כה"_s << u"יט"_s
        << QStringList{u" בספר  במדבר   בפרק 25  יש  18  פסוקים  "_s,
                       u"בכתב יד לנינגרד יש פסוק במדבר כה, יט: בלוחות התוכנה הוא כו, א\n"
                       u"את המספור בוחרים בתפריט \"מספור\" של חלון בחירת הספר."_s};
    QTest::newRow("Malachi 4:5, in English Bibles")
        << 26 << u"4"_s << u"5"_s
        << QStringList{u" בספר  מלאכי    יש  3  פרקים  "_s,
                       u"בתרגומים האנגליים יש פסוק מלאכי ד, ה: בלוחות התוכנה הוא ג, כג\n"
                       u"את המספור בוחרים בתפריט \"מספור\" של חלון בחירת הספר."_s};
    // No numbering has a chapter 51 in Genesis, so the refusal stands alone.
    QTest::newRow("in no numbering") << 1 << u"51"_s << u"1"_s << QStringList{u" בספר  בראשית    יש  50  פרקים  "_s};
    // What cannot be read as a number cannot be looked up in another numbering, so no hint may
    // follow, even though 4:5 itself would have brought one.
    QTest::newRow("unreadable") << 26 << u"4x"_s << u"5"_s
                                << QStringList{
                                       q(refusalText({Refusal::Reason::Unreadable, Direction::ModePrkToSdr, 26}))};
}

// A chapter and verse that the tables do not have, but another numbering
// does, is refused with the one message box as ever, and a second one then
// says where it is and what to type for it.
void FormsTest::refusalHints()
{
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    QFETCH(QStringList, boxes);

    VerseWindow w = activated(Direction::ModePrkToSdr, book);
    press(w, unit, verse);
    QVERIFY(!w.result);
    QStringList texts;
    for (const MessageRecorder::Shown &box : w.messages.shown) {
        // The list is empty only at the first box, which may be of either kind; each box after it
        // is a hint and must not look like another error.
        QVERIFY(texts.isEmpty() || box.kind == MessageRecorder::Kind::Plain);
        texts << box.text;
    }
    QCOMPARE(texts, boxes);
}

// The window of this week's parasha: the Shabbat and what it reads, each
// entry in chapters and in sedarim, and what the verse window is given.
void FormsTest::weeklyPortion_data()
{
    QTest::addColumn<CivilDate>("today");
    QTest::addColumn<bool>("diaspora");
    QTest::addColumn<QString>("heading");
    // The position in the list of entries, from 0: the seven aliyot take 0 to 6, and what is read
    // after them follows.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString vaera = u"שבת א׳ שבט תשפ״ז (2027-01-09): פרשת וארא, שבת ראש חודש"_s;
    // A Tuesday, so the form has to look ahead to the coming Shabbat, four days later. The twelve
    // verses 6:2 to 6:13 are verses 1 to 12 of seder 4.
    QTest::newRow("the first aliyah")
        << CivilDate{2027, 1, 5} << false << vaera << 0
        << u"עלייה ראשונה: שמות ו, ב – ו, יג; בסדרים: שמות, סדר ד פסוק א – סדר ד פסוק יב"_s
        << u"פרשת וארא, שבת ראש חודש, עלייה ראשונה"_s;
    // The maftir comes from Numbers while the portion is in Exodus, so each entry needs a book of
    // its own. Seven verses either way: 28:9 to 15, and 18 to 24 of seder 24.
    QTest::newRow("Rosh Chodesh's maftir")
        << CivilDate{2027, 1, 5} << false << vaera << 7
        << u"מפטיר: במדבר כח, ט – כח, טו; בסדרים: במדבר, סדר כד פסוק יח – סדר כד פסוק כד"_s
        << u"פרשת וארא, שבת ראש חודש, מפטיר"_s;
    QTest::newRow("its haftarah in the Prophets' sedarim")
        << CivilDate{2027, 1, 5} << false << vaera << 8
        << u"הפטרה: ישעיה סו, א – סו, כד; בסדרים: ישעיה, סדר כו פסוק יח – סדר כו פסוק מא"_s
        << u"פרשת וארא, שבת ראש חודש, הפטרה"_s;
    // Here today is itself the Shabbat, which must give this day's portion and not the next
    // week's. The Sephardi haftarah is an entry of its own after the general one, at 9.
    QTest::newRow("the Sephardi haftarah where it differs")
        << CivilDate{2026, 10, 17} << false << u"שבת ו׳ חשוון תשפ״ז (2026-10-17): פרשת נח"_s << 9
        << u"הפטרה לספרדים: ישעיה נד, א – נד, י; בסדרים: ישעיה, סדר כב פסוק כב – סדר כב פסוק לא"_s
        << u"פרשת נח, הפטרה לספרדים"_s;
    // Not a weekly portion but a festival, so the heading names the day, and entry 7 is the
    // opening of Genesis: 31 verses of chapter 1 and 3 of chapter 2 make the 34 of seder 1.
    QTest::newRow("Simchat Torah opens the Torah again")
        << CivilDate{2026, 10, 3} << false << u"שבת כ״ב תשרי תשפ״ז (2026-10-03): שמיני עצרת"_s << 7
        << u"חתן בראשית: בראשית א, א – ב, ג; בסדרים: בראשית, סדר א פסוק א – סדר א פסוק לד"_s
        << u"שמיני עצרת, חתן בראשית"_s;
    // Both parts share one entry, each with its chapters and sedarim. The second part crosses from
    // seder 3 into seder 4, so its two ends name different sedarim.
    QTest::newRow("a haftarah of two parts")
        << CivilDate{2027, 1, 30} << false << u"שבת כ״ב שבט תשפ״ז (2027-01-30): פרשת יתרו"_s << 8
        << u"הפטרה: ישעיה ו, א – ז, ו; בסדרים: ישעיה, סדר ב פסוק לה – סדר ג פסוק יז; וגם ישעיה ט, ה – ט, ו; "
           u"בסדרים: ישעיה, סדר ג פסוק סד – סדר ד פסוק א"_s
        << u"פרשת יתרו, הפטרה"_s;
}

// Goes from a date to the text shown, and on to what the verse window would be given when the
// entry is opened.
void FormsTest::weeklyPortion()
{
    QFETCH(CivilDate, today);
    QFETCH(bool, diaspora);
    QFETCH(QString, heading);
    QFETCH(int, entry);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const WeeklyPortionForm form = weeklyPortionForm(today, diaspora);
    QCOMPARE(form.diaspora, diaspora);
    QCOMPARE(q(form.heading), heading);
    // Has to come before the indexing: a failed check ends the test here instead of reading past
    // the end of the list.
    QVERIFY(std::size_t(entry) < form.entries.size());
    // Refers into form, so form must stay alive and unchanged while shown is used.
    const WeeklyPortionEntry &shown = form.entries[std::size_t(entry)];
    QCOMPARE(q(shown.text), text);
    const TodaysSeder typed = entryToOpen(form, shown);
    QCOMPARE(q(typed.message), message);
    // The verse window is given the first verse of the entry, in Hebrew letters as a user would
    // type it, so its result will come in letters too.
    QCOMPARE(typed.unitNumeral, HebNumerals(shown.first.unit).Text);
    QCOMPARE(typed.verseNumeral, HebNumerals(shown.first.verse).Text);
}

// Vayetzei's maftir is the tables' Genesis 31:55-32:2, the Codex's 32:1-3:
// shown in the numbering chosen, and typed in it, since the verse window
// reads what it is given in that numbering.
void FormsTest::weeklyPortionInTheNumberingChosen()
{
    // Differs from the rows above in passing a numbering, which both weeklyPortionForm and
    // entryToOpen need: one writes the text, the other the numerals to type.
    const CivilDate vayetzei{2026, 11, 21};
    const WeeklyPortionForm form = weeklyPortionForm(vayetzei, false, Numbering::Leningrad);
    const WeeklyPortionEntry &maftir = form.entries[7];
    QVERIFY2(maftir.text.starts_with(u"מפטיר: בראשית לב, א – לב, ג; בסדרים: בראשית, סדר כט"),
             qPrintable(q(maftir.text)));
    const TodaysSeder typed = entryToOpen(form, maftir, Numbering::Leningrad);
    QCOMPARE(typed.unitNumeral, u"לב"s);
    QCOMPARE(typed.verseNumeral, u"א"s);
    // Closes the circle: the typed 32:1 is read back as the Codex's and must lead to the tables'
    // place that the entry holds. If the numerals were given in one numbering and read in another,
    // the window would open on a different verse.
    const auto meant = tablesVerse(Numbering::Leningrad, 1, 32, 1);
    // The answer may be something other than a position, as for a verse that the tables do not
    // count, so it is checked before std::get, which would throw.
    QVERIFY(std::holds_alternative<Position>(meant));
    QCOMPARE(std::get<Position>(meant).unit, maftir.first.unit);
    QCOMPARE(std::get<Position>(meant).verse, maftir.first.verse);
}

// Runs the tests under a core application without a window system, which is enough because the
// forms are plain data. The include after it brings in the meta-object code that Q_OBJECT needs
// for a class defined in a source file.
QTEST_GUILESS_MAIN(FormsTest)
#include "test_forms.moc"
