// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/verse_form.h"

#include "annotations/notes.h"
#include "annotations/psalms_locator.h"
#include "annotations/seder_openings.h"
#include "conversion/input_reading.h"
#include "conversion/range_check.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/hebrew_numerals.h"

#include <QStringBuilder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Ruth and Song of Songs have no sedarim: from sedarim the user types only
// the verse within the scroll, into the one unit.
bool isScrollWithoutSedarim(const ProgramState &state)
{
    return state.ConvMode == ModeSdrToPrk && (state.SelSdrBook == SdrRuth || state.SelSdrBook == SdrSongOfSongs);
}

QString asTyped(qint16 number, bool inLetters)
{
    return inLetters ? HebNumerals(number).Text : DigitText(number);
}

// One refusal, one message box; then the window is reset for the next try.
void refuse(VerseForm &form, const ProgramState &state, const Refusal &refusal, MessageBoxes &messages)
{
    if (refusal.icon == Refusal::Icon::Error)
        messages.showError(refusal.text);
    else
        messages.showPlain(refusal.text);
    ReDo(form, state);
}

// Shows the converted position: a chapter-book position from sedarim, a
// seder-book position from chapters, its unit and verse each in letters where
// its field was typed in letters.
void ShowResult(VerseForm &form, const ProgramState &state, const Position &result)
{
    const QString &name = state.ConvMode == ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book);
    form.lblBookName.text = u"  "_s % name % u"  "_s;
    form.lblPrkRes.text = asTyped(result.unit, state.UnitInLetters);
    form.lblPskRes.text = asTyped(result.verse, state.PskInLetters);
}

// Empties the fields, the result and the opening box and shows the general
// note again.
void ClearInputForm(VerseForm &form)
{
    form.lblBookName.text.clear();
    form.lblPrkRes.text.clear();
    form.lblPskRes.text.clear();
    form.txtPsk.text.clear();
    form.txtSdr.text.clear();
    form.focus = form.txtSdr.visible ? VerseForm::Field::txtSdr : VerseForm::Field::txtPsk;
    form.lblOpeningPskInSeder.text.clear();
    form.lblMsg.text = MsgNotes(NoteGeneral);
}

// A caption or a stored text as it is spoken: without the colons and blanks
// that place it beside its neighbour on the screen, on one line.
QString spoken(QString text)
{
    return text.remove(u':').simplified();
}

} // namespace

void Activate(VerseForm &form, const ProgramState &state)
{
    form.txtSdr.enabled = true;
    form.txtSdr.visible = true;
    form.lblInPsk.visible = true;
    form.lblOutPsk.visible = true;
    form.lblPrkRes.visible = true;
    form.focus = VerseForm::Field::txtSdr;
    form.lblMsg.text = MsgNotes(NoteGeneral);

    if (state.ConvMode == ModeSdrToPrk) {
        form.lblSefer.text = u"   "_s % SdrBookNames(state.SelSdrBook) % u"   "_s;
        form.lblOutPrkOrSdr.text = u" : בפרק   "_s;
        form.lblInPrkOrSdr.text = u"  : הזן את מספר הסדר  "_s;
        if (isScrollWithoutSedarim(state)) {
            form.lblInPrkOrSdr.text = u"  : הזן את מספר הפסוק במגילה  "_s;
            form.txtSdr.enabled = false;
            form.txtSdr.visible = false;
            form.lblInPsk.visible = false;
            // The numeral alef: the result chapter is then shown in letters.
            form.txtSdr.text = u"א"_s;
            form.focus = VerseForm::Field::txtPsk;
        }
        if (state.SelSdrBook == SdrLamentations)
            form.lblInPrkOrSdr.text = u"  : הזן את מספר הקינה  "_s;
        return;
    }

    form.lblSefer.text = u"   "_s % PrkBookNames(state.SelPrkBook) % u"   "_s;
    form.lblOutPrkOrSdr.text = u" : בסדר   "_s;
    form.lblInPrkOrSdr.text = u"  : הזן את מספר הפרק  "_s;
    if (state.SelPrkBook == PrkSongOfSongs || state.SelPrkBook == PrkRuth) {
        // The result is the verse within the whole scroll; its one unit is
        // not shown.
        form.lblOutPrkOrSdr.text = u" : מספר הפסוק במגילה הוא   "_s;
        form.lblOutPsk.visible = false;
        form.lblPrkRes.visible = false;
    }
    if (state.SelPrkBook == PrkLamentations)
        form.lblOutPrkOrSdr.text = u" :  בקינה   "_s;
}

