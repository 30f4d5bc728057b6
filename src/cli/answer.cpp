// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"

#include "annotations/seder_openings.h"
#include "cli/osis.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/hebrew_numerals.h"
#include "forms/press_decision.h"

Answer AnswerPress(Direction mode, qint16 book, const QString &unit, const QString &verse, const QLocale &locale)
{
    const PressDecision decision = DecidePress(mode, book, unit, verse, locale);
    if (const Refusal *refusal = std::get_if<Refusal>(&decision))
        return ErrorAnswer(RefusalText(*refusal));
    const PressResult &press = std::get<PressResult>(decision);
    const Position &result = press.result;
    Answer answer;
    answer.book = result.book;
    answer.unit = result.unit;
    answer.verse = result.verse;
    answer.bookName = mode == ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book);
    answer.unitText = press.unitInLetters ? HebNumerals(result.unit).Text : DigitText(result.unit);
    answer.verseText = press.verseInLetters ? HebNumerals(result.verse).Text : DigitText(result.verse);
    answer.message = press.psalmPlace ? PsalmPlaceText(*press.psalmPlace) : NoteText(press.note);
    answer.opening = SdrOpenings(press.opening);
    const Position &chapters = press.chapters();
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
