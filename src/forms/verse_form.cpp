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
    const QString &name = press.mode == Direction::ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book);
    form.lblBookName.text = u"  "_s % name % u"  "_s;
    const ResultPosition shown = shownPosition(press, numbering);
    form.lblPrkRes.text = shown.unit;
    form.lblPskRes.text = shown.verse;
    form.references = referencesOf(press, numbering);
    const Position &chapters = press.chapters();
    form.verseFound = referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse);
    form.verseTextBox.text = shownVerseText(*form.verseFound, form.textForm);
    form.otherNumberings = otherNumberings(numbering, chapters.book, chapters.unit, chapters.verse);
    form.lblNumbering.text = QString::fromStdU16String(numberingNote(form.otherNumberings));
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
QString elsewhereAfter(const ProgramState &state, const std::variant<TypedInput, Refusal> &read)
{
    const TypedInput *typed = std::get_if<TypedInput>(&read);
    if (!typed || state.ConvMode != Direction::ModePrkToSdr)
        return {};
    const std::u16string note = elsewhereNote(state.book(), typed->unit, typed->verse,
                                              verseElsewhere(state.numbering, state.book(), typed->unit, typed->verse));
    if (note.empty())
        return {};
    return QString::fromStdU16String(note) % u"\nאת המספור בוחרים בתפריט \""_s % NumberingMenuCaption
        % u"\" של חלון בחירת הספר."_s;
}

// A caption as it is spoken: without the colon and blanks that place it
// beside its value on the screen.
QString spokenCaption(QString text)
{
    return text.remove(u':').simplified();
}

// Sentences as a screen reader speaks them, on one line, their punctuation
// as written: each ended once, by its own stop where it has one.
QString spokenSentences(const QStringList &sentences)
{
    QString spoken;
    for (const QString &sentence : sentences) {
        const QString line = sentence.simplified();
        if (line.isEmpty())
            continue;
        if (!spoken.isEmpty())
            spoken += u' ';
        spoken += line;
        if (!QStringView(u".?!:׃").contains(line.back()))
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
    ShowResult(form, press, state.numbering);
    form.lblMsg.text = press.psalmPlace ? psalmPlaceText(*press.psalmPlace) : noteText(press.note);
    form.lblOpeningPskInSeder.text = SdrOpenings(press.opening);
}

// A refusal of the reading or of the range check is shown here, as the one
// message box of the press.
std::optional<Position> pressDo(VerseForm &form, const ProgramState &state, MessageBoxes &messages,
                                const QLocale &locale)
{
    const auto read = ReadInput(form.txtSdr.text, form.txtPsk.text, locale);
    const auto decided = decideNumbered(state.numbering, state.ConvMode, state.book(), read);
    const PressDecision *decision = std::get_if<PressDecision>(&decided);
    const PressResult *press = decision ? std::get_if<PressResult>(decision) : nullptr;
    // A refusal of the range, in the tables' numbering or in the one chosen,
    // may be followed by the numbering that has the verse.
    const QString elsewhere = press ? QString() : elsewhereAfter(state, read);
    if (decision) {
        showDecision(form, state, *decision, messages);
    } else {
        const TypedInput &typed = std::get<TypedInput>(read);
        form.focus.reset();
        messages.showPlain(numberingRefusalText(state.numbering, state.book(), typed.unit, typed.verse,
                                                std::get<NumberingRefusal>(decided)));
        reDo(form, state);
    }
    if (!elsewhere.isEmpty())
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

void typeOnDo(VerseForm &form, const QString &typed)
{
    const VerseForm::Field first = form.txtSdr.visible ? VerseForm::Field::txtSdr : VerseForm::Field::txtPsk;
    editField(form, first, typed);
    form.focus = first;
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
    return resultNamed(form, spokenCaption(caption.text) % u' ' % value.text.simplified());
}

QString spokenResult(const VerseForm &form)
{
    if (form.lblBookName.text.isEmpty())
        return {};
    // The previous search's answer is marked once, before it all.
    if (form.previousResult) {
        VerseForm current = form;
        current.previousResult = false;
        return resultNamed(form, spokenResult(current));
    }
    QStringList position;
    for (const auto result : {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes}) {
        if (const QString name = resultName(form, result); !name.isEmpty())
            position << name;
    }
    return spokenSentences({position.join(u", "_s), form.lblMsg.text,
                            QString::fromStdU16String(spokenNumberingNote(form.otherNumberings)),
                            logicalOrder(form.lblOpeningPskInSeder.text), form.lblParasha.text, spokenVerseText(form)});
}

QString repeatedAnswer(const VerseForm &form)
{
    const QString answer = spokenResult(form);
    return answer.isEmpty() ? u"אין עדיין תוצאה לחיפוש."_s : answer;
}

} // namespace Kavmelo
