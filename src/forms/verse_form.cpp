// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/verse_form.h"

#include "annotations/notes.h"
#include "annotations/psalms_locator.h"
#include "annotations/seder_openings.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/hebrew_numerals.h"
#include "forms/logical_order.h"

#include <QStringBuilder>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Ruth and Song of Songs have no sedarim: from sedarim the user types only
// the verse within the scroll, into the one unit.
bool isScrollWithoutSedarim(const ProgramState &state)
{
    return state.ConvMode == Direction::ModeSdrToPrk
        && (state.SelSdrBook == SdrRuth || state.SelSdrBook == SdrSongOfSongs);
}

// One refusal, one message box; then the window is reset for the next try.
void refuse(VerseForm &form, const ProgramState &state, const Refusal &refusal, MessageBoxes &messages)
{
    if (refusal.icon() == Refusal::Icon::Error)
        messages.showError(refusalText(refusal));
    else
        messages.showPlain(refusalText(refusal));
    reDo(form, state);
}

// Shows the converted position: a chapter-book position from sedarim, a
// seder-book position from chapters, its unit and verse each in letters where
// its field was typed in letters.
void ShowResult(VerseForm &form, const PressResult &press)
{
    const Position &result = press.result;
    const QString &name = press.mode == Direction::ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book);
    form.lblBookName.text = u"  "_s % name % u"  "_s;
    form.lblPrkRes.text = numberAsTyped(result.unit, press.unitInLetters);
    form.lblPskRes.text = numberAsTyped(result.verse, press.verseInLetters);
    form.references = referencesOf(press);
    const Position &chapters = press.chapters();
    form.verseFound = referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse);
    form.verseTextBox.text = shownVerseText(*form.verseFound, form.textForm);
    form.previousResult = false;
}

// Empties the fields, the result and the opening box and shows the general
// note again.
void ClearInputForm(VerseForm &form)
{
    form.lblBookName.text.clear();
    form.lblPrkRes.text.clear();
    form.lblPskRes.text.clear();
    form.references.reset();
    form.verseFound.reset();
    form.verseTextBox.text.clear();
    form.previousResult = false;
    form.txtPsk.text.clear();
    form.txtSdr.text.clear();
    form.focus = form.txtSdr.visible ? VerseForm::Field::txtSdr : VerseForm::Field::txtPsk;
    form.lblOpeningPskInSeder.text.clear();
    form.lblMsg.text = MsgNotes(MsgNote::General);
}

// A caption or a stored text as it is spoken: without the colons and blanks
// that place it beside its neighbour on the screen, on one line.
QString spoken(QString text)
{
    return text.remove(u':').simplified();
}

} // namespace

