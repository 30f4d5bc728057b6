// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/verse_form.h"

#include "annotations/notes.h"
#include "annotations/psalms_locator.h"
#include "annotations/seder_openings.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/hebrew_numerals.h"
#include "forms/logical_order.h"
#include "forms/numbering_choice.h"
#include "forms/weekly_portion_texts.h"
#include "text/strings.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// A copy has plain blanks where the box joins words by no-break spaces.
std::u16string unbrokenAsBlanks(std::u16string text)
{
    std::replace(text.begin(), text.end(), u'\u00A0', u' ');
    return text;
}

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
        messages.showError(refusalMessage(refusal));
    else
        messages.showPlain(refusalMessage(refusal));
    reDo(form, state);
}

// Shows the converted position: a chapter-book position from sedarim, a
// seder-book position from chapters, its unit and verse each in letters where
// its field was typed in letters.
void ShowResult(VerseForm &form, const PressResult &press, Numbering numbering)
{
    const Position &result = press.result;
    const std::u16string &name =
        press.mode == Direction::ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book);
    form.lblBookName.text = u"  "s + name + u"  "s;
    const ResultPosition shown = shownPosition(press, numbering);
    form.lblPrkRes.text = shown.unit;
    form.lblPskRes.text = shown.verse;
    form.references = referencesOf(press, numbering);
    const Position &chapters = press.chapters();
    form.verseFound = referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse);
    form.verseTextBox.text = shownVerseText(*form.verseFound, form.textForm);
    form.otherNumberings = otherNumberings(numbering, chapters.book, chapters.unit, chapters.verse);
    form.lblNumbering.text = numberingNote(form.otherNumberings);
    form.lblParasha.text = parashaLine(chapters.book, chapters.unit, chapters.verse);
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
    form.otherNumberings.clear();
    form.lblNumbering.text.clear();
    form.lblParasha.text.clear();
    form.previousResult = false;
    form.txtPsk.text.clear();
    form.txtSdr.text.clear();
    form.focus = form.txtSdr.visible ? VerseForm::Field::txtSdr : VerseForm::Field::txtPsk;
    form.lblOpeningPskInSeder.text.clear();
    form.lblMsg.text = MsgNotes(MsgNote::General);
}

// After a chapter and verse refused as past the counts of the numbering
// chosen, where another numbering has them: which, the verse of the tables
// that it is, and where the numbering is chosen.
std::u16string elsewhereAfter(const ProgramState &state, const std::variant<TypedInput, Refusal> &read)
{
    const TypedInput *typed = std::get_if<TypedInput>(&read);
    if (!typed || state.ConvMode != Direction::ModePrkToSdr)
        return {};
    const std::u16string note = elsewhereNote(state.book(), typed->unit, typed->verse,
                                              verseElsewhere(state.numbering, state.book(), typed->unit, typed->verse));
    if (note.empty())
        return {};
    return note + u"\nאת המספור בוחרים בתפריט \""s + NumberingMenuCaption + u"\" של חלון בחירת הספר."s;
}

// A caption as it is spoken: without the colon and blanks that place it
// beside its value on the screen.
std::u16string spokenCaption(std::u16string text)
{
    std::erase(text, u':');
    return simplified(text);
}