void ReDo(VerseForm &form, const ProgramState &state)
{
    ClearInputForm(form);
    // The digit, not the letter of activation: from now on the result chapter
    // of the scroll is shown in digits.
    if (isScrollWithoutSedarim(state))
        form.txtSdr.text = u"1"_s;
}

void Back(VerseForm &form)
{
    ClearInputForm(form);
    form.lblSefer.text.clear();
}

// Where the typed input goes: txtSdr and txtPsk, ReadInput (digits or
// numerals), CheckRange (inside the book, the two edition verses lowered),
// Convert, then ShowResult, ShowNotes, the Psalms locator in place of the note
// and the seder opening. ReadInput and CheckRange only decide; a refusal of
// either is shown here, as the one message box of the press.
std::optional<Position> PressDo(VerseForm &form, ProgramState &state, MessageBoxes &messages, const QLocale &locale)
{
    form.focus.reset();
    state.UnitInLetters = false;
    state.PskInLetters = false;
    const std::variant<TypedInput, Refusal> read = ReadInput(form.txtSdr.text, form.txtPsk.text, locale);
    if (const Refusal *refusal = std::get_if<Refusal>(&read)) {
        refuse(form, state, *refusal, messages);
        return std::nullopt;
    }
    const TypedInput &input = std::get<TypedInput>(read);
    const Direction mode = state.ConvMode;
    const qint16 book = state.book();
    const std::variant<InRange, Refusal> checked = CheckRange(mode, book, input.unit, input.verse);
    if (const Refusal *refusal = std::get_if<Refusal>(&checked)) {
        refuse(form, state, *refusal, messages);
        return std::nullopt;
    }
    const InRange &inRange = std::get<InRange>(checked);
    const Position typed{book, input.unit, inRange.verse};

    // Only an accepted position writes the program state: the way its fields
    // were typed, and the edition verse that the notes consume.
    state.UnitInLetters = input.unitInLetters;
    state.PskInLetters = input.verseInLetters;
    state.Gen32Shifted = inRange.gen32Shifted;
    state.Neh7Has73 = inRange.neh7Has73;

    const Position result = Convert(mode, typed);
    ShowResult(form, state, result);
    form.lblMsg.text = ShowNotes(mode, result.book, result.unit, result.verse, state);
    // The locator takes a psalm and verse of the chapter division, the
    // opening a seder: typed or computed, as the direction has them.
    const bool fromSedarim = mode == ModeSdrToPrk;
    const Position &chapters = fromSedarim ? result : typed;
    const Position &sedarim = fromSedarim ? typed : result;
    if (book == (fromSedarim ? SdrPsalms : PrkPsalms)) {
        if (const QString place = ShowPsalmPlace(chapters.unit, chapters.verse); !place.isEmpty())
            form.lblMsg.text = place;
    }
    form.lblOpeningPskInSeder.text = ShowSdrOpening(sedarim.book, sedarim.unit);
    return result;
}

QString ResultName(const VerseForm &form, FormControl VerseForm::*result)
{
    const FormControl &value = form.*result;
    if (value.text.isEmpty() || !value.visible)
        return {};
    // From chapters, the verse of Ruth and of Song of Songs follows the
    // caption of the unit, whose own result and the verse caption are hidden.
    const FormControl &caption = result == &VerseForm::lblBookName   ? form.Label4
        : result == &VerseForm::lblPrkRes || !form.lblOutPsk.visible ? form.lblOutPrkOrSdr
                                                                     : form.lblOutPsk;
    return spoken(caption.text) % u' ' % spoken(value.text);
}

QString SpokenResult(const VerseForm &form)
{
    if (form.lblBookName.text.isEmpty())
        return {};
    QStringList position;
    for (const auto result : {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes}) {
        if (const QString name = ResultName(form, result); !name.isEmpty())
            position << name;
    }
    QStringList sentences{position.join(u", "_s), spoken(form.lblMsg.text)};
    if (!form.lblOpeningPskInSeder.text.isEmpty())
        sentences << spoken(form.lblOpeningPskInSeder.text);
    return sentences.join(u". "_s);
}
