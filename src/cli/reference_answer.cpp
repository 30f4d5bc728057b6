// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reference_answer.h"

#include "cli/numbering_input.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"

#include <QList>
#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// A reference's numbers are ASCII digits or Hebrew letters, read alike in
// every locale.
std::variant<TypedInput, Refusal> readPosition(const ReferencePosition &position)
{
    return ReadInput(position.unit, position.verse, QLocale::c());
}

std::variant<PressDecision, QString> pressed(const Reference &reference, const ReferencePosition &position,
                                             Numbering numbering)
{
    return decideInNumbering(numbering, reference.mode, reference.book, readPosition(position));
}

// The chapter and verse of a position already pressed, so read.
ChapterVerse chapterVerseOf(const ReferencePosition &position)
{
    const TypedInput read = std::get<TypedInput>(readPosition(position));
    return {read.unit, read.verse};
}

bool before(const Position &a, const Position &b)
{
    return a.unit < b.unit || (a.unit == b.unit && a.verse < b.verse);
}

std::variant<ReferenceDecision, QString> titleDecision(const Reference &reference)
{
    // The psalm read and checked as the window reads and checks a chapter.
    const PressDecision psalm = decidePress(reference.mode, PrkPsalms, reference.first.unit, u"1"_s, QLocale::c());
    const PressResult *read = std::get_if<PressResult>(&psalm);
    if (!read)
        return ReferenceDecision{psalm, std::nullopt};
    const std::optional<std::pair<qint16, qint16>> verses = psalmTitleVerses(read->typed.unit);
    if (!verses)
        return u"Psalm %1 has no title"_s.arg(read->typed.unit);
    const auto verse = [&](qint16 number) {
        return decideTyped(reference.mode, PrkPsalms, {read->typed.unit, number, read->unitInLetters, false});
    };
    ReferenceDecision decision{verse(verses->first), std::nullopt};
    if (verses->second != verses->first)
        decision.last = std::get<PressResult>(verse(verses->second));
    return decision;
}

// The verse of the tables, of the two that a range of chapter positions
// leads to, that the numbering writes as exactly that range: 1 Kings 18:34,
// "1 Kings 18:33–34" in English Bibles, whose 18:33 is also part of 18:33
// of the tables.
const PressResult *wholeVerse(const Reference &reference, Numbering numbering, std::array<const PressResult *, 2> ends)
{
    if (reference.mode != Direction::ModePrkToSdr)
        return nullptr;
    const BibleReference asRead{reference.book, chapterVerseOf(reference.first), chapterVerseOf(*reference.last)};
    for (const PressResult *end : {ends[1], ends[0]}) {
        const Position &verse = end->typed;
        if (referenceIn(numbering, verse.book, verse.unit, verse.verse) == asRead)
            return end;
    }
    return nullptr;
}

// The verse of the tables after `found`, where `found` is the first of two
// that hold one chapter position of the numbering and only the second is
// written as exactly that verse: English 1 Kings 22:22 is part of 22:21 of
// the tables, and all of 22:22.
std::optional<PressResult> nextWrittenSo(const Reference &reference, Numbering numbering, const PressResult &found)
{
    if (reference.mode != Direction::ModePrkToSdr || numbering == Numbering::Tables)
        return std::nullopt;
    const ChapterVerse typed = chapterVerseOf(reference.first);
    const BibleReference asRead{reference.book, typed, typed};
    const Position &verse = found.typed;
    if (referenceIn(numbering, verse.book, verse.unit, verse.verse) == asRead)
        return std::nullopt;
    Position next{verse.book, verse.unit, qint16(verse.verse + 1)};
    if (next.verse > PskInPrk(next.book, next.unit))
        next = {verse.book, qint16(verse.unit + 1), 1};
    if (next.unit > PrkCount(next.book) || referenceIn(numbering, next.book, next.unit, next.verse) != asRead)
        return std::nullopt;
    return std::get<PressResult>(decideTyped(Direction::ModePrkToSdr, next.book,
                                             {next.unit, next.verse, found.unitInLetters, found.verseInLetters}));
}

