// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include "annotations/init_tables.h"
#include "cli/osis.h"
#include "conversion/conversion_core.h"
#include "data/book_catalogue.h"
#include "forms/verse_form.h"

namespace {

// A refusal is one message box with OK; its text is the answer.
class RefusalRecorder : public MessageBoxes
{
public:
    QString text;

    void showPlain(const QString &message) override { text = message; }
    void showError(const QString &message) override { text = message; }
    bool askYesNo(const QString &, const QString &) override { return false; }
};

} // namespace

Answer AnswerPress(Direction mode, qint16 book, const QString &unit, const QString &verse, const QLocale &locale)
{
    FillTablesOnce();
    ProgramState state;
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
    answer.bookName = mode == ModeSdrToPrk ? PrkBookNames(result->book) : SdrBookNames(result->book);
    answer.unitText = form.lblPrkRes.text;
    answer.verseText = form.lblPskRes.text;
    answer.message = form.lblMsg.text;
    answer.opening = form.lblOpeningPskInSeder.text;
    // From chapters, the verse found rather than the one typed: Genesis 32:33
    // and Nehemiah 7:73 of other editions are verses that the tables number
    // otherwise.
    const Position chapters = mode == ModeSdrToPrk ? *result : Convert(ModeSdrToPrk, *result);
    answer.osis = OsisRef(chapters.book, chapters.unit, chapters.verse);
    return answer;
}

Answer ErrorAnswer(const QString &error, qint64 line)
{
    Answer answer;
    answer.error = error;
    answer.line = line;
    return answer;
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
    };
}
