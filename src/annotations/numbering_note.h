// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/bible_references.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kavmelo {

// A verse of the tables as another numbering numbers it, where that is not
// the chapter and verse shown: one verse or several (Exodus 20:13 of the
// tables is the Leningrad 20:13-16), or a psalm's title in English Bibles.
struct OtherNumbering
{
    Numbering numbering;
    BibleReference reference;

    friend bool operator==(const OtherNumbering &, const OtherNumbering &) = default;
};

// Verse `verse` of chapter `chapter` of chapter-book `book` of the tables,
// shown in `shown`: the other numberings that give it another chapter or
// verse, in the order tables, Leningrad, English. None for most verses.
std::vector<OtherNumbering> otherNumberings(Numbering shown, std::int16_t book, std::int16_t chapter,
                                            std::int16_t verse);

// The note of the verse window on those numberings, in Hebrew, the
// numberings of the same chapter and verse named together: "בכתב יד לנינגרד
// ובתרגומים האנגליים: כ, יז", "בכתב יד לנינגרד: כ, יג–טז"; the book is the
// one shown beside it. Empty where every numbering numbers the verse alike.
std::u16string numberingNote(const std::vector<OtherNumbering> &others);

// The same note as a screen reader should say it, the numbers in digits
// after the words פרק and פסוק, which it reads as numbers ("כ, יז" would be
// read as words): "בכתב יד לנינגרד ובתרגומים האנגליים: פרק 20 פסוק 17".
std::u16string spokenNumberingNote(const std::vector<OtherNumbering> &others);

// The message after a refusal of chapter `chapter` and verse `verse` of
// chapter-book `book`, which the tables do not have, where other numberings
// have them (`elsewhere`, verseElsewhere): in which, and which verse of the
// tables to type for it: "בכתב יד לנינגרד יש פסוק במדבר כה, יט: בלוחות
// התוכנה הוא כו, א". Empty where no other numbering has them.
std::u16string elsewhereNote(std::int16_t book, std::int16_t chapter, std::int16_t verse,
                             const std::vector<VerseElsewhere> &elsewhere);

// The numbering as the notes name it, after "ב": "בכתב יד לנינגרד".
std::u16string_view numberingInHebrew(Numbering numbering);

} // namespace Kavmelo