void activate(VerseForm &form, const ProgramState &state)
{
    form.txtSdr.enabled = true;
    form.txtSdr.visible = true;
    form.lblInPsk.visible = true;
    form.lblOutPsk.visible = true;
    form.lblPrkRes.visible = true;
    form.focus = VerseForm::Field::txtSdr;
    form.lblMsg.text = MsgNotes(MsgNote::General);

    if (state.ConvMode == Direction::ModeSdrToPrk) {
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

void reDo(VerseForm &form, const ProgramState &state)
{
    ClearInputForm(form);
    // The digit, not the letter of activation: from now on the result chapter
    // of the scroll is shown in digits.
    if (isScrollWithoutSedarim(state))
        form.txtSdr.text = u"1"_s;
}

void back(VerseForm &form)
{
    ClearInputForm(form);
    form.lblSefer.text.clear();
}

void showDecision(VerseForm &form, const ProgramState &state, const PressDecision &decision, MessageBoxes &messages)
{
    form.focus.reset();
    if (const Refusal *refusal = std::get_if<Refusal>(&decision)) {
        refuse(form, state, *refusal, messages);
        return;
    }
    const PressResult &press = std::get<PressResult>(decision);
    ShowResult(form, press);
    form.lblMsg.text = press.psalmPlace ? psalmPlaceText(*press.psalmPlace) : noteText(press.note);
    form.lblOpeningPskInSeder.text = SdrOpenings(press.opening);
}

// A refusal of the reading or of the range check is shown here, as the one
// message box of the press.
std::optional<Position> pressDo(VerseForm &form, const ProgramState &state, MessageBoxes &messages,
                                const QLocale &locale)
{
    const PressDecision decision =
        decidePress(state.ConvMode, state.book(), form.txtSdr.text, form.txtPsk.text, locale);
    showDecision(form, state, decision, messages);
    if (const PressResult *press = std::get_if<PressResult>(&decision))
        return press->result;
    return std::nullopt;
}

void chooseTextForm(VerseForm &form, TextForm textForm)
{
    form.textForm = textForm;
    if (form.verseFound)
        form.verseTextBox.text = shownVerseText(*form.verseFound, textForm);
}

// As Hebrew editions print it, a ketiv and its qere stay on one line, and a
// verse's number with its first word: no-break spaces join them, which a
// copy turns back into blanks.
QString shownVerseText(const BibleReference &leningrad, TextForm textForm)
{
    const auto unbroken = [](QString text) { return text.replace(u" ["_s, u"\u00A0["_s); };
    if (!leningrad.isRange())
        return unbroken(referenceText(leningrad, textForm));
    QStringList verses;
    const TextLines lines = textLinesOf(leningrad);
    // Where one of the verses lies in another chapter, each number names
    // its chapter: "(כה יט) … (כו א)".
    const bool chapters = leningrad.first.chapter != leningrad.last.chapter;
    ChapterVerse at = leningrad.first;
    for (int line = lines.first; line <= lines.last; ++line) {
        if (at.verse > versesIn(Numbering::Leningrad, leningrad.book, at.chapter))
            at = {qint16(at.chapter + 1), 1};
        const QString number = chapters ? HebNumerals(at.chapter).Text % u'\u00A0' % HebNumerals(at.verse).Text
                                        : HebNumerals(at.verse).Text;
        verses << u'(' % number % u")\u00A0"_s % unbroken(verseText(line, textForm));
        ++at.verse;
    }
    return verses.join(u' ');
}

QString spokenVerseText(const VerseForm &form)
{
    return form.verseFound ? resultNamed(form, referenceText(*form.verseFound, TextForm::Consonants)) : QString();
}

ReferenceCopy verseCopy(const VerseForm &form)
{
    return {form.previousResult ? u"העתק את הפסוק עם מראה המקום של החיפוש הקודם"_s : u"העתק את הפסוק עם מראה המקום"_s,
            form.references ? QString(form.verseTextBox.text).replace(QChar(0x00A0), u' ') % u" ("_s
                    % form.references->hebrew % u')'
                            : QString()};
}

void editField(VerseForm &form, VerseForm::Field field, const QString &text)
{
    (field == VerseForm::Field::txtSdr ? form.txtSdr : form.txtPsk).text = text;
    if (form.references)
        form.previousResult = true;
}

EnterInField enterInField(const VerseForm &form, VerseForm::Field field)
{
    if (field == VerseForm::Field::txtSdr && form.txtPsk.visible && form.txtPsk.text.isEmpty())
        return EnterInField::MoveToVerse;
    return EnterInField::PressDo;
}

QString resultNamed(const VerseForm &form, const QString &name)
{
    if (!form.previousResult || name.isEmpty())
        return name;
    return u"תוצאת החיפוש הקודם: "_s % name;
}

QList<ReferenceCopy> resultCopies(const VerseForm &form)
{
    QList<ReferenceCopy> copies;
    if (!form.references)
        return copies;
    for (ReferenceCopy copy : referenceCopies(*form.references)) {
        if (form.previousResult)
            copy.caption += u" של החיפוש הקודם"_s;
        copies += copy;
    }
    return copies;
}

QString resultToolTip(const VerseForm &form)
{
    if (!form.references)
        return {};
    const QString references = referencesToolTip(*form.references);
    return form.previousResult ? u"תוצאת החיפוש הקודם:\n"_s % references : references;
}

QString verseWindowDescription(const VerseForm &form)
{
    const QString book = form.lblSefer.text.trimmed();
    return book.isEmpty() ? QString() : u"ספר "_s % book;
}

QString resultName(const VerseForm &form, FormControl VerseForm::*result)
{
    const FormControl &value = form.*result;
    if (value.text.isEmpty() || !value.visible)
        return {};
    // From chapters, the verse of Ruth and of Song of Songs follows the
    // caption of the unit, whose own result and the verse caption are hidden.
    const FormControl &caption = result == &VerseForm::lblBookName   ? form.Label4
        : result == &VerseForm::lblPrkRes || !form.lblOutPsk.visible ? form.lblOutPrkOrSdr
                                                                     : form.lblOutPsk;
    return resultNamed(form, spoken(caption.text) % u' ' % spoken(value.text));
}

QString spokenResult(const VerseForm &form)
{
    if (form.lblBookName.text.isEmpty())
        return {};
    QStringList position;
    for (const auto result : {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes}) {
        if (const QString name = resultName(form, result); !name.isEmpty())
            position << name;
    }
    QStringList sentences{position.join(u", "_s), spoken(form.lblMsg.text)};
    if (!form.lblOpeningPskInSeder.text.isEmpty())
        sentences << spoken(logicalOrder(form.lblOpeningPskInSeder.text));
    sentences << spokenVerseText(form);
    return sentences.join(u". "_s);
}

} // namespace Kavmelo
