// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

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
qint16 SdrCount(int book);
// Chapters of a chapter-book.
qint16 PrkCount(int book);
// Verses of a chapter-book, summed from its chapters.
qint16 PskInPrkBook(int book);

// Number of verses of seder `unit` of seder-book `book`.
qint16 PskInSdr(int book, int unit);
// Number of verses of chapter `unit` of chapter-book `book`.
qint16 PskInPrk(int book, int unit);

// Verses of the units of `book` before unit `unit`: where the verses of the
// unit start in the book's count from its beginning, less one. Past the last
// unit the book's total; 0 for unit 1 and below and outside the lists.
qint16 PskBeforeSdr(int book, int unit);
qint16 PskBeforePrk(int book, int unit);

// The same for every unit of `book` at once: entry u of the row is
// PskBefore(book, u), for u from 0 to one past the largest unit of any book
// of the list, so that a search runs on the row itself. Null outside the
// lists.
const qint16 *PskBeforeSdrRow(int book);
const qint16 *PskBeforePrkRow(int book);

// The unit of `book` that holds its absolute verse `absoluteVerse`, counted
// from the book's beginning; 0 outside the book and the lists.
qint16 SdrHoldingPsk(int book, int absoluteVerse);
qint16 PrkHoldingPsk(int book, int absoluteVerse);

} // namespace Kavmelo
