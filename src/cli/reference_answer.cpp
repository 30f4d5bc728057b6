// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/reference_answer.h"

#include "cli/numbering_input.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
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

// Compares unit, then verse: 3:20 comes before 4:1. The book is left out because both ends of a
// range are pressed with the one book of the reference.
bool before(const Position &a, const Position &b)
{
    return a.unit < b.unit || (a.unit == b.unit && a.verse < b.verse);
}

// Reads the psalm by pressing its verse 1, then presses the verses that psalmTitleVerses names. A
// refused psalm is returned as the decision, while a psalm without a title gives a sentence.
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
    // Keeps the psalm's number in letters if it was typed so; the verse number was not typed, so
    // it is marked as not in letters.
    const auto verse = [&](qint16 number) {
        return decideTyped(reference.mode, PrkPsalms, {read->typed.unit, number, read->unitInLetters, false});
    };
    ReferenceDecision decision{verse(verses->first), std::nullopt};
    // A title of one verse leaves `last` empty and is answered as a single verse, not a range. The
    // std::get throws if the title's last verse were refused.
    if (verses->second != verses->first)
        decision.last = std::get<PressResult>(verse(verses->second));
    return decision;
}

// The verses of the tables that the numbering writes as exactly the
// reference read, where it is a chapter position of another numbering: the
// one verse of a range that the numbering divides, or both verses that it
// counts as one (English 1 Samuel 20:42, the tables' 20:42 and 21:1).
std::optional<ReferenceDecision> writtenSo(const Reference &reference, Numbering numbering, const PressResult &found)
{
    // The tables' own numbers need no such search, and sedarim have no other numbering.
    if (reference.mode != Direction::ModePrkToSdr || numbering == Numbering::Tables)
        return std::nullopt;
    // Both ends must have been pressed before this point, since chapterVerseOf throws on fields
    // that cannot be read.
    const ChapterVerse first = chapterVerseOf(reference.first);
    // A single verse is looked up as a range that begins and ends with itself.
    const BibleReference asRead{reference.book, first, reference.last ? chapterVerseOf(*reference.last) : first};
    const auto verses = versesWrittenAs(numbering, asRead);
    if (!verses)
        return std::nullopt;
    const auto press = [&](const Position &verse) {
        // Both verses take their letters or digits from the first end, even when the last end was
        // typed the other way.
        return std::get<PressResult>(decideTyped(Direction::ModePrkToSdr, verse.book,
                                                 {verse.unit, verse.verse, found.unitInLetters, found.verseInLetters}));
    };
    ReferenceDecision decision{press(verses->first), std::nullopt};
    if (verses->second != verses->first)
        decision.last = press(verses->second);
    return decision;
}

// The units of the result division from the first verse's to the last's.
QList<qint16> unitsTouched(const PressResult &first, const PressResult &last)
{
    QList<qint16> units;
    // Unit numbers start again in each book: from unit 9 of a book of 10 units to unit 2 of the
    // next, the list is 9, 10, 1, 2. Books between the two ends give all their units.
    for (qint16 book = first.result.book; book <= last.result.book; ++book) {
        const qint16 from = book == first.result.book ? first.result.unit : 1;
        // The result lies in the division opposite to the one typed, so a press from sedarim
        // counts chapters and a press from chapters counts sedarim.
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
    // The answer must end in a line end, as one character is cut without a look at it. The result
    // is a view into the buffer, which must outlive it.
    return answer.view().chopped(1);
}

// A whole unit as the range of its verses: from chapters those of the
// chapter in `numbering`, from sedarim those of the seder. Its first verse
// alone where the unit has one verse or none, which the press then refuses.
Reference withLastVerse(Reference reference, Numbering numbering)
{
    // Must be cleared on every path: decideReference calls itself with the result and would
    // otherwise never stop.
    reference.wholeUnit = false;
    const auto read = readPosition(reference.first);
    const TypedInput *unit = std::get_if<TypedInput>(&read);
    if (!unit)
        return reference;
    const qint16 book = reference.book;
    // The seder is checked against the book's count before PskInSdr is asked; one out of range
    // counts as 0 verses and so gets no last verse.
    const qint16 verses = reference.mode == Direction::ModePrkToSdr ? versesIn(numbering, book, unit->unit)
        : unit->unit >= 1 && unit->unit <= SdrCount(book)           ? PskInSdr(book, unit->unit)
                                                                    : qint16(0);
    // With 24 verses, a unit typed as 3 becomes the range to 3:24, the 24 in letters if the first
    // verse was read in letters.
    if (verses > 1)
        reference.last = ReferencePosition{reference.first.unit, numberAsTyped(verses, unit->verseInLetters)};
    return reference;
}

} // namespace

