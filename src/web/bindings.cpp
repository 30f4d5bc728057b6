// SPDX-License-Identifier: GPL-3.0-or-later
// The functions that the page's script calls, by name, with UTF-8 texts: each
// answer stays where it is until the next call.

#include "data/verse_text_source.h"
#include "forms/book_list_keys.h"
#include "text/utf8.h"
#include "web/calendar_answers.h"
#include "web/page_press.h"
#include "web/reading_view.h"
#include "web/reference_answers.h"
#include "web/verse_window_state.h"

#include <emscripten/emscripten.h>
#include <optional>
#include <string>

namespace {

using namespace Kavmelo;

std::string &lastAnswer()
{
    static std::string answer;
    return answer;
}

const char *answered(std::string answer)
{
    lastAnswer() = std::move(answer);
    return lastAnswer().c_str();
}

Direction directionOf(int toChapters)
{
    return toChapters ? Direction::ModeSdrToPrk : Direction::ModePrkToSdr;
}

// -1 for none, else the form's number: 0 full, 1 pointed, 2 consonants.
std::optional<TextForm> textFormOf(int form)
{
    if (form < 0 || form > 2)
        return std::nullopt;
    return TextForm(form);
}

} // namespace

extern "C" {

// The answer of `kavmelo-cli batch --json` to the line of the four fields,
// DIRECTION "to-chapters" when `toChapters`; with the verses' text in
// `textForm`, as --text gives it.
EMSCRIPTEN_KEEPALIVE const char *kavmeloPress(int toChapters, const char *book, const char *unit, const char *verse,
                                              int textForm)
{
    ByteBuffer out;
    appendPagePress(out, directionOf(toChapters), book, unit, verse, textFormOf(textForm));
    return answered(std::string(out.view()));
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloBooks(int toChapters)
{
    return answered(bookListState(directionOf(toChapters)));
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloVerseWindow(int toChapters, int book)
{
    return answered(enterVerseWindow(directionOf(toChapters), std::int16_t(book)));
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloVerseWindowDo(const char *unit, const char *verse)
{
    return answered(pressVerseWindow(fromUtf8(unit), fromUtf8(verse)));
}

EMSCRIPTEN_KEEPALIVE int kavmeloVerseWindowEnter(int inUnit, const char *unit, const char *verse)
{
    return enterPressesDo(inUnit != 0, fromUtf8(unit), fromUtf8(verse)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloVerseWindowReDo()
{
    return answered(reDoVerseWindow());
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloVerseWindowTextForm(int form)
{
    return answered(chooseVerseTextForm(form));
}

// The book that a key pressed on book `book` of the list moves to, as the
// book choice window's lists walk (`key` 0 any other, 1 Down, 2 Up, 3 Home,
// 4 End; `text` the letters it types, at `now` milliseconds); 0 where the
// key is the list's own.
EMSCRIPTEN_KEEPALIVE int kavmeloBookForKey(int toChapters, int book, int key, int withCommandModifier, const char *text,
                                           double now)
{
    static LetterSearch search;
    const auto moved =
        bookForKey(search, directionOf(toChapters), book, key >= 1 && key <= 4 ? ListKey(key) : ListKey::Other,
                   withCommandModifier != 0, fromUtf8(text), std::int64_t(now));
    return moved.value_or(0);
}

// The menu entry for the day's seder of Tanakh Yomi on `date`, `today`
// the local clock's, ISO dates; empty for a date that is none.
EMSCRIPTEN_KEEPALIVE const char *kavmeloDaysSeder(const char *date, const char *today)
{
    const std::optional<CivilDate> day = fromIsoText(fromUtf8(date)), now = fromIsoText(fromUtf8(today));
    return answered(day && now ? showDaysSeder(*day, *now) : std::string());
}

// The calendar file of the reading days from `from` to `to`, `now` its
// DTSTAMP in seconds since 1970; empty where there is none.
EMSCRIPTEN_KEEPALIVE const char *kavmeloTanakhYomiIcs(const char *from, const char *to, double now)
{
    const std::optional<CivilDate> first = fromIsoText(fromUtf8(from)), last = fromIsoText(fromUtf8(to));
    return answered(first && last ? tanakhYomiIcs(*first, *last, std::time_t(now)) : std::string());
}

// A reference typed in one field, in the numbering chosen.
EMSCRIPTEN_KEEPALIVE const char *kavmeloConvertReference(const char *text)
{
    return answered(referenceAnswer(fromUtf8(text), chosenNumbering()));
}

// The reading view of a passage typed, in text form `form` (0 full, 1
// pointed, 2 consonants) and the numbering chosen.
EMSCRIPTEN_KEEPALIVE const char *kavmeloReadingView(const char *text, int form)
{
    return answered(readingView(fromUtf8(text), textFormOf(form).value_or(TextForm::Full), chosenNumbering()));
}

// The search for words typed, in the book chosen alone when `inBook`.
// The reading view opened from the verse window at what its last result
// reads, in text form `form`; "{}" before a result.
EMSCRIPTEN_KEEPALIVE const char *kavmeloVerseWindowReading(int form)
{
    const std::optional<ReadingRequest> toRead = readingToOpen();
    return answered(
        toRead ? readingView(toRead->span, toRead->asked, textFormOf(form).value_or(TextForm::Full), chosenNumbering())
               : std::string("{}"));
}

// A copy of part of the passage shown: the text selected and its reference.
EMSCRIPTEN_KEEPALIVE const char *kavmeloPassageCopy(const char *selected)
{
    return answered(toUtf8(passageCopyOfShown(fromUtf8(selected))));
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloSearch(const char *typed, int inBook)
{
    return answered(searchVerseWords(fromUtf8(typed), inBook != 0));
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloOpenFoundVerse(int book, int chapter, int verse)
{
    return answered(openFoundVerse(std::int16_t(book), std::int16_t(chapter), std::int16_t(verse)));
}

// The week's parasha on or after `date`, an ISO date, abroad when
// `diaspora`; empty for a date that is none.
EMSCRIPTEN_KEEPALIVE const char *kavmeloWeeklyPortion(const char *date, int diaspora)
{
    const std::optional<CivilDate> day = fromIsoText(fromUtf8(date));
    return answered(day ? weeklyPortionState(*day, diaspora != 0) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloOpenWeeklyPortionEntry(const char *date, int diaspora, int entry)
{
    const std::optional<CivilDate> day = fromIsoText(fromUtf8(date));
    return answered(day && entry >= 0 ? openWeeklyPortionEntry(*day, diaspora != 0, std::size_t(entry))
                                      : std::string());
}

EMSCRIPTEN_KEEPALIVE const char *kavmeloNumberingMenu()
{
    return answered(numberingMenuState());
}

// 1 when `name` names a numbering, now chosen.
EMSCRIPTEN_KEEPALIVE int kavmeloChooseNumbering(const char *name)
{
    return chooseNumbering(fromUtf8(name)) ? 1 : 0;
}

// The days from `from` to `to`, ISO dates ("2026-09-01"), as
// `kavmelo-cli tanakh-yomi --json` gives them; empty for a date that is none.
EMSCRIPTEN_KEEPALIVE const char *kavmeloTanakhYomi(const char *from, const char *to)
{
    const std::optional<CivilDate> first = fromIsoText(fromUtf8(from)), last = fromIsoText(fromUtf8(to));
    return answered(first && last ? tanakhYomiJsonLines(*first, *last) : std::string());
}

// The Shabbatot from `from` to `to` as `kavmelo-cli parasha --json` gives
// them, abroad when `diaspora`.
EMSCRIPTEN_KEEPALIVE const char *kavmeloParasha(const char *from, const char *to, int diaspora)
{
    const std::optional<CivilDate> first = fromIsoText(fromUtf8(from)), last = fromIsoText(fromUtf8(to));
    return answered(first && last ? shabbatReadingJsonLines(*first, *last, diaspora != 0) : std::string());
}

// The lines of wlc.tsv of chapter-book `book` and those after it, as many
// books as `lines` holds; false when they are not whole books of the text.
EMSCRIPTEN_KEEPALIVE int kavmeloAddVerseLines(int book, const char *lines, int size)
{
    return addVerseLines(book, std::string(lines, std::size_t(size))) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kavmeloHasVerseLines(int book)
{
    return hasVerseLines(book) ? 1 : 0;
}

} // extern "C"
