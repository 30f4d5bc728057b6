// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Kavmelo {

// How the Hebrew text of the verses comes to data/verse_text.h: as the lines
// of wlc.tsv, each a verse's OSIS identifier, a tab, its full text and a line
// end, in the order of the Leningrad numbering, and as the table of
// wlc-letters.tsv. Natively both files are compiled into the program,
// compressed, and are unpacked once, the first time a verse's text or the
// sized letters are read, for every book not handed in before. A web page,
// which fetches the text a book at a time and has the browser unpack it,
// hands a book in before it reads the book's verses (a verse of a book not in
// reads as empty), and the letters' table before it first reads the letters.
// From one thread, as the page runs.

// Hands in the lines of whole chapter-books from `firstBook` on, as many
// books as `lines` holds, each book's lines all there. The bytes stay for the
// rest of the run; a book handed in again is kept as it first came. False,
// with nothing kept, for lines that are not whole books of the text or hold a
// character that is neither ASCII nor of the Hebrew block.
bool addVerseLines(int firstBook, std::string lines);

// Hands in the table of the letters written large, small or suspended, as
// wlc-letters.tsv has it: the verse's OSIS identifier, a tab, the letter's
// number in the verse, a tab, and "large", "small" or "suspended", a row a
// line. The first table handed in is the one kept.
void addSizedLetterTable(std::string table);

// Whether the verses of chapter-book `book` can be read: natively every
// book's, the compiled text coming in for the asking; on a page, once the
// book is handed in.
bool hasVerseLines(int book);

} // namespace Kavmelo