// Sentences as a screen reader speaks them, on one line, their punctuation
// as written: each ended once, by its own stop where it has one.
std::u16string spokenSentences(const std::vector<std::u16string> &sentences)
{
    std::u16string spoken;
    for (std::u16string_view sentence : sentences) {
        const std::u16string line = simplified(sentence);
        if (line.empty())
            continue;
        if (!spoken.empty())
            spoken += u' ';
        spoken += line;
        if (std::u16string_view(u".?!:׃").find(line.back()) == std::u16string_view::npos)
            spoken += u'.';
    }
    return spoken;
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
        form.lblSefer.text = u"   "s + SdrBookNames(state.SelSdrBook) + u"   "s;
        form.lblOutPrkOrSdr.text = u" : בפרק   "s;
        form.lblInPrkOrSdr.text = u"  : הזן את מספר הסדר  "s;
        if (isScrollWithoutSedarim(state)) {
            form.lblInPrkOrSdr.text = u"  : הזן את מספר הפסוק במגילה  "s;
            form.txtSdr.enabled = false;
            form.txtSdr.visible = false;
            form.lblInPsk.visible = false;
            // The numeral alef: the result chapter is then shown in letters.
            form.txtSdr.text = u"א"s;
            form.focus = VerseForm::Field::txtPsk;
        }
        if (state.SelSdrBook == SdrLamentations)
            form.lblInPrkOrSdr.text = u"  : הזן את מספר הקינה  "s;
        return;
    }

    form.lblSefer.text = u"   "s + PrkBookNames(state.SelPrkBook) + u"   "s;
    form.lblOutPrkOrSdr.text = u" : בסדר   "s;
    form.lblInPrkOrSdr.text = u"  : הזן את מספר הפרק  "s;
    if (state.SelPrkBook == PrkSongOfSongs || state.SelPrkBook == PrkRuth) {
        // The result is the verse within the whole scroll; its one unit is
        // not shown.
        form.lblOutPrkOrSdr.text = u" : מספר הפסוק במגילה הוא   "s;
        form.lblOutPsk.visible = false;
        form.lblPrkRes.visible = false;
    }
    if (state.SelPrkBook == PrkLamentations)
        form.lblOutPrkOrSdr.text = u" :  בקינה   "s;
}

void reDo(VerseForm &form, const ProgramState &state)
{
    ClearInputForm(form);
    // The digit, not the letter of activation: from now on the result chapter
    // of the scroll is shown in digits.
    if (isScrollWithoutSedarim(state))
        form.txtSdr.text = u"1"s;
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
    ShowResult(form, press, state.numbering);
    form.lblMsg.text = press.psalmPlace ? psalmPlaceText(*press.psalmPlace) : noteText(press.note);
    form.lblOpeningPskInSeder.text = SdrOpenings(press.opening);
}

