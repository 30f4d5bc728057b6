// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/verse_form.h"

#include "annotations/notes.h"
#include "annotations/psalms_locator.h"
#include "annotations/seder_openings.h"
#include "conversion/conversion_core.h"
#include "conversion/input_reading.h"
#include "conversion/range_check.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"

#include <QStringBuilder>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Ruth and Song of Songs have no sedarim: from sedarim the user types only
// the verse within the scroll, into the one unit.
bool isScrollWithoutSedarim(const ProgramState &state)
{
    return state.ConvMode == ModeSdrToPrk && (state.SelSdrBook == SdrRuth || state.SelSdrBook == SdrSongOfSongs);
}

// Every result shows two numbers of 1 to 176: their digits are written once.
QString inDigits(qint16 number)
{
    static const std::array<QString, MaxHebNumeral + 1> texts = [] {
        std::array<QString, MaxHebNumeral + 1> digits;
        for (int n = 1; n <= MaxHebNumeral; ++n)
            digits[n] = QString::number(n);
        return digits;
    }();
    return number >= 1 && number <= MaxHebNumeral ? texts[number] : QString::number(number);
}

QString asTyped(qint16 number, bool inLetters)
{
    return inLetters ? HebNumerals(number).Text : inDigits(number);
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

void ShowResult(VerseForm &form, const ProgramState &state, const Conversion &result)
{
    const QString &name = state.ConvMode == ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book);
    form.lblBookName.text = u"  "_s % name % u"  "_s;
    form.lblPrkRes.text = asTyped(result.unit, state.UnitInLetters);
    form.lblPskRes.text = asTyped(result.verse, state.PskInLetters);
}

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

std::optional<Conversion> PressDo(VerseForm &form, ProgramState &state, MessageBoxes &messages, const QLocale &locale)
{
    state.UnitInLetters = false;
    state.PskInLetters = false;
    qint16 unit = 0;
    qint16 verse = 0;
    if (!ReadInput(form.txtSdr.text, form.txtPsk.text, unit, verse, state, messages, locale)) {
        ReDo(form, state);
        return std::nullopt;
    }
    const Direction mode = state.ConvMode;
    const qint16 book = state.book();
    if (!CheckRange(state, book, unit, verse, messages)) {
        ReDo(form, state);
        return std::nullopt;
    }

    const qint16 absolute = CalcAbsPsk(mode, book, unit, verse);
    Conversion result;
    qint16 resultAbsolute = 0;
    MapBook(mode, book, absolute, result.book, resultAbsolute);
    WalkToUnit(mode, resultAbsolute, result.book, result.unit, result.verse);

    ShowResult(form, state, result);
    form.lblMsg.text = ShowNotes(mode, result.book, result.unit, result.verse, state);
    // The locator takes a psalm and verse of the chapter division, the
    // opening a seder: typed or computed, as the direction has them.
    const bool fromSedarim = mode == ModeSdrToPrk;
    const Conversion chapters = fromSedarim ? result : Conversion{book, unit, verse};
    const Conversion sedarim = fromSedarim ? Conversion{book, unit, verse} : result;
    if (book == (fromSedarim ? SdrPsalms : PrkPsalms)) {
        if (const QString place = ShowPsalmPlace(chapters.unit, chapters.verse); !place.isEmpty())
            form.lblMsg.text = place;
    }
    form.lblOpeningPskInSeder.text = ShowSdrOpening(sedarim.book, sedarim.unit);
    return result;
}
