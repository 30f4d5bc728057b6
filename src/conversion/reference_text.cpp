// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/reference_text.h"

namespace Kavmelo {

// Turns the two ends of a reference into line numbers and joins every line between them, so a
// range across chapters needs no case of its own.
TextLines textLinesOf(const BibleReference &leningrad)
{
    return {verseLine(leningrad.book, leningrad.first.chapter, leningrad.first.verse),
            verseLine(leningrad.book, leningrad.last.chapter, leningrad.last.verse)};
}

std::u16string referenceText(const BibleReference &leningrad, TextForm form)
{
    const TextLines lines = textLinesOf(leningrad);
    std::u16string text = verseText(lines.first, form);
    // A single verse has first equal to last and gets no blank.
    for (int line = lines.first + 1; line <= lines.last; ++line) {
        text += u' ';
        text += verseText(line, form);
    }
    return text;
}

} // namespace Kavmelo
