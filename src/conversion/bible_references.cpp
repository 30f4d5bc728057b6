// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/bible_references.h"

#include "data/book_catalogue.h"
#include "data/digit_texts.h"
#include "data/verse_counts.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// The runs of `book` in `numbering`.
std::span<const RenumberedRun> runsOf(Numbering numbering, qint16 book)
{
    const std::span<const RenumberedRun> runs = RenumberedRuns();
    const auto before = [](const RenumberedRun &run, std::pair<Numbering, qint16> key) {
        return std::pair(run.numbering, run.book) < key;
    };
    const auto after = [](std::pair<Numbering, qint16> key, const RenumberedRun &run) {
        return key < std::pair(run.numbering, run.book);
    };
    const auto from = std::lower_bound(runs.begin(), runs.end(), std::pair(numbering, book), before);
    return {from, std::upper_bound(from, runs.end(), std::pair(numbering, book), after)};
}

// The run that holds verse `verse` of chapter `chapter` of the tables.
const RenumberedRun *runHolding(Numbering numbering, qint16 book, qint16 chapter, qint16 verse)
{
    const std::span<const RenumberedRun> runs = runsOf(numbering, book);
    const auto next = std::upper_bound(runs.begin(), runs.end(), std::pair(chapter, verse),
                                       [](std::pair<qint16, qint16> key, const RenumberedRun &run) {
                                           return key < std::pair(run.chapter, run.first);
                                       });
    if (next == runs.begin())
        return nullptr;
    const RenumberedRun &run = *(next - 1);
    return run.chapter == chapter && verse <= run.last ? &run : nullptr;
}

// `steps` verses after `from` in `numbering`, into the chapters after it.
ChapterVerse advanced(Numbering numbering, qint16 book, ChapterVerse from, int steps)
{
    int verse = from.verse + steps;
    while (verse > VersesIn(numbering, book, from.chapter)) {
        verse -= VersesIn(numbering, book, from.chapter);
        ++from.chapter;
    }
    from.verse = qint16(verse);
    return from;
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
                    chapters[chapter + 1] = chapters[chapter] + VersesIn(numbering, int(book), int(chapter));
            }
        }
        return sums;
    }();
    return before;
}

// The place of a verse in its book's count from the book's beginning.
int ordinal(Numbering numbering, qint16 book, ChapterVerse verse)
{
    // Callers pass a book and chapter of the numbering, both from 1.
    return versesBefore()[std::size_t(numbering)][std::size_t(book)][std::size_t(verse.chapter)] + verse.verse;
}

} // namespace

BibleReference ReferenceIn(Numbering numbering, qint16 book, qint16 chapter, qint16 verse)
{
    const RenumberedRun *run = numbering == Numbering::Tables ? nullptr : runHolding(numbering, book, chapter, verse);
    if (!run)
        return {book, {chapter, verse}, {chapter, verse}};
    if (run->span == 0)
        return {book, {run->toChapter, 0}, {run->toChapter, 0}};
    const ChapterVerse first =
        advanced(numbering, book, {run->toChapter, run->toVerse}, (verse - run->first) * run->span);
    return {book, first, advanced(numbering, book, first, run->span - 1)};
}

QString OsisVerse(qint16 book, ChapterVerse verse)
{
    // Every conversion answer carries one: joined in one allocation.
    return OsisBook(book) % u'.' % DigitText(verse.chapter) % u'.' % DigitText(verse.verse);
}

QString OsisText(const BibleReference &reference)
{
    if (reference.isTitle())
        return {};
    if (!reference.isRange())
        return OsisVerse(reference.book, reference.first);
    return OsisVerse(reference.book, reference.first) % u'-' % OsisVerse(reference.book, reference.last);
}

std::variant<Position, NumberingRefusal> TablesVerse(Numbering numbering, qint16 book, qint16 chapter, qint16 verse)
{
    using Reason = NumberingRefusal::Reason;
    if (const qint16 chapters = ChapterCountIn(numbering, book); chapter > chapters)
        return NumberingRefusal{Reason::NoSuchChapter, chapters};
    if (const qint16 verses = VersesIn(numbering, book, chapter); verse > verses)
        return NumberingRefusal{Reason::NoSuchVerse, verses};
    if (numbering == Numbering::Tables)
        return Position{book, chapter, verse};

    // The verses of the tables whose runs reach it, and the verse of the same
    // chapter and verse where no run holds that one: the first of them.
    const int wanted = ordinal(numbering, book, {chapter, verse});
    std::optional<ChapterVerse> found;
    const auto consider = [&](ChapterVerse tables) {
        if (!found || tables < *found)
            found = tables;
    };
    for (const RenumberedRun &run : runsOf(numbering, book)) {
        if (run.span == 0)
            continue;
        const int start = ordinal(numbering, book, {run.toChapter, run.toVerse});
        const int end = start + (run.last - run.first + 1) * run.span;
        if (wanted >= start && wanted < end)
            consider({run.chapter, qint16(run.first + (wanted - start) / run.span)});
    }
    if (verse <= PskInPrk(book, chapter) && !runHolding(numbering, book, chapter, verse))
        consider({chapter, verse});
    if (!found)
        return NumberingRefusal{Reason::NotInTables, 0};
    return Position{book, found->chapter, found->verse};
}
