// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/large_bytes.h"

#include <cstddef>
#include <string_view>

namespace Kavmelo {

// Bytes unpacked into memory that nothing wrote before (no pass to clear it
// first: the text is unpacked when its first verse is asked for).
struct UnpackedBytes
{
    std::unique_ptr<char, FreeBytes> data;
    std::size_t size = 0;

    std::string_view view() const { return {data.get(), size}; }
};

// The verse text compiled into the program, unpacked: the lines of wlc.tsv
// and the table of wlc-letters.tsv, as data/verse_text_source.h takes them;
// empty should they not unpack. Each call unpacks them anew.
UnpackedBytes compiledVerseLines();
UnpackedBytes compiledSizedLetterTable();

} // namespace Kavmelo
