// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/conversion_core.h"
#include "conversion/program_state.h"
#include "conversion/reference_text.h"
#include "forms/form_control.h"
#include "forms/message_boxes.h"
#include "forms/press_decision.h"
#include "forms/result_references.h"

#include <QLocale>

#include <optional>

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
    FormControl lblInPsk{QStringLiteral(":  פסוק")};
    FormControl txtPsk;
    FormControl Label4{QStringLiteral(":  הפסוק המבוקש נמצא בספר ")};
    FormControl lblBookName;
    FormControl lblOpeningPskInSeder;
    FormControl lblOutPrkOrSdr;
    FormControl lblPrkRes;
    FormControl lblOutPsk{QStringLiteral(":  בפסוק")};
    FormControl lblPskRes;
    FormControl lblMsg{QStringLiteral("שלום רב לאוהבי תורתך")};
    // The position found, for the menu and the tooltip of the result labels;
    // empty while they show no result.
    std::optional<ResultReferences> references;
    // The Hebrew text of the verse found, in the form chosen with the three
    // options above it; empty while no result is shown.
    FormControl verseTextBox;
    TextForm textForm = TextForm::Full;
    // The Leningrad verses of the position found, whose text the box shows.
    std::optional<BibleReference> verseFound;
    // Where activation and the clearing of the window put the focus; empty
    // once the window has put it there, and after a Do that was not refused,
    // which leaves the focus where it was.
    std::optional<Field> focus = Field::txtSdr;
};

inline const QString VerseFormCaption = QStringLiteral("Kavmelo- הזנת נתוני הפסוק ");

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
                                const QLocale &locale = QLocale());

// Shows the text of the verse found in `textForm`, from now on.
void chooseTextForm(VerseForm &form, TextForm textForm);

// The text of the verses of `leningrad` in `textForm` as the box shows it:
// one verse alone, several each after its number in brackets, "(יג)", and
// after its chapter too where that is another, "(כו א)".
QString shownVerseText(const BibleReference &leningrad, TextForm textForm);

// What a screen reader says of the verse found and calls its box: the
// consonants, which the speech synthesiser reads as words (it spells pointed
// text mark by mark); empty while no result is shown.
QString spokenVerseText(const VerseForm &form);

// The copy menu's entry that copies the verse found as the box shows it,
// followed by its Hebrew reference in brackets, as Hebrew books quote a
// verse.
ReferenceCopy verseCopy(const VerseForm &form);

// What a screen reader calls a result label (lblBookName, lblPrkRes or
// lblPskRes): the caption that stands before it on the result line with its
// value, "בפרק כז"; empty while it shows nothing or is hidden. The label itself shows the
// bare value, which is what the user selects and copies.
QString resultName(const VerseForm &form, FormControl VerseForm::*result);

// What a screen reader says once after a Do that found a position, as the
// window reads: the book, the unit and the verse with their captions, the
// message line, the opening of the seder where it has one, and the verse
// found (spokenVerseText). Empty while no result is shown.
QString spokenResult(const VerseForm &form);

} // namespace Kavmelo
