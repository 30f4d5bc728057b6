// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include "annotations/init_tables.h"
#include "cli/book_names.h"
#include "conversion/bible_references.h"
#include "conversion/conversion_core.h"
#include "conversion/input_reading.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/hebrew_numerals.h"
#include "forms/verse_form.h"

using namespace Qt::StringLiterals;

namespace {

// A refusal is one message box with OK; its text is the answer.
class RefusalRecorder : public MessageBoxes
{
public:
    QString text;

    // Each message overwrites the one before, so after several boxes the last one's text is kept.
    // A question is answered with No and leaves text as it was.
    void showPlain(const QString &message) override { text = message; }
    void showError(const QString &message) override { text = message; }
    bool askYesNo(const QString &, const QString &) override { return false; }
};

} // namespace

// Answers by doing what a user does in the window: it selects the mode and book, types the two
// texts into a form and runs PressDo. The position comes from PressDo's result and the wording
// from the form's labels; when PressDo gives no position, the text caught by the recorder becomes
// the error.
Answer AnswerPress(Direction mode, qint16 book, const QString &unit, const QString &verse, const QLocale &locale)
{
    FillTablesOnce();
    ProgramState state;
    // The book goes to the field of the side converted from: SelSdrBook from sedarim, SelPrkBook
    // from chapters. Both are set before Activate is given the state.
    state.ConvMode = mode;
    (mode == ModeSdrToPrk ? state.SelSdrBook : state.SelPrkBook) = book;

    VerseForm form;
    Activate(form, state);
    form.txtSdr.text = unit;
    form.txtPsk.text = verse;
    RefusalRecorder refusal;
    const std::optional<Position> result = PressDo(form, state, refusal, locale);
    if (!result)
        return ErrorAnswer(refusal.text);

    Answer answer;
    answer.book = result->book;
    answer.unit = result->unit;
    answer.verse = result->verse;
    // The result lies on the side opposite the input, so from sedarim its book number is looked up
    // among the chapter books, and from chapters among the seder books.
    answer.bookName = mode == ModeSdrToPrk ? PrkBookNames(result->book) : SdrBookNames(result->book);
    answer.unitText = form.lblPrkRes.text;
    answer.verseText = form.lblPskRes.text;
    answer.message = form.lblMsg.text;
    answer.opening = form.lblOpeningPskInSeder.text;
    // From chapters, the verse found rather than the one typed: Genesis 32:33
    // and Nehemiah 7:73 of other editions are verses that the tables number
    // otherwise.
    const Position chapters = mode == ModeSdrToPrk ? *result : Convert(ModeSdrToPrk, *result);
    answer.osis = OsisText(ReferenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse));
    answer.kjv = OsisText(ReferenceIn(Numbering::English, chapters.book, chapters.unit, chapters.verse));
    return answer;
}

Answer ErrorAnswer(const QString &error, qint64 line)
{
    Answer answer;
    answer.error = error;
    answer.line = line;
    // Only a positive line number stands for a line of input; AnswerFields applies the same test
    // before it gives the line.
    answer.lineUnread = line > 0;
    return answer;
}

Answer LineRefusal(const QString &error, qint64 line)
{
    // The error is put in last, so a "%1" inside it stays as it is. ErrorAnswer marks a positive
    // line as unread, hence the reset after it.
    Answer answer = ErrorAnswer(u"line %1: %2"_s.arg(line).arg(error), line);
    answer.lineUnread = false;
    return answer;
}

namespace {

QString numberingName(Numbering numbering)
{
    return numbering == Numbering::Leningrad ? u"wlc"_s : numbering == Numbering::English ? u"kjv"_s : u"tables"_s;
}

QString refusalText(Numbering numbering, qint16 book, qint16 chapter, qint16 verse, const NumberingRefusal &refusal)
{
    // A missing chapter is told of the whole book, "Psalms has 150 chapters", a missing verse of
    // the one psalm, "Psalm 117 has 2 verses".
    const QString english = NamesOf(ModePrkToSdr, book).english;
    // One psalm of the book of Psalms.
    const QString chapterOf = book == PrkPsalms ? u"Psalm"_s : english;
    const QString name = numberingName(numbering);
    switch (refusal.reason) {
    case NumberingRefusal::Reason::NoSuchChapter:
        return u"%1 has %2 %3 in the %4 numbering"_s.arg(english)
            .arg(refusal.count)
            .arg(refusal.count == 1 ? u"chapter"_s : u"chapters"_s, name);
    case NumberingRefusal::Reason::NoSuchVerse:
        return u"%1 %2 has %3 %4 in the %5 numbering"_s.arg(chapterOf)
            .arg(chapter)
            .arg(refusal.count)
            .arg(refusal.count == 1 ? u"verse"_s : u"verses"_s, name);
    // Leaves the switch for the sentence at the end, the one that gives no count.
    case NumberingRefusal::Reason::NotInTables:
        break;
    }
    return u"%1 %2:%3 in the %4 numbering is not counted in the tables"_s.arg(chapterOf).arg(chapter).arg(verse).arg(
        name);
}

QString retyped(qint16 number, bool inLetters)
{
    return inLetters ? HebNumerals(number).Text : DigitText(number);
}

} // namespace

TablesTyping TypedInTables(Numbering numbering, qint16 book, const QString &unit, const QString &verse,
                           const QLocale &locale)
{
    // Text already in the tables' numbering goes back unread, exactly as typed.
    if (numbering == Numbering::Tables)
        return {unit, verse, {}};
    FillTablesOnce();
    const std::variant<TypedInput, Refusal> read = ReadInput(unit, verse, locale);
    const TypedInput *typed = std::get_if<TypedInput>(&read);
    // Input that cannot be read also goes back as typed, with no error set here.
    if (!typed)
        return {unit, verse, {}};
    const auto found = TablesVerse(numbering, book, typed->unit, typed->verse);
    if (const NumberingRefusal *refusal = std::get_if<NumberingRefusal>(&found))
        return {{}, {}, refusalText(numbering, book, typed->unit, typed->verse, *refusal)};
    const Position &tables = std::get<Position>(found);
    // Unit and verse each keep their own script: a chapter typed in letters with a verse in digits
    // comes back in letters and digits.
    return {retyped(tables.unit, typed->unitInLetters), retyped(tables.verse, typed->verseInLetters), {}};
}

Fields AnswerFields(const Answer &answer)
{
    if (answer.refused() && answer.line > 0)
        return {{"error", *answer.error}, {"line", answer.line}};
    if (answer.refused())
        return {{"error", *answer.error}};
    return {
        {"book", answer.book},       {"book_name", answer.bookName}, {"unit", answer.unit},
        {"verse", answer.verse},     {"unit_text", answer.unitText}, {"verse_text", answer.verseText},
        {"message", answer.message}, {"opening", answer.opening},    {"osis", answer.osis},
        {"kjv", answer.kjv},
    };
}
