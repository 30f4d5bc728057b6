// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/compiled_verse_text.h"

// The page compiles no text in: it fetches a book's text when the book is
// first read and hands it in (data/verse_text_source.h).

namespace Kavmelo {

UnpackedBytes compiledVerseLines()
{
    return {};
}

UnpackedBytes compiledSizedLetterTable()
{
    return {};
}

} // namespace Kavmelo
