// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/passage.h"

#include "conversion/bible_references.h"
#include "conversion/reference_text.h"
#include "data/verse_counts.h"
#include "forms/press_decision.h"
#include "forms/reference_reading.h"
#include "text/strings.h"
#include "text/utf8.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Turns references, units and lines of the verse text into verses that carry both their seder and
// their chapter position. readPassage checks a written reference through the press decision and
// yields a PassageSpan, which passageVerses expands verse by verse, withLines adding the text
// lines. Spans for a whole unit or a day are built without a check, so their callers must pass
// units that exist. verseOfLine goes the opposite way, through a table filled once from
// passageVerse.
PassageVerse withLines(Position sedarim, Position chapters)
{
    // The lines are found by the Leningrad numbering, so the tables' chapter and verse are
    // translated first.
    const TextLines lines =
        textLinesOf(referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse));
    return {sedarim, chapters, lines.first, lines.last};
}

// A position of a reference pressed as the verse window presses it, so that
// it is refused with the window's message; the unit and verse it names, with
// Genesis 32:33 and Nehemiah 7:73 of other editions lowered as the window
// lowers them.
std::variant<UnitVerse, std::string> checkedUnitVerse(const Reference &reference, const ReferencePosition &position)
{
    // Only the check matters here: the conversion that decideTyped also makes is dropped.
    const PressDecision decision =
        decideTyped(reference.mode, reference.book, ReadInput(position.unit, position.verse, cNumberReading()));
    if (const Refusal *refusal = std::get_if<Refusal>(&decision))
        return toUtf8(refusalText(*refusal));
    const Position &typed = std::get<PressResult>(decision).typed;
    return UnitVerse{typed.unit, typed.verse};
}

std::int16_t versesOf(Direction mode, std::int16_t book, std::int16_t unit)
{
    return mode == Direction::ModeSdrToPrk ? PskInSdr(book, unit) : PskInPrk(book, unit);
}

// A psalm's title is settled first, then a whole unit, then a range; a lone verse is a span whose
// two ends are equal.
std::variant<PassageSpan, std::string> readSpan(const Reference &reference, bool whole)
{
    PassageSpan span{reference.mode, reference.book, {}, {}};
    if (reference.psalmTitle) {
        // A title has no verse number of its own, so verse 1 goes in and the check judges the
        // psalm's number.
        const auto psalm = checkedUnitVerse(reference, {reference.first.unit, u"1"s});
        if (const std::string *error = std::get_if<std::string>(&psalm))
            return *error;
        const std::int16_t number = std::get<UnitVerse>(psalm).unit;
        const auto verses = psalmTitleVerses(number);
        // The qualified name is needed because the local `number` hides the function.
        if (!verses)
            return toUtf8(arg(u"Psalm %1 has no title", {Kavmelo::number(number)}));
        return PassageSpan{reference.mode, reference.book, {number, verses->first}, {number, verses->second}};
    }
    const auto first = checkedUnitVerse(reference, reference.first);
    if (const std::string *error = std::get_if<std::string>(&first))
        return *error;
    span.first = std::get<UnitVerse>(first);
    span.last = span.first;
    // The verse that passed the check is overwritten, and a second position, if given, is not
    // read.
    if (whole) {
        span.first.verse = 1;
        span.last.verse = versesOf(reference.mode, reference.book, span.first.unit);
    } else if (reference.last) {
        const auto last = checkedUnitVerse(reference, *reference.last);
        if (const std::string *error = std::get_if<std::string>(&last))
            return *error;
        span.last = std::get<UnitVerse>(last);
        // Compares the unit before the verse: 3:16 to 4:1 is in order though 1 is less than 16,
        // and 4:1 to 3:16 is refused. Equal ends pass.
        const auto order = [](UnitVerse v) { return std::pair(v.unit, v.verse); };
        if (order(span.last) < order(span.first))
            return "the range ends before it begins";
    }
    return span;
}

} // namespace

PassageSpan wholeSeder(std::int16_t sdrBook, std::int16_t seder)
{
    return {Direction::ModeSdrToPrk, sdrBook, {seder, 1}, {seder, PskInSdr(sdrBook, seder)}};
}

PassageSpan wholeChapter(std::int16_t prkBook, std::int16_t chapter)
{
    return {Direction::ModePrkToSdr, prkBook, {chapter, 1}, {chapter, PskInPrk(prkBook, chapter)}};
}

// The last unit is taken from the reading, since a day may run over several, as with the five
// laments.
PassageSpan dayReading(const TanakhYomiReading &reading)
{
    return {Direction::ModeSdrToPrk,
            reading.sdrBook,
            {reading.seder, reading.firstVerse},
            {reading.lastSeder, reading.lastVerse}};
}

std::vector<PassageVerse> passageVerses(const PassageSpan &span)
{
    const bool fromSedarim = span.mode == Direction::ModeSdrToPrk;
    const auto before = fromSedarim ? PskBeforeSdr : PskBeforePrk;
    const auto holding = fromSedarim ? SdrHoldingPsk : PrkHoldingPsk;
    // Both ends become running numbers within the book, so that a span can cross units by plain
    // counting. Genesis 2:3 is 31 + 3 = 34, chapter 1 having 31 verses.
    const int first = before(span.book, span.first.unit) + span.first.verse;
    const int last = before(span.book, span.last.unit) + span.last.verse;
    std::vector<PassageVerse> verses;
    // For a span whose end lies before its start the difference is negative and would become a
    // huge size; with 0 the result is simply empty.
    verses.reserve(std::size_t(std::max(0, last - first + 1)));
    for (int absolute = first; absolute <= last; ++absolute) {
        const std::int16_t unit = holding(span.book, absolute);
        // Undoes the sum above: 34 lies in chapter 2, and 34 - 31 gives verse 3 again.
        const Position here{span.book, unit, std::int16_t(absolute - before(span.book, unit))};
        // Converted anew for each verse, because the book of the other division can change within
        // the span.
        const Position there = convert(span.mode, here);
        verses.push_back(fromSedarim ? withLines(here, there) : withLines(there, here));
    }
    return verses;
}

PassageVerse passageVerse(std::int16_t prkBook, std::int16_t chapter, std::int16_t verse)
{
    const Position chapters{prkBook, chapter, verse};
    return withLines(convert(Direction::ModePrkToSdr, chapters), chapters);
}

std::optional<PassageVerse> verseOfLine(int line)
{
    // Made once, from every verse of the tables in turn.
    static const std::vector<std::optional<PassageVerse>> verses = [] {
        std::vector<std::optional<PassageVerse>> all(LeningradVerseCount);
        for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
            for (std::int16_t chapter = 1; chapter <= PrkCount(book); ++chapter) {
                for (std::int16_t verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                    const PassageVerse found = passageVerse(book, chapter, verse);
                    for (int i = found.firstLine; i <= found.lastLine; ++i) {
                        // The first verse to claim a line keeps it, should a later one share it.
                        if (!all[std::size_t(i)])
                            all[std::size_t(i)] = found;
                    }
                }
            }
        }
        return all;
    }();
    // `line` counts from 0 and must be below LeningradVerseCount; a line that no verse claimed is
    // still empty.
    return verses[std::size_t(line)];
}

std::variant<PassageSpan, std::string> readPassage(const std::u16string &text)
{
    const auto read = readReference(text);
    if (const Reference *reference = std::get_if<Reference>(&read))
        return readSpan(*reference, reference->wholeUnit);
    return toUtf8(std::get<ReferenceError>(read).what);
}

} // namespace Kavmelo
