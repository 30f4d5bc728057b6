// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/reference_answer.h"

#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/verse_counts.h"
#include "text/strings.h"
#include "writers/numbering_input.h"

#include <string_view>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// A reference's numbers are ASCII digits or Hebrew letters, read alike in
// every locale.
std::variant<TypedInput, Refusal> readPosition(const ReferencePosition &position)
{
    return ReadInput(position.unit, position.verse, cNumberReading());
}

std::variant<PressDecision, std::u16string> pressed(const Reference &reference, const ReferencePosition &position,
                                                    Numbering numbering)
{
    // Three outcomes are possible: a PressResult or a Refusal inside the PressDecision, or a
    // reason in English as a string. Callers test for the string first, then look into the
    // decision.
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
    // The book is not compared, as both ends of a reference share its one book.
    return a.unit < b.unit || (a.unit == b.unit && a.verse < b.verse);
}

std::variant<ReferenceDecision, std::u16string> titleDecision(const Reference &reference)
{
    // The psalm read and checked as the window reads and checks a chapter.
    const PressDecision psalm = decidePress(reference.mode, PrkPsalms, reference.first.unit, u"1", cNumberReading());
    // The psalm was pressed with verse 1, which every psalm has, so a refusal here concerns the
    // psalm's number and is returned as it is.
    const PressResult *read = std::get_if<PressResult>(&psalm);
    if (!read)
        return ReferenceDecision{psalm, std::nullopt};
    const std::optional<std::pair<std::int16_t, std::int16_t>> verses = psalmTitleVerses(read->typed.unit);
    if (!verses)
        return arg(u"Psalm %1 has no title", {number(read->typed.unit)});
    // The title's verse numbers are looked up, not typed, so they are marked as digits, while the
    // psalm keeps the letters it may have been typed in.
    const auto verse = [&](std::int16_t number) {
        return decideTyped(reference.mode, PrkPsalms, {read->typed.unit, number, read->unitInLetters, false});
    };
    ReferenceDecision decision{verse(verses->first), std::nullopt};
    // A title from verse 1 to verse 1 stays a single verse; one from verse 1 to verse 2 becomes a
    // range ending at 2.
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
    if (reference.mode != Direction::ModePrkToSdr || numbering == Numbering::Tables)
        return std::nullopt;
    const ChapterVerse first = chapterVerseOf(reference.first);
    // A single verse is looked up as a range that begins and ends with itself, so 20:42 is asked
    // for as 20:42 to 20:42.
    const BibleReference asRead{reference.book, first, reference.last ? chapterVerseOf(*reference.last) : first};
    const auto verses = versesWrittenAs(numbering, asRead);
    if (!verses)
        return std::nullopt;
    const auto press = [&](const Position &verse) {
        return std::get<PressResult>(decideTyped(Direction::ModePrkToSdr, verse.book,
                                                 {verse.unit, verse.verse, found.unitInLetters, found.verseInLetters}));
    };
    // Exodus 20:13-20:16 in the Leningrad numbering comes back as one verse twice, so last stays
    // empty although a range was typed. English 1 Samuel 20:42 comes back as 20:42 and 21:1, so
    // last is set although one verse was typed.
    ReferenceDecision decision{press(verses->first), std::nullopt};
    if (verses->second != verses->first)
        decision.last = press(verses->second);
    return decision;
}

// The units of the result division from the first verse's to the last's.
std::vector<std::int16_t> unitsTouched(const PressResult &first, const PressResult &last)
{
    std::vector<std::int16_t> units;
    // The first book starts at the first verse's unit and later ones at 1; books before the last
    // run to their full count. From chapter 30 of a book of 31 chapters to chapter 2 of the next,
    // this gives 30, 31, 1, 2. The count is that of the division pressed into, hence chapters for
    // a press from sedarim.
    for (std::int16_t book = first.result.book; book <= last.result.book; ++book) {
        const std::int16_t from = book == first.result.book ? first.result.unit : std::int16_t(1);
        const std::int16_t to = book == last.result.book ? last.result.unit
            : first.mode == Direction::ModeSdrToPrk      ? PrkCount(book)
                                                         : SdrCount(book);
        for (std::int16_t unit = from; unit <= to; ++unit)
            units.push_back(unit);
    }
    return units;
}

// One answer without its line end.
std::string_view withoutLineEnd(const ByteBuffer &answer)
{
    std::string_view view = answer.view();
    // One byte is cut without a look at it, so the answer must end in a line end. The view lasts
    // only while the buffer is left unchanged.
    view.remove_suffix(1);
    return view;
}

