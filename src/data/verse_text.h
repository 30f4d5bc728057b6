// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Kavmelo {

// The Hebrew text of the verses, in three forms: as the Westminster Leningrad
// Codex has it, with vowels and cantillation; with the vowels alone; and the
// consonants alone, which a speech synthesiser reads as words. The two
// shorter forms are made from the first by leaving out marks:
// - `Pointed` leaves out the accents (U+0591 to U+05AF), meteg (U+05BD),
//   paseq (U+05C0) and the dots above and below a letter (U+05C4, U+05C5);
//   it keeps the vowels, dagesh, rafe, the shin and sin dots, maqaf, sof
//   pasuq and the inverted nun.
// - `Consonants` keeps only the letters, maqaf and sof pasuq, the blanks and
//   the brackets of a qere; it also leaves out the inverted nun and the
//   section marks pe and samekh, which read as words there.
enum class TextForm { Full, Pointed, Consonants };

// The verses of the Leningrad numbering, 23,213, each a line of the text.
inline constexpr int LeningradVerseCount = 23213;

// The line of the text that holds verse `verse` of chapter `chapter` of
// chapter-book `book` in the Leningrad numbering, a verse that exists there.
int verseLine(int book, int chapter, int verse);

// The text of line `line` in `form`, in UTF-8: no blank at either end, no tab,
// line end, quotation mark or backslash inside; empty while the line's book
// has not come in (data/verse_text_source.h). The text stays in place for the
// rest of the run: the full form is a copy of its bytes there. The others are
// made from them for each of the first hundred verses asked for, and then
// whole, once every book is in, for a batch.
std::string verseTextUtf8(int line, TextForm form);
// The full text of line `line` in place, as verseTextUtf8 copies it: for a
// reader of every verse, which a copy of each would slow.
std::string_view fullVerseTextUtf8(int line);
std::u16string verseText(int line, TextForm form);

// The 11 letters that the Codex writes large, small or suspended (Deuteronomy
// 6:4's ע and ד, Leviticus 11:42's ו, Judges 18:30's נ…), from
// wlc-letters.tsv: each by its line and its number among the letters
// (U+05D0 to U+05EA) of the line's full text, from 0. The text keeps them as
// plain letters; only the windows draw them so. Genesis 1:1's large ב, which
// some editions print, is not among them.
enum class LetterSize { Large, Small, Suspended };

struct SizedLetter
{
    int line = 0;
    int letter = 0;
    LetterSize size = LetterSize::Large;
};

const std::vector<SizedLetter> &sizedLetters();

// The OSIS identifier of line `line`, the verse of the Leningrad numbering
// that it is: "Gen.1.1".
std::string verseOsisUtf8(int line);

} // namespace Kavmelo