// Gives a sentence for a position that the numbering lacks, a backward range or a psalm without a
// title; a refusal of the window comes back inside the decision, as `first` with no `last`.
std::variant<ReferenceDecision, QString> decideReference(const Reference &reference, Numbering numbering)
{
    if (reference.wholeUnit)
        return decideReference(withLastVerse(reference, numbering), numbering);
    if (reference.psalmTitle)
        return titleDecision(reference);
    auto first = pressed(reference, reference.first, numbering);
    if (const QString *why = std::get_if<QString>(&first))
        return *why;
    ReferenceDecision decision{std::get<PressDecision>(first), std::nullopt};
    // Points into `decision`, so decision.first must not be assigned again while this is in use.
    const PressResult *firstResult = std::get_if<PressResult>(&decision.first);
    if (!firstResult)
        return decision;
    if (!reference.last)
        return writtenSo(reference, numbering, *firstResult).value_or(decision);
    auto last = pressed(reference, *reference.last, numbering);
    if (const QString *why = std::get_if<QString>(&last))
        return *why;
    const PressDecision &lastDecision = std::get<PressDecision>(last);
    // The refusal of the last end takes the place of the first end's result, so the answer is that
    // refusal alone.
    if (std::holds_alternative<Refusal>(lastDecision))
        return ReferenceDecision{lastDecision, std::nullopt};
    const PressResult &lastResult = std::get<PressResult>(lastDecision);
    // Compares the positions as pressed, not as typed; two ends that fall on the same verse are no
    // error. This stands before writtenSo so that a backward range is refused first.
    if (before(lastResult.typed, firstResult->typed))
        return u"the range ends before it begins"_s;
    if (std::optional<ReferenceDecision> exact = writtenSo(reference, numbering, *firstResult))
        return *exact;
    // Ends that meet in one verse leave `last` empty, and the answer is that of a single verse.
    if (lastResult.typed != firstResult->typed)
        decision.last = lastResult;
    return decision;
}

// Gives at most one hint: the last end is tried when the first has none. A psalm title has no
// typed verse to look for.
QString referenceHint(const Reference &reference, Numbering numbering)
{
    if (reference.psalmTitle)
        return {};
    QString hint = elsewhereHint(numbering, reference.mode, reference.book, readPosition(reference.first));
    if (hint.isEmpty() && reference.last)
        hint = elsewhereHint(numbering, reference.mode, reference.book, readPosition(*reference.last));
    return hint;
}

// A single decision, refusals included, goes with its hint to the press answer. A range is two
// press answers, written apart and then joined with the units they touch; the hint is not used for
// it.
void appendReferenceAnswer(ByteBuffer &out, const ReferenceDecision &decision, AnswerForm form,
                           std::optional<TextForm> text, const QString &hint)
{
    if (!decision.last)
        return appendHintedPressAnswer(out, decision.first, form, text, hint);
    // Throws if `first` is a refusal, so whoever sets `last` must have a pressed first verse
    // beside it.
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
    // Each end is a complete JSON object already; without its line end it can stand as a value,
    // and the whole stays on one line.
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
        // Semicolons keep the units in one column, as tabs divide the columns.
        appendUnits(";");
        out.append('\n');
        return;
    case AnswerForm::FieldLines:
        for (const auto &[prefix, answer] : {std::pair("first_", &firstAnswer), std::pair("last_", &lastAnswer)}) {
            // Each line of an end gets its prefix, so equal keys of the two ends stay apart. The
            // final line end goes first, or the split would yield an empty last piece and a line
            // with a bare prefix.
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