// A refusal of the reading or of the range check is shown here, as the one
// message box of the press.
std::optional<Position> pressDo(VerseForm &form, const ProgramState &state, MessageBoxes &messages,
                                const NumberReading &locale)
{
    const auto read = ReadInput(form.txtSdr.text, form.txtPsk.text, locale);
    const auto decided = decideNumbered(state.numbering, state.ConvMode, state.book(), read);
    const PressDecision *decision = std::get_if<PressDecision>(&decided);
    const PressResult *press = decision ? std::get_if<PressResult>(decision) : nullptr;
    // A refusal of the range, in the tables' numbering or in the one chosen,
    // may be followed by the numbering that has the verse.
    const std::u16string elsewhere = press ? std::u16string() : elsewhereAfter(state, read);
    if (decision) {
        showDecision(form, state, *decision, messages);
    } else {
        const TypedInput &typed = std::get<TypedInput>(read);
        form.focus.reset();
        messages.showPlain(numberingRefusalText(state.numbering, state.book(), typed.unit, typed.verse,
                                                std::get<NumberingRefusal>(decided)));
        reDo(form, state);
    }
    if (!elsewhere.empty())
        messages.showPlain(elsewhere);
    if (press)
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
std::u16string shownVerseText(const BibleReference &leningrad, TextForm textForm)
{
    const auto unbroken = [](std::u16string_view text) { return replaced(text, u" [", u"\u00A0["); };
    if (!leningrad.isRange())
        return unbroken(referenceText(leningrad, textForm));
    std::vector<std::u16string> verses;
    const TextLines lines = textLinesOf(leningrad);
    // Where one of the verses lies in another chapter, each number names
    // its chapter: "(כה יט) … (כו א)".
    const bool chapters = leningrad.first.chapter != leningrad.last.chapter;
    ChapterVerse at = leningrad.first;
    for (int line = lines.first; line <= lines.last; ++line) {
        if (at.verse > versesIn(Numbering::Leningrad, leningrad.book, at.chapter))
            at = {std::int16_t(at.chapter + 1), 1};
        const std::u16string number = chapters ? HebNumerals(at.chapter).Text + u'\u00A0' + HebNumerals(at.verse).Text
                                               : HebNumerals(at.verse).Text;
        verses.push_back(u'(' + number + u")\u00A0"s + unbroken(verseText(line, textForm)));
        ++at.verse;
    }
    return join(verses, u" ");
}

std::u16string spokenVerseText(const VerseForm &form)
{
    return form.verseFound ? resultNamed(form, referenceText(*form.verseFound, TextForm::Consonants))
                           : std::u16string();
}

ReferenceCopy verseCopy(const VerseForm &form)
{
    return {form.previousResult ? u"העתק את הפסוק עם מראה המקום של החיפוש הקודם"s : u"העתק את הפסוק עם מראה המקום"s,
            form.references ? unbrokenAsBlanks(form.verseTextBox.text) + u" ("s + form.references->hebrew + u')'
                            : std::u16string()};
}

void editField(VerseForm &form, VerseForm::Field field, std::u16string_view text)
{
    (field == VerseForm::Field::txtSdr ? form.txtSdr : form.txtPsk).text = text;
    if (form.references)
        form.previousResult = true;
}

void typeOnDo(VerseForm &form, std::u16string_view typed)
{
    const VerseForm::Field first = form.txtSdr.visible ? VerseForm::Field::txtSdr : VerseForm::Field::txtPsk;
    editField(form, first, typed);
    form.focus = first;
}

EnterInField enterInField(const VerseForm &form, VerseForm::Field field)
{
    if (field == VerseForm::Field::txtSdr && form.txtPsk.visible && form.txtPsk.text.empty())
        return EnterInField::MoveToVerse;
    return EnterInField::PressDo;
}

std::u16string resultNamed(const VerseForm &form, std::u16string_view name)
{
    if (!form.previousResult || name.empty())
        return std::u16string(name);
    return u"תוצאת החיפוש הקודם: "s + std::u16string(name);
}

std::vector<ReferenceCopy> resultCopies(const VerseForm &form)
{
    std::vector<ReferenceCopy> copies;
    if (!form.references)
        return copies;
    for (ReferenceCopy copy : referenceCopies(*form.references)) {
        if (form.previousResult)
            copy.caption += u" של החיפוש הקודם"s;
        copies.push_back(copy);
    }
    return copies;
}

std::u16string resultToolTip(const VerseForm &form)
{
    if (!form.references)
        return {};
    const std::u16string references = referencesToolTip(*form.references);
    return form.previousResult ? u"תוצאת החיפוש הקודם:\n"s + references : references;
}

std::u16string verseWindowDescription(const VerseForm &form)
{
    const std::u16string book = trimmed(form.lblSefer.text);
    return book.empty() ? std::u16string() : u"ספר "s + book;
}

std::u16string resultName(const VerseForm &form, FormControl VerseForm::*result)
{
    const FormControl &value = form.*result;
    if (value.text.empty() || !value.visible)
        return {};
    // From chapters, the verse of Ruth and of Song of Songs follows the
    // caption of the unit, whose own result and the verse caption are hidden.
    const FormControl &caption = result == &VerseForm::lblBookName   ? form.Label4
        : result == &VerseForm::lblPrkRes || !form.lblOutPsk.visible ? form.lblOutPrkOrSdr
                                                                     : form.lblOutPsk;
    return resultNamed(form, spokenCaption(caption.text) + u' ' + simplified(value.text));
}

std::u16string spokenResult(const VerseForm &form)
{
    if (form.lblBookName.text.empty())
        return {};
    // The previous search's answer is marked once, before it all.
    if (form.previousResult) {
        VerseForm current = form;
        current.previousResult = false;
        return resultNamed(form, spokenResult(current));
    }
    std::vector<std::u16string> position;
    for (const auto result : {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes}) {
        if (const std::u16string name = resultName(form, result); !name.empty())
            position.push_back(name);
    }
    return spokenSentences({join(position, u", "), form.lblMsg.text, spokenNumberingNote(form.otherNumberings),
                            logicalOrder(form.lblOpeningPskInSeder.text), form.lblParasha.text, spokenVerseText(form)});
}

std::u16string repeatedAnswer(const VerseForm &form)
{
    const std::u16string answer = spokenResult(form);
    return answer.empty() ? u"אין עדיין תוצאה לחיפוש."s : answer;
}

} // namespace Kavmelo