// A whole unit as the range of its verses: from chapters those of the
// chapter in `numbering`, from sedarim those of the seder. Its first verse
// alone where the unit has one verse or none, which the press then refuses.
Reference withLastVerse(Reference reference, Numbering numbering)
{
    // Clearing the flag ends the recursion: decideReference calls itself with this result and
    // would otherwise come back here.
    reference.wholeUnit = false;
    const auto read = readPosition(reference.first);
    const TypedInput *unit = std::get_if<TypedInput>(&read);
    if (!unit)
        return reference;
    const std::int16_t book = reference.book;
    // A seder outside 1 to SdrCount is kept from PskInSdr and counts 0 verses; no last verse is
    // then set, and the press of the first gives the refusal.
    const std::int16_t verses = reference.mode == Direction::ModePrkToSdr ? versesIn(numbering, book, unit->unit)
        : unit->unit >= 1 && unit->unit <= SdrCount(book)                 ? PskInSdr(book, unit->unit)
                                                                          : std::int16_t(0);
    if (verses > 1)
        reference.last = ReferencePosition{reference.first.unit, numberAsTyped(verses, unit->verseInLetters)};
    return reference;
}

} // namespace

std::variant<ReferenceDecision, std::u16string> decideReference(const Reference &reference, Numbering numbering)
{
    if (reference.wholeUnit)
        return decideReference(withLastVerse(reference, numbering), numbering);
    if (reference.psalmTitle)
        return titleDecision(reference);
    auto first = pressed(reference, reference.first, numbering);
    if (const std::u16string *why = std::get_if<std::u16string>(&first))
        return *why;
    ReferenceDecision decision{std::get<PressDecision>(first), std::nullopt};
    const PressResult *firstResult = std::get_if<PressResult>(&decision.first);
    if (!firstResult)
        return decision;
    if (!reference.last)
        return writtenSo(reference, numbering, *firstResult).value_or(decision);
    auto last = pressed(reference, *reference.last, numbering);
    if (const std::u16string *why = std::get_if<std::u16string>(&last))
        return *why;
    const PressDecision &lastDecision = std::get<PressDecision>(last);
    // The refusal of the last position takes the place of the first, so the answer shows it alone
    // and not a range.
    if (std::holds_alternative<Refusal>(lastDecision))
        return ReferenceDecision{lastDecision, std::nullopt};
    const PressResult &lastResult = std::get<PressResult>(lastDecision);
    if (before(lastResult.typed, firstResult->typed))
        return u"the range ends before it begins"s;
    // writtenSo reads both ends again with std::get, which throws on a Refusal, so it has to come
    // after the checks above.
    if (std::optional<ReferenceDecision> exact = writtenSo(reference, numbering, *firstResult))
        return *exact;
    // Exodus 20:13-20:14 in the Leningrad numbering is part of one verse of the tables, so
    // writtenSo finds no exact match, yet both ends press the same verse and the answer is that
    // verse alone.
    if (lastResult.typed != firstResult->typed)
        decision.last = lastResult;
    return decision;
}

std::u16string referenceHint(const Reference &reference, Numbering numbering)
{
    if (reference.psalmTitle)
        return {};
    std::u16string hint = elsewhereHint(numbering, reference.mode, reference.book, readPosition(reference.first));
    if (hint.empty() && reference.last)
        hint = elsewhereHint(numbering, reference.mode, reference.book, readPosition(*reference.last));
    return hint;
}

void appendReferenceAnswer(ByteBuffer &out, const ReferenceDecision &decision, AnswerForm form,
                           std::optional<TextForm> text, std::u16string_view hint)
{
    if (!decision.last)
        return appendHintedPressAnswer(out, decision.first, form, text, hint);
    // A last verse must stand beside a first that is a result, or this std::get throws. The hint
    // is not used for a range, as it belongs to a refusal.
    const PressResult &first = std::get<PressResult>(decision.first);
    ByteBuffer firstAnswer;
    ByteBuffer lastAnswer;
    appendPressAnswer(firstAnswer, first, form, text);
    appendPressAnswer(lastAnswer, *decision.last, form, text);
    const std::vector<std::int16_t> units = unitsTouched(first, *decision.last);
    const auto appendUnits = [&](std::string_view between) {
        for (std::size_t i = 0; i < units.size(); ++i) {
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
            const std::string_view lines = withoutLineEnd(*answer);
            for (std::size_t start = 0;;) {
                const std::size_t end = lines.find('\n', start);
                out.append(prefix);
                // On the last line end is npos; npos minus start is still no less than what is
                // left, and substr stops at the end of the view. Cutting the final line end
                // beforehand keeps the loop from writing a prefix with nothing after it.
                out.append(lines.substr(start, end - start));
                out.append('\n');
                if (end == std::string_view::npos)
                    break;
                start = end + 1;
            }
        }
        out.append("units\t");
        appendUnits(";");
        out.append('\n');
        return;
    }
}

} // namespace Kavmelo
