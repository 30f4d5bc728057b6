// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/bible_references.h"
#include "data/verse_text.h"

#include <string>

namespace Kavmelo {

// The lines of the verse text (data/verse_text.h), first to last, of the
// verses that a reference in the Leningrad numbering names: one for most, four
// for Exodus 20:13 of the tables, two across a chapter for Numbers 26:1.
struct TextLines
{
    int first = 0;
    int last = 0;
};

TextLines textLinesOf(const BibleReference &leningrad);

// The text of the verses of `leningrad` in `form`, joined by a blank.
std::u16string referenceText(const BibleReference &leningrad, TextForm form);

} // namespace Kavmelo
