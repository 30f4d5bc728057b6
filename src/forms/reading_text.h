// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/bible_references.h"
#include "data/verse_text.h"
#include "forms/message_boxes.h"
#include "forms/passage.h"
#include "forms/verse_form.h"
#include "forms/verse_search.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavmelo {

// What the reading view shows of a passage, a paragraph a verse: where a
// seder or a chapter begins, its heading ("סדר כה", "פרק כח", with the
// book's name where the book changes), then the verse's numbers, its verse
// in the seder and its chapter and verse, "(מג | כח א)", before its text.
struct ReadingParagraph
{
    std::vector<std::u16string> headings;
    std::u16string numbers;
    std::u16string text;
    // Where the large, small and suspended letters stand in `text`.
    std::vector<std::pair<std::size_t, LetterSize>> sized;
    bool asked = false; // the verse the view was opened at
};

struct ReadingText
{
    std::u16string title; // "בראשית כז א – כז מו"
    std::vector<ReadingParagraph> paragraphs;
};

// What the reading view opens at: a passage and the verse of its chapters
// marked in it.
struct ReadingRequest
{
    PassageSpan span;
    Position asked;
};

// The whole seder of a verse that the verse window found, pressed in `mode`
// with `result` the position found.
ReadingRequest sederReadingOf(Direction mode, const Position &result);
// The day's reading of Tanakh Yomi, its first verse marked.
ReadingRequest dayReadingOf(const TanakhYomiReading &reading);

// The verses in `form`, their chapters and verses as `numbering` numbers
// them; `asked`, a verse of the tables' chapters, marked.
ReadingText readingText(const std::vector<PassageVerse> &verses, TextForm form,
                        std::optional<Position> asked = std::nullopt, Numbering numbering = Numbering::Tables);

// Where the large, small and suspended letters of line `line` stand in
// `text`, the line's text in any form.
std::vector<std::pair<std::size_t, LetterSize>> sizedLettersIn(int line, std::u16string_view text);

// The same in the verse window's text of `leningrad`, `shown`: each of its
// lines found there in turn.
std::vector<std::pair<std::size_t, LetterSize>> sizedLettersShown(const BibleReference &leningrad,
                                                                  std::u16string_view shown, TextForm form);

// A copy of part of a passage: the text selected and the passage's
// reference in parentheses, as Hebrew books quote.
std::u16string passageCopy(std::u16string_view selected, const ReadingText &reading);

// The verse window, activated for a chapter-book from chapters: the chapter
// and verse of a verse found typed in letters and Do pressed.
std::optional<Position> showFoundVerse(VerseForm &form, const ProgramState &state, std::int16_t chapter,
                                       std::int16_t verse, MessageBoxes &messages);

// A verse found, as the search window lists it: its chapter and verse, its
// seder and verse, then its text with the words found marked, «מִזְבֵּחַ
// לַיהוָה»; empty for a verse that the tables do not count.
std::u16string foundVerseName(const VerseFound &found);

} // namespace Kavmelo
