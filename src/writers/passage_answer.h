// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/verse_text.h"
#include "forms/passage.h"
#include "forms/verse_search.h"
#include "writers/byte_buffer.h"

#include <vector>

namespace Kavmelo {

// The verses of a passage, one a line: as a row of tab-separated values or
// one JSON object, with the fields osis (the verses of the Leningrad
// numbering that it is), seder_book, seder, seder_verse, book, chapter and
// verse (its place in both divisions of the tables) and text (its text in
// `form`).
void appendPassageVerses(ByteBuffer &out, const std::vector<PassageVerse> &verses, TextForm form, bool json);

// The verses found, one a line, with the fields of a passage's verse and,
// last, found: the words found, as the text shows them (a list, joined by
// ";" in a row). Each is a verse of the Leningrad numbering: its osis that
// verse alone, its place in the tables that of the verse that holds it
// (empty for the two that the tables do not count).
void appendVersesFound(ByteBuffer &out, const std::vector<VerseFound> &verses, TextForm form, bool json);

} // namespace Kavmelo
