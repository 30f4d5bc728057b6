// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"
#include "data/civil_date.h"
#include "forms/reading_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavmelo {

// The page's two windows in one, kept between calls as the program keeps its
// windows: the book list of a direction, and the verse window for a book of
// it. Each answer is one JSON object (UTF-8) of what the window's controls
// show, each control as {"text", "read", "visible", "enabled"}: "text" as the
// window stores it, "read" in the order it is read (logicalOrder, for the
// controls that the window lays out left to right), which is what a
// right-to-left page shows. Each verse window's answer names the direction
// ("toChapters") and the book ("book") it is for.

// The book choice window with `mode` chosen: the two direction captions and
// the books of its list, each under its number, with the option's text and
// the book's name without the blanks that place it in the window.
std::string bookListState(Direction mode);

// The verse window entered for book `book` of the list of `mode`, as it
// shows before anything is typed.
std::string enterVerseWindow(Direction mode, std::int16_t book);

// A press of Do with `unit` and `verse` typed into the window last entered:
// the controls after it, with "boxes", the message boxes it showed in order
// ({"kind": "plain" or "error", "text"}), and "spoken", what a screen reader
// says once of the answer. A refusal leaves the window as its reset does.
// "copies" the result's copy entries ({"caption", "text", "notice"}, the
// last what a screen reader says once it is copied), "spokenVerse" what a
// screen reader says of the verse found (its
// consonants), "verseBook" the chapter-book whose text the verse found needs (0 while
// none is found), "textForm" the form its box shows, "textBook" the
// chapter-book where the window's book begins, whose text a Do most likely
// needs.
std::string pressVerseWindow(std::u16string_view unit, std::u16string_view verse);

// Whether Enter in the unit field (`inUnit`) or the verse field, with `unit`
// and `verse` typed, presses Do; otherwise it moves on to the verse field.
bool enterPressesDo(bool inUnit, std::u16string_view unit, std::u16string_view verse);

// The button for another search in this book: the window cleared.
std::string reDoVerseWindow();

// The menu entry for the day's seder of Tanakh Yomi on `date`: the verse
// window entered for the seder-book of the day's seder from sedarim, the
// seder typed and Do pressed; on a day without a reading, the window as it
// was with the message box that says why, naming the day as today only
// when it is `today`. The answer also names the direction ("toChapters")
// and book ("book") that the window is now for.
std::string showDaysSeder(const CivilDate &date, const CivilDate &today);

// The numbering menu of the book choice window: its caption ("caption") and
// its entries ("entries", each {"name", "caption"}, "name" as the command
// line and the kept choice name it), the one chosen ("chosen").
std::string numberingMenuState();

// The chapters and verses typed and shown in the numbering named `name`
// ("tables", "wlc" or "kjv") from now on, as the menu's entry chooses it;
// false for a name that is none.
bool chooseNumbering(std::u16string_view name);
Numbering chosenNumbering();
// What the reading view opens at from the verse window: the whole seder of
// the verse found; after the day's seder, the day's reading; after an entry
// of the week's parasha, its aliyah or haftarah; none without a result.
std::optional<ReadingRequest> readingToOpen();

// The search window's search for `typed`, in the book chosen alone when
// `inBook`: "count", what the window says of it, and "found", each verse
// found as the window lists it ("name") with its chapter-book, chapter and
// verse of the tables ("book", "chapter", "verse"). Every book's text is
// handed in before the first search, which indexes them all.
std::string searchVerseWords(std::u16string_view typed, bool inBook);

// A verse found chosen: the verse window, from chapters, entered for its
// chapter-book, its chapter and verse typed and Do pressed.
std::string openFoundVerse(std::int16_t book, std::int16_t chapter, std::int16_t verse);

// The window of the week's parasha: the reading of the Shabbat on or after
// `date`, in Israel or abroad (`diaspora`), in the numbering chosen:
// "caption", "abroad" (its check box), "listCaption", "heading" and
// "entries", the text of each aliyah, maftir and haftarah as it lists them.
std::string weeklyPortionState(const CivilDate &date, bool diaspora);

// Entry `entry` of that window chosen: the verse window, from chapters,
// entered for its first verse's chapter-book, the verse typed, Do pressed and
// the message line naming the reading and the entry.
std::string openWeeklyPortionEntry(const CivilDate &date, bool diaspora, std::size_t entry);

// The verse found shown in `form` (0 full, 1 pointed, 2 consonants) from now
// on: its text as the verse text's box shows it, once its book is handed in.
std::string chooseVerseTextForm(int form);

} // namespace Kavmelo
