// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/result_references.h"

#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "text/strings.h"

using namespace std::literals;

namespace Kavmelo {

// Turns the result of a press of Do into the texts shown and copied for it. shownPosition gives
// the two numbers as the window shows them, and referencesOf sets them after the book's name and
// adds the OSIS and English references; the copy entries and the tooltip are made from those
// three. The Hebrew text follows the direction of the press and the chosen numbering, while the
// other two name the chapter position in numberings of their own.
std::u16string sederPosition(const Position &result, std::u16string_view unit, std::u16string_view verse)
{
    std::u16string position = plainSdrBookName(result.book);
    if (result.book == SdrRuth || result.book == SdrSongOfSongs)
        return position + u" פסוק "s + std::u16string(verse);
    position += result.book == SdrLamentations ? u" קינה "sv : u" סדר "sv;
    return position + std::u16string(unit) + u' ' + std::u16string(verse);
}

ResultPosition shownPosition(const PressResult &press, Numbering numbering)
{
    const Position &result = press.result;
    // A seder position has no other numbering, so `numbering` matters only for a result in
    // chapters.
    if (press.mode == Direction::ModePrkToSdr || numbering == Numbering::Tables)
        return {numberAsTyped(result.unit, press.unitInLetters), numberAsTyped(result.verse, press.verseInLetters)};
    const BibleReference there = referenceIn(numbering, result.book, result.unit, result.verse);
    // Unit and verse each keep the script they were typed in. A psalm's title has no verse number,
    // so the word stands in its place.
    return {numberAsTyped(there.first.chapter, press.unitInLetters),
            there.isTitle() ? u"כותרת"s : numberAsTyped(there.first.verse, press.verseInLetters)};
}

ResultReferences referencesOf(const PressResult &press, Numbering numbering)
{
    const Position &result = press.result;
    // Taken from shownPosition so that the Hebrew reference agrees with the numbers on view.
    const auto [unit, verse] = shownPosition(press, numbering);
    // From chapters, the verse as converted rather than as typed: Genesis
    // 32:33 and Nehemiah 7:73 of other editions are verses that the tables
    // number otherwise.
    const Position &chapters = press.chapters();
    return {
        press.mode == Direction::ModeSdrToPrk ? plainPrkBookName(result.book) + u' ' + unit + u' ' + verse
                                              : sederPosition(result, unit, verse),
        osisText(referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse)),
        englishText(referenceIn(Numbering::English, chapters.book, chapters.unit, chapters.verse)),
    };
}

// The same order as in the tooltip: Hebrew, OSIS, English.
std::array<ReferenceCopy, 3> referenceCopies(const ResultReferences &references)
{
    return {{
        {u"העתק מראה מקום בעברית"s, references.hebrew},
        {u"העתק מראה מקום OSIS"s, references.osis},
        {u"העתק מראה מקום במספור האנגלי"s, references.english},
    }};
}

std::u16string copiedNotice(std::u16string_view text)
{
    return u"הועתק: "s + std::u16string(text);
}

std::u16string referencesToolTip(const ResultReferences &references)
{
    return references.hebrew + u'\n' + references.osis + u'\n' + references.english;
}

} // namespace Kavmelo
