// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writers/fields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavmelo {

// Where one seder (a lament of Lamentations, the whole scroll of Ruth or Song
// of Songs) begins and ends in the chapter division.
struct SederRow
{
    std::int16_t sdrBook = 0;
    std::int16_t seder = 0;
    std::int16_t size = 0; // its verses
    std::int16_t firstBook = 0, firstChapter = 0, firstVerse = 0;
    std::int16_t lastBook = 0, lastChapter = 0, lastVerse = 0;
    std::u16string firstOsis{}, lastOsis{};
    std::u16string firstKjv{}, lastKjv{};
};

// Every seder of seder-book `sdrBook`, or of all seder-books when it is 0,
// in the order of the books and their sedarim. Its first and last verse are
// what the verse window answers for verse 1 and for its last verse; as
// references, the first verse that the Leningrad or English numbering counts
// in the seder and the last.
std::vector<SederRow> sederRows(std::int16_t sdrBook = 0);

// A verse of a seder-book's seder division.
struct SederVerse
{
    std::int16_t seder = 0;
    std::int16_t verse = 0;
};

// The row of the verses from `first` to `last` of seder-book `sdrBook`,
// numbered as seder `first.seder`; its size is the count of those verses.
SederRow sederSpan(std::int16_t sdrBook, SederVerse first, SederVerse last);

// The fields of a row in the order in which they are written.
Fields sederFields(const SederRow &row);

} // namespace Kavmelo