// The units of the result division from the first verse's to the last's.
QList<qint16> unitsTouched(const PressResult &first, const PressResult &last)
{
    QList<qint16> units;
    for (qint16 book = first.result.book; book <= last.result.book; ++book) {
        const qint16 from = book == first.result.book ? first.result.unit : 1;
        const qint16 to = book == last.result.book  ? last.result.unit
            : first.mode == Direction::ModeSdrToPrk ? PrkCount(book)
                                                    : SdrCount(book);
        for (qint16 unit = from; unit <= to; ++unit)
            units += unit;
    }
    return units;
}

// One answer without its line end.
QByteArrayView withoutLineEnd(const ByteBuffer &answer)
{
    return answer.view().chopped(1);
}

} // namespace

std::variant<ReferenceDecision, QString> decideReference(const Reference &reference, Numbering numbering)
{
    if (reference.psalmTitle)
        return titleDecision(reference);
    auto first = pressed(reference, reference.first, numbering);
    if (const QString *why = std::get_if<QString>(&first))
        return *why;
    ReferenceDecision decision{std::get<PressDecision>(first), std::nullopt};
    const PressResult *firstResult = std::get_if<PressResult>(&decision.first);
    if (!firstResult)
        return decision;
    if (!reference.last) {
        if (const std::optional<PressResult> exact = nextWrittenSo(reference, numbering, *firstResult))
            decision.first = *exact;
        return decision;
    }
    auto last = pressed(reference, *reference.last, numbering);
    if (const QString *why = std::get_if<QString>(&last))
        return *why;
    const PressDecision &lastDecision = std::get<PressDecision>(last);
    if (std::holds_alternative<Refusal>(lastDecision))
        return ReferenceDecision{lastDecision, std::nullopt};
    const PressResult &lastResult = std::get<PressResult>(lastDecision);
    if (before(lastResult.typed, firstResult->typed))
        return u"the range ends before it begins"_s;
    if (const PressResult *whole = wholeVerse(reference, numbering, {firstResult, &lastResult}))
        return ReferenceDecision{*whole, std::nullopt};
    if (lastResult.typed != firstResult->typed)
        decision.last = lastResult;
    return decision;
}

void appendReferenceAnswer(ByteBuffer &out, const ReferenceDecision &decision, AnswerForm form,
                           std::optional<TextForm> text)
{
    if (!decision.last)
        return appendPressAnswer(out, decision.first, form, text);
    const PressResult &first = std::get<PressResult>(decision.first);
    ByteBuffer firstAnswer;
    ByteBuffer lastAnswer;
    appendPressAnswer(firstAnswer, first, form, text);
    appendPressAnswer(lastAnswer, *decision.last, form, text);
    const QList<qint16> units = unitsTouched(first, *decision.last);
    const auto appendUnits = [&](QByteArrayView between) {
        for (qsizetype i = 0; i < units.size(); ++i) {
            if (i > 0)
                out.append(between);
            out.appendNumber(units[i]);
        }
    };
    switch (form) {
    case AnswerForm::Json:
        out.append(R"({"first": )");
        out.append(withoutLineEnd(firstAnswer));
        out.append(R"(, "last": )");
        out.append(withoutLineEnd(lastAnswer));
        out.append(R"(, "units": [)");
        appendUnits(", ");
        out.append("]}\n");
        return;
    case AnswerForm::TableRow:
        out.append("range\t");
        out.append(withoutLineEnd(firstAnswer));
        out.append('\t');
        out.append(withoutLineEnd(lastAnswer));
        out.append('\t');
        appendUnits(";");
        out.append('\n');
        return;
    case AnswerForm::FieldLines:
        for (const auto &[prefix, answer] : {std::pair("first_", &firstAnswer), std::pair("last_", &lastAnswer)}) {
            for (const QByteArray &line : withoutLineEnd(*answer).toByteArray().split('\n')) {
                out.append(prefix);
                out.append(line);
                out.append('\n');
            }
        }
        out.append("units\t");
        appendUnits(";");
        out.append('\n');
        return;
    }
}

} // namespace Kavmelo
