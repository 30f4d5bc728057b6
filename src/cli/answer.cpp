// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include "annotations/init_tables.h"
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
    return answer;
}

Answer ErrorAnswer(const QString &error)
{
    Answer answer;
    answer.error = error;
    return answer;
}

Fields AnswerFields(const Answer &answer)
{
    if (answer.refused())
        return {{"error", *answer.error}};
    return {
        {"book", answer.book},       {"book_name", answer.bookName}, {"unit", answer.unit},
        {"verse", answer.verse},     {"unit_text", answer.unitText}, {"verse_text", answer.verseText},
        {"message", answer.message}, {"opening", answer.opening},
    };
}
