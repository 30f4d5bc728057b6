// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/numbering_note.h"
#include "conversion/conversion_core.h"
#include "conversion/program_state.h"
#include "conversion/reference_text.h"
#include "forms/form_control.h"
#include "forms/message_boxes.h"
#include "forms/press_decision.h"
#include "forms/result_references.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kavmelo {

// The verse window frmInputPsk: what each control shows, decided here.
struct VerseForm
{
    enum class Field { txtSdr, txtPsk };

    FormControl lblSefer;
    // Its prompt and the caption lblOutPrkOrSdr depend on the direction and
    // the book: activate writes them.
    FormControl lblInPrkOrSdr;
    FormControl txtSdr;
    FormControl lblInPsk{u":  פסוק"};
    FormControl txtPsk;
    FormControl Label4{u":  הפסוק המבוקש נמצא בספר "};
    FormControl lblBookName;
    FormControl lblOpeningPskInSeder;
    FormControl lblOutPrkOrSdr;
    FormControl lblPrkRes;
    FormControl lblOutPsk{u":  בפסוק"};
    FormControl lblPskRes;
    FormControl lblMsg{u"שלום רב לאוהבי תורתך"};
    // Beside the message line: where the other numberings give the verse
    // found another chapter or verse (numberingNote), empty elsewhere.
    FormControl lblNumbering;
    std::vector<OtherNumbering> otherNumberings;
    // The parasha and aliyah of a verse of the Torah found; empty otherwise.
    FormControl lblParasha;
    // The position found, for the menu and the tooltip of the result labels;
    // empty while they show no result.
    std::optional<ResultReferences> references;
    // The Hebrew text of the verse found, in the form chosen with the three
    // options above it; empty while no result is shown.
    FormControl verseTextBox;
    TextForm textForm = TextForm::Full;
    // The Leningrad verses of the position found, whose text the box shows.
    std::optional<BibleReference> verseFound;
    // From the user's first edit of a field after a result until the next
    // Do: the results still show the last search's answer, which is then no
    // answer to what the fields hold.
    bool previousResult = false;
    // Where activation and the clearing of the window put the focus; empty
    // once the window has put it there, and after a Do that was not refused,
    // which leaves the focus where it was.
    std::optional<Field> focus = Field::txtSdr;
};

inline const std::u16string VerseFormCaption = u"Kavmelo- הזנת נתוני הפסוק ";

// Prepares prompts, captions and hidden controls for the direction and book
// of `state`; runs each time the window becomes the program's active window.
void activate(VerseForm &form, const ProgramState &state);

// Another search in this book; also the reset after a refused input.
void reDo(VerseForm &form, const ProgramState &state);

// Leaving for the book choice window.
void back(VerseForm &form);

// Shows what a press decided: a refusal as its one message box, then the
// window reset for the next try; a result in the result fields, the message
// line and the opening box, each unit and verse in letters where its field
// was typed in letters.
void showDecision(VerseForm &form, const ProgramState &state, const PressDecision &decision, MessageBoxes &messages);

// One press of the Do button: decidePress on the two fields, then
// showDecision. The converted position; nothing after a refusal.
std::optional<Position> pressDo(VerseForm &form, const ProgramState &state, MessageBoxes &messages,
                                const NumberReading &locale = cNumberReading());

// Shows the text of the verse found in `textForm`, from now on.
void chooseTextForm(VerseForm &form, TextForm textForm);

// The text of the verses of `leningrad` in `textForm` as the box shows it:
// one verse alone, several each after its number in brackets, "(יג)", and
// after its chapter too where that is another, "(כו א)".
std::u16string shownVerseText(const BibleReference &leningrad, TextForm textForm);

// What a screen reader says of the verse found and calls its box: the
// consonants, which the speech synthesiser reads as words (it spells pointed
// text mark by mark), marked as the previous search's once the user edits a
// field; empty while no result is shown.
std::u16string spokenVerseText(const VerseForm &form);

// The copy menu's entry that copies the verse found as the box shows it,
// followed by its Hebrew reference in brackets, as Hebrew books quote a
// verse.
ReferenceCopy verseCopy(const VerseForm &form);
// The user typed, deleted or pasted into `field`, which now holds `text`.
void editField(VerseForm &form, VerseForm::Field field, std::u16string_view text);

// Letters typed while the Do button has the focus, which would be lost: the
// first field shown takes them in place of what it held, as if the user had
// gone there and typed, and takes the focus.
void typeOnDo(VerseForm &form, std::u16string_view typed);

// What Enter does in a field: in the verse field, or in the unit field
// while the verse field holds a text, it presses Do; in the unit field with
// the verse field empty it moves on to the verse field, as Tab does, so that
// the unit typed is not refused as a position without a verse.
enum class EnterInField { PressDo, MoveToVerse };
EnterInField enterInField(const VerseForm &form, VerseForm::Field field);

// What a screen reader calls a control that shows part of the result, named
// `name`: the name itself, and from the user's first edit of a field until
// the next Do the name marked as the previous search's result, so that it
// is not heard as the answer to what is typed now.
std::u16string resultNamed(const VerseForm &form, std::u16string_view name);

// The entries of the result labels' menu (none while they show no result)
// and their tooltip; once the user edits a field, each says that it copies
// the previous search's result.
std::vector<ReferenceCopy> resultCopies(const VerseForm &form);
std::u16string resultToolTip(const VerseForm &form);

// What a screen reader says of the window as it is entered: the book it is
// for, which its title does not name.
std::u16string verseWindowDescription(const VerseForm &form);

// What a screen reader calls a result label (lblBookName, lblPrkRes or
// lblPskRes): the caption that stands before it on the result line with its
// value, "בפרק כז", marked as resultNamed marks it; empty while it shows
// nothing or is hidden. The label itself shows the
// bare value, which is what the user selects and copies.
std::u16string resultName(const VerseForm &form, FormControl VerseForm::*result);

// What a screen reader says once after a Do that found a position, as the
// window reads: the book, the unit and the verse with their captions, the
// message line, the other numberings of the verse where they differ, the
// opening of the seder where it has one, the parasha and aliyah of a verse of
// the Torah, and the verse found (spokenVerseText). Empty while no result is
// shown.
std::u16string spokenResult(const VerseForm &form);

// What the key that repeats the answer says, the focus staying where it is:
// the last answer as spokenResult says it (marked once, before it all, as the
// previous search's once a field was edited); while no result is shown, that
// there is none.
std::u16string repeatedAnswer(const VerseForm &form);

// Beside the result line, the parts of the answer that a screen reader marks
// as the previous search's as resultNamed does: the parasha line, the opening
// box, the message line and the note on the other numberings.
inline constexpr FormControl VerseForm::*AnswerLabels[] = {&VerseForm::lblParasha, &VerseForm::lblOpeningPskInSeder,
                                                           &VerseForm::lblMsg, &VerseForm::lblNumbering};

} // namespace Kavmelo
