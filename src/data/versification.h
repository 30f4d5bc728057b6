// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Kavmelo {

// The chapter-and-verse numberings in which a verse of the chapter-books is
// written and read: the tables' own, the Leningrad numbering of the
// Masoretic text that Bible programs use for the Hebrew Bible (the numbering
// of OSIS references), and the numbering of English Bibles, from the King
// James Version on.
enum class Numbering { Tables, Leningrad, English };

// Chapters of chapter-book `book` in `numbering`; 0 outside the list.
std::int16_t chapterCountIn(Numbering numbering, int book);
// Verses of chapter `chapter` of `book` in `numbering`; 0 outside the book.
std::int16_t versesIn(Numbering numbering, int book, int chapter);

// A chapter and verse of one numbering. Verse 0 of a psalm is its title,
// where English Bibles leave it unnumbered.
struct ChapterVerse
{
    std::int16_t chapter = 0;
    std::int16_t verse = 0;

    friend bool operator==(const ChapterVerse &, const ChapterVerse &) = default;
    friend bool operator<(const ChapterVerse &a, const ChapterVerse &b)
    {
        return a.chapter < b.chapter || (a.chapter == b.chapter && a.verse < b.verse);
    }
};

// A run of verses of the tables that another numbering counts otherwise:
// verses `first` to `last` of chapter `chapter` of chapter-book `book`, each
// of them `span` verses of `numbering`, the first from `toChapter`:`toVerse`
// on. A span of 0 is a psalm's title, which English Bibles leave unnumbered
// (`toChapter` is the psalm, `toVerse` 0). A span of 4 is one of the verses
// of four short commandments; a span of 2 a verse divided otherwise, or two
// verses counted as one. A run's verses lie in `toChapter`, but for a verse
// that the numbering divides across a chapter's end: its run, of that one
// verse, `endsInNextChapter`, and its last part is verse 1 of the next
// chapter. Every verse of the tables outside these runs has the same chapter
// and verse in every numbering, and the chapters of the other numberings are
// as long as the verses of the tables reach.
struct RenumberedRun
{
    Numbering numbering;
    std::int16_t book;
    std::int16_t chapter;
    std::int16_t first;
    std::int16_t last;
    std::int16_t toChapter;
    std::int16_t toVerse;
    std::int16_t span;
    bool endsInNextChapter = false;

    // The first and the last verse of `numbering` that verse `verse` of the
    // run is: the same one for a span of 1, and psalm:0 for a title.
    ChapterVerse firstFor(std::int16_t verse) const
    {
        return {toChapter, std::int16_t(toVerse + (verse - first) * span)};
    }
    ChapterVerse lastFor(std::int16_t verse) const
    {
        if (endsInNextChapter)
            return {std::int16_t(toChapter + 1), 1};
        const ChapterVerse start = firstFor(verse);
        return span == 0 ? start : ChapterVerse{start.chapter, std::int16_t(start.verse + span - 1)};
    }
};

// Every run, ordered by numbering, book, chapter and first verse.
std::span<const RenumberedRun> renumberedRuns();

// The OSIS identifier of chapter-book `book` ("Gen", "1Sam", "Ps").
std::u16string_view osisBook(int book);

} // namespace Kavmelo
