// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/bible_references.h"

#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/english_names.h"
#include "data/verse_counts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Where each book's runs of each numbering lie in the one ordered list (they
// lie together, the list being ordered by numbering and book), and which
// chapters of the tables hold any: found once for all. Most verses are in
// no run, which their chapter tells at once.
struct RunIndex
{
    std::array<std::array<std::pair<std::size_t, std::size_t>, PrkBookCount + 1>, 3> ranges{};
    std::array<std::array<std::array<bool, MaxPrkInBook + 1>, PrkBookCount + 1>, 3> renumbered{};
};

const RunIndex &runIndex()
{
    static const RunIndex index = [] {
        RunIndex all;
        const std::span<const RenumberedRun> runs = renumberedRuns();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const auto numbering = std::size_t(runs[i].numbering);
            const auto book = std::size_t(runs[i].book);
            auto &range = all.ranges[numbering][book];
            if (range.first == range.second)
                range.first = i;
            range.second = i + 1;
            all.renumbered[numbering][book][std::size_t(runs[i].chapter)] = true;
        }
        return all;
    }();
    return index;
}

// The runs of `book` in `numbering`.
std::span<const RenumberedRun> runsOf(Numbering numbering, std::int16_t book)
{
    if (book < 1 || book > PrkBookCount)
        return {};
    const auto [from, to] = runIndex().ranges[std::size_t(numbering)][std::size_t(book)];
    return renumberedRuns().subspan(from, to - from);
}

// The run that holds verse `verse` of chapter `chapter` of the tables.
const RenumberedRun *runHolding(Numbering numbering, std::int16_t book, std::int16_t chapter, std::int16_t verse)
{
    if (book < 1 || book > PrkBookCount || chapter < 1 || chapter > MaxPrkInBook
        || !runIndex().renumbered[std::size_t(numbering)][std::size_t(book)][std::size_t(chapter)])
        return nullptr;
    const std::span<const RenumberedRun> runs = runsOf(numbering, book);
    const auto next = std::upper_bound(runs.begin(), runs.end(), std::pair(chapter, verse),
                                       [](std::pair<std::int16_t, std::int16_t> key, const RenumberedRun &run) {
                                           return key < std::pair(run.chapter, run.first);
                                       });
    if (next == runs.begin())
        return nullptr;
    const RenumberedRun &run = *(next - 1);
    return run.chapter == chapter && verse <= run.last ? &run : nullptr;
}

// Verses of each book of each numbering before each chapter, summed once.
using VersesBefore = std::array<std::array<std::array<int, MaxPrkInBook + 2>, PrkBookCount + 1>, 3>;

const VersesBefore &versesBefore()
{
    static const VersesBefore before = [] {
        VersesBefore sums{};
        for (const Numbering numbering : {Numbering::Tables, Numbering::Leningrad, Numbering::English}) {
            for (std::size_t book = 1; book <= PrkBookCount; ++book) {
                auto &chapters = sums[std::size_t(numbering)][book];
                for (std::size_t chapter = 1; chapter <= MaxPrkInBook; ++chapter)
                    chapters[chapter + 1] = chapters[chapter] + versesIn(numbering, int(book), int(chapter));
            }
        }
        return sums;
    }();
    return before;
}

// The absolute verse of a verse of `numbering`: its place in its book's count
// from the book's beginning.
int absoluteVerseIn(Numbering numbering, std::int16_t book, ChapterVerse verse)
{
    // Callers pass a book and chapter of the numbering, both from 1.
    return versesBefore()[std::size_t(numbering)][std::size_t(book)][std::size_t(verse.chapter)] + verse.verse;
}

} // namespace

BibleReference referenceIn(Numbering numbering, std::int16_t book, std::int16_t chapter, std::int16_t verse)
{
    const RenumberedRun *run = numbering == Numbering::Tables ? nullptr : runHolding(numbering, book, chapter, verse);
    if (!run)
        return {book, {chapter, verse}, {chapter, verse}};
    return {book, run->firstFor(verse), run->lastFor(verse)};
}

std::u16string osisVerse(std::int16_t book, ChapterVerse verse)
{
    // Every conversion answer carries one: joined in one allocation.
    std::u16string text;
    text.reserve(16);
    text += osisBook(book);
    text += u'.';
    text += digitText(verse.chapter);
    text += u'.';
    text += digitText(verse.verse);
    return text;
}

std::u16string osisText(const BibleReference &reference)
{
    if (reference.isTitle())
        return {};
    if (!reference.isRange())
        return osisVerse(reference.book, reference.first);
    return osisVerse(reference.book, reference.first) + u'-' + osisVerse(reference.book, reference.last);
}

