// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/conversion_core.h"
#include "data/versification.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Kavmelo {

// A verse of the tables as another numbering writes it: the verses of
// chapter-book `book` from `first` to `last` that it is, wholly or in part
// (the same one for most verses; Exodus 20:13 of the tables is 20:13-16 in
// the Leningrad numbering, Numbers 26:1 is 25:19-26:1). A psalm's title in
// English Bibles is `first` = `last` = psalm:0.
struct BibleReference
{
    std::int16_t book = 0;
    ChapterVerse first;
    ChapterVerse last;

    bool isTitle() const { return first.verse == 0; }
    bool isRange() const { return first != last; }
    friend bool operator==(const BibleReference &, const BibleReference &) = default;
};

// Verse `verse` of chapter `chapter` of chapter-book `book` of the tables, a
// verse that exists there, in `numbering`.
BibleReference referenceIn(Numbering numbering, std::int16_t book, std::int16_t chapter, std::int16_t verse);

// `reference` as OSIS writes it: "Gen.27.1", a range "Exod.20.13-Exod.20.16"
// (OSIS has no mark for part of a verse), and for a psalm's title the empty
// text.
std::u16string osisText(const BibleReference &reference);
// `reference` as English Bibles write it: "Genesis 27:5", "Psalms 51:1", a
// range "Exodus 20:13–16" and across chapters "Numbers 25:19–26:1" (en
// dashes), and for a psalm's title "Psalm 3, title".
std::u16string englishText(const BibleReference &reference);
// One verse of chapter-book `book` as OSIS writes it.
std::u16string osisVerse(std::int16_t book, ChapterVerse verse);

// The verses of the tables that are the title of psalm `psalm` in English
// Bibles, which leave it unnumbered (the first verse, or the first two, of
// the psalm); none for a psalm without a title.
std::optional<std::pair<std::int16_t, std::int16_t>> psalmTitleVerses(std::int16_t psalm);

// Why a chapter and verse of a numbering names no verse of the tables: the
// numbering has fewer chapters in the book or fewer verses in the chapter
// (`count` of them), or it is a verse that the tables do not count (Joshua
// 21:36-37 of the Leningrad numbering, Nehemiah 7:68 of English Bibles).
struct NumberingRefusal
{
    enum class Reason { NoSuchChapter, NoSuchVerse, NotInTables };

    Reason reason = Reason::NoSuchChapter;
    std::int16_t count = 0;

    friend bool operator==(const NumberingRefusal &, const NumberingRefusal &) = default;
};

// The verse of the tables that holds `chapter`:`verse` of `book` in
// `numbering`, as a position of the chapter division; where two verses of
// the tables share it, the first of them. Chapter and verse are at least 1.
std::variant<Position, NumberingRefusal> tablesVerse(Numbering numbering, std::int16_t book, std::int16_t chapter,
                                                     std::int16_t verse);

// A chapter and verse that one numbering does not have, in another that
// has it: the verse of the tables that holds it there (Numbers 25:19, past
// the tables' 18 verses of chapter 25, is the tables' 26:1 in the Leningrad
// numbering).
struct VerseElsewhere
{
    Numbering numbering;
    Position tables;

    friend bool operator==(const VerseElsewhere &, const VerseElsewhere &) = default;
};

// The numberings other than `refusedIn` that have `chapter`:`verse` of
// `book`, where `refusedIn` has no such chapter or verse; none where it has.
std::vector<VerseElsewhere> verseElsewhere(Numbering refusedIn, std::int16_t book, std::int16_t chapter,
                                           std::int16_t verse);

// The verses of the tables, first and last, that `numbering` writes as
// exactly `reference`: most references are one verse's, Exodus 20:13-16 of
// the Leningrad numbering is the tables' 20:13, and English 1 Samuel 20:42
// is both 20:42 and 21:1 of the tables, which it holds whole. None where no
// verse of the tables is written so (a range of several verses, Numbers
// 25:19 of the Leningrad numbering, which is part of the tables' 26:1).
std::optional<std::pair<Position, Position>> versesWrittenAs(Numbering numbering, const BibleReference &reference);

} // namespace Kavmelo
