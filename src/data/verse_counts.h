// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace Kavmelo {

// The verses of every unit of every book, in both divisions, constant data
// worked out when the program is compiled. Books and units are numbered from
// 1, as a student reads them; entries past a book's last unit, and positions
// outside the declared bounds, are 0.

inline constexpr int SdrBookCount = 24;
inline constexpr int PrkBookCount = 39;
inline constexpr int MaxSdrInBook = 43; // Genesis
inline constexpr int MaxPrkInBook = 150; // Psalms

// Sedarim of a seder-book (the five laments for Lamentations, one unit for
// Ruth and Song of Songs, which have no sedarim).
std::int16_t SdrCount(int book);
// Chapters of a chapter-book.
std::int16_t PrkCount(int book);
// Verses of a chapter-book, summed from its chapters.
std::int16_t PskInPrkBook(int book);

// Number of verses of seder `unit` of seder-book `book`.
std::int16_t PskInSdr(int book, int unit);
// Number of verses of chapter `unit` of chapter-book `book`.
std::int16_t PskInPrk(int book, int unit);

// Verses of the units of `book` before unit `unit`: where the verses of the
// unit start in the book's count from its beginning, less one. Past the last
// unit the book's total; 0 for unit 1 and below and outside the lists.
std::int16_t PskBeforeSdr(int book, int unit);
std::int16_t PskBeforePrk(int book, int unit);

// The same for every unit of `book` at once: entry u of the row is
// PskBefore(book, u), for u from 0 to one past the largest unit of any book
// of the list, so that a search runs on the row itself. Null outside the
// lists.
const std::int16_t *PskBeforeSdrRow(int book);
const std::int16_t *PskBeforePrkRow(int book);

// The unit of `book` that holds its absolute verse `absoluteVerse`, counted
// from the book's beginning; 0 outside the book and the lists.
std::int16_t SdrHoldingPsk(int book, int absoluteVerse);
std::int16_t PrkHoldingPsk(int book, int absoluteVerse);

} // namespace Kavmelo