std::u16string englishText(const BibleReference &reference)
{
    const std::u16string_view book = englishPrkBookName(reference.book);
    if (reference.isTitle())
        return u"Psalm "s + digitText(reference.first.chapter) + u", title";
    std::u16string first =
        std::u16string(book) + u' ' + digitText(reference.first.chapter) + u':' + digitText(reference.first.verse);
    if (!reference.isRange())
        return first;
    // An en dash between the first verse and the last; the chapter of the
    // last only where it is another.
    if (reference.last.chapter == reference.first.chapter)
        return first + u'\u2013' + digitText(reference.last.verse);
    return first + u'\u2013' + digitText(reference.last.chapter) + u':' + digitText(reference.last.verse);
}

std::optional<std::pair<std::int16_t, std::int16_t>> psalmTitleVerses(std::int16_t psalm)
{
    for (const RenumberedRun &run : runsOf(Numbering::English, PrkPsalms)) {
        if (run.span == 0 && run.chapter == psalm)
            return std::pair(run.first, run.last);
    }
    return std::nullopt;
}

std::variant<Position, NumberingRefusal> tablesVerse(Numbering numbering, std::int16_t book, std::int16_t chapter,
                                                     std::int16_t verse)
{
    using Reason = NumberingRefusal::Reason;
    if (const std::int16_t chapters = chapterCountIn(numbering, book); chapter > chapters)
        return NumberingRefusal{Reason::NoSuchChapter, chapters};
    if (const std::int16_t verses = versesIn(numbering, book, chapter); verse > verses)
        return NumberingRefusal{Reason::NoSuchVerse, verses};
    if (numbering == Numbering::Tables)
        return Position{book, chapter, verse};

    // The verses of the tables whose runs reach it, and the verse of the same
    // chapter and verse where no run holds that one: the first of them.
    const int wanted = absoluteVerseIn(numbering, book, {chapter, verse});
    std::optional<ChapterVerse> found;
    const auto consider = [&](ChapterVerse tables) {
        if (!found || tables < *found)
            found = tables;
    };
    for (const RenumberedRun &run : runsOf(numbering, book)) {
        if (run.span == 0)
            continue;
        const int start = absoluteVerseIn(numbering, book, {run.toChapter, run.toVerse});
        const int end = start + (run.last - run.first + 1) * run.span;
        if (wanted >= start && wanted < end)
            consider({run.chapter, std::int16_t(run.first + (wanted - start) / run.span)});
    }
    if (verse <= PskInPrk(book, chapter) && !runHolding(numbering, book, chapter, verse))
        consider({chapter, verse});
    if (!found)
        return NumberingRefusal{Reason::NotInTables, 0};
    return Position{book, found->chapter, found->verse};
}

std::optional<std::pair<Position, Position>> versesWrittenAs(Numbering numbering, const BibleReference &reference)
{
    const auto found = tablesVerse(numbering, reference.book, reference.first.chapter, reference.first.verse);
    const Position *from = std::get_if<Position>(&found);
    if (!from || reference.first.verse == 0)
        return std::nullopt;
    // The verses that are written from the reference's first verse on follow
    // the first verse of the tables that holds it; those written so whole
    // lie together among them.
    std::optional<std::pair<Position, Position>> written;
    for (Position verse = *from; verse.unit <= PrkCount(verse.book);) {
        const BibleReference there = referenceIn(numbering, verse.book, verse.unit, verse.verse);
        if (reference.first < there.first)
            break;
        if (there == reference) {
            if (!written)
                written = std::pair(verse, verse);
            written->second = verse;
        }
        if (++verse.verse > PskInPrk(verse.book, verse.unit))
            verse = {verse.book, std::int16_t(verse.unit + 1), 1};
    }
    return written;
}

std::vector<VerseElsewhere> verseElsewhere(Numbering refusedIn, std::int16_t book, std::int16_t chapter,
                                           std::int16_t verse)
{
    std::vector<VerseElsewhere> found;
    // A verse within the numbering's counts is there, or is one that the
    // tables do not count (Joshua 21:36 of the Leningrad numbering).
    if (chapter < 1 || verse < 1 || book < 1 || book > PrkBookCount
        || (chapter <= chapterCountIn(refusedIn, book) && verse <= versesIn(refusedIn, book, chapter)))
        return found;
    for (const Numbering numbering : {Numbering::Tables, Numbering::Leningrad, Numbering::English}) {
        if (numbering == refusedIn)
            continue;
        if (const auto there = tablesVerse(numbering, book, chapter, verse);
            const Position *tables = std::get_if<Position>(&there))
            found.push_back({numbering, *tables});
    }
    return found;
}

} // namespace Kavmelo
