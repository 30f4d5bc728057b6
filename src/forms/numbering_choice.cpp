// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/numbering_choice.h"

#include "annotations/numbering_note.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"
#include "text/strings.h"

using namespace std::literals;

namespace Kavmelo {

namespace {

// Takes a chapter and verse typed in the Leningrad or English numbering to the verse of the
// tables, presses that one, and words the message when there is none. decideNumbered looks the
// verse up with tablesVerse and hands what it finds to decideTyped. numberingRefusalText words a
// NumberingRefusal and needs the same numbering, book, chapter and verse that led to it. The short
// names and the menu entries are fixed lists that tie a Numbering to its texts.
struct NamedNumbering
{
    Numbering numbering;
    std::u16string_view name;
};

// Searched both by name and by value, so each must stay unique. The window's kept choice stores
// these names: one that was changed would no longer be found.
constexpr NamedNumbering NumberingNames[] = {
    {Numbering::Tables, u"tables"}, {Numbering::Leningrad, u"wlc"}, {Numbering::English, u"kjv"}};

// The numbering as a message names it, after the message it ends.
std::u16string inNumbering(Numbering numbering)
{
    // Tables would get the English wording here, so it must not be passed; decideNumbered gives no
    // NumberingRefusal for it.
    return numbering == Numbering::Leningrad ? u"במספור כתב יד לנינגרד"s : u"במספור התרגומים האנגליים"s;
}

// The verse of the numbering nearest to `verse` of `chapter`, going by
// `step`, that the tables count: their chapter and verse for it.
std::optional<Position> tablesNeighbour(Numbering numbering, std::int16_t book, std::int16_t chapter,
                                        std::int16_t verse, int step)
{
    // Starts one step away from `verse` and stays in its chapter. For Joshua 21:36 of the
    // Leningrad numbering and step 1, verse 37 is not counted either, so the walk goes on to 38. A
    // step of 0 would never leave the verse.
    for (int at = verse + step; at >= 1 && at <= versesIn(numbering, book, chapter); at += step) {
        const auto found = tablesVerse(numbering, book, chapter, std::int16_t(at));
        if (const Position *tables = std::get_if<Position>(&found))
            return *tables;
    }
    return std::nullopt;
}

} // namespace

std::optional<Numbering> numberingNamed(std::u16string_view name)
{
    for (const NamedNumbering &named : NumberingNames) {
        if (named.name == name)
            return named.numbering;
    }
    return std::nullopt;
}

std::u16string numberingName(Numbering numbering)
{
    for (const NamedNumbering &named : NumberingNames) {
        if (named.numbering == numbering)
            return std::u16string(named.name);
    }
    return {};
}

std::variant<PressDecision, NumberingRefusal> decideNumbered(Numbering numbering, Direction mode, std::int16_t book,
                                                             const std::variant<TypedInput, Refusal> &read)
{
    // From sedarim no chapter was typed, and numbers of the tables need no lookup.
    if (mode == Direction::ModeSdrToPrk || numbering == Numbering::Tables)
        return decideTyped(mode, book, read);
    // Has to come before the std::get below, which throws when `read` holds a refusal.
    if (const Refusal *refusal = std::get_if<Refusal>(&read))
        return PressDecision(*refusal);
    const TypedInput &typed = std::get<TypedInput>(read);
    const auto found = tablesVerse(numbering, book, typed.unit, typed.verse);
    if (const NumberingRefusal *refusal = std::get_if<NumberingRefusal>(&found))
        return *refusal;
    const Position &tables = std::get<Position>(found);
    // The numbers are now those of the tables, while the letter flags still tell how the fields
    // were typed.
    return decideTyped(Direction::ModePrkToSdr, book,
                       {tables.unit, tables.verse, typed.unitInLetters, typed.verseInLetters});
}

std::u16string numberingRefusalText(Numbering numbering, std::int16_t book, std::int16_t chapter, std::int16_t verse,
                                    const NumberingRefusal &refusal)
{
    using Reason = NumberingRefusal::Reason;
    const Direction mode = Direction::ModePrkToSdr;
    switch (refusal.reason) {
    case Reason::NoSuchChapter:
        return refusalText({Refusal::Reason::UnitBeyondBook, mode, book, 0, refusal.count}) + inNumbering(numbering);
    case Reason::NoSuchVerse:
        return refusalText({Refusal::Reason::VerseBeyondUnit, mode, book, chapter, refusal.count})
            + inNumbering(numbering);
    case Reason::NotInTables:
        break;
    }
    // Joshua 21:36-37 of the Leningrad numbering, English Nehemiah 7:68.
    const std::u16string here = plainPrkBookName(book) + u' ' + chapterAndVerseInLetters(chapter, verse);
    std::u16string text = here + u' ' + inNumbering(numbering) + u" אינו נמנה בלוחות התוכנה"s;
    const std::optional<Position> before = tablesNeighbour(numbering, book, chapter, verse, -1);
    const std::optional<Position> after = tablesNeighbour(numbering, book, chapter, verse, 1);
    // When the walk meets the chapter's edge on either side, the message goes out without the
    // place.
    if (before && after) {
        text += u": מקומו בין פסוק "s + chapterAndVerseInLetters(before->unit, before->verse) + u" לפסוק "s
            + chapterAndVerseInLetters(after->unit, after->verse) + u" שלהם"s;
    }
    return text;
}

const std::array<NumberingEntry, 3> &numberingEntries()
{
    // Built on the first call and kept to the program's end, so the reference stays valid.
    static const std::array<NumberingEntry, 3> entries{{
        {Numbering::Tables, u"מספור לוחות התוכנה (ברירת המחדל)"s},
        {Numbering::Leningrad, u"מספור כתב יד לנינגרד"s},
        {Numbering::English, u"מספור התרגומים האנגליים"s},
    }};
    return entries;
}

} // namespace Kavmelo
