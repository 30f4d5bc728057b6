// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Kavmelo {

// The two book lists: the 24 seder-books of the Jewish division and the 39
// chapter-books of printed editions, numbered from 1. Outside the lists a
// name is empty and a count 0. The counts are worked out from the verse-count
// tables when the program is compiled.

// The books that the notes, the range check and the windows treat apart.
inline constexpr qint16 SdrGenesis = 1, SdrRuth = 14, SdrPsalms = 15, SdrSongOfSongs = 19, SdrLamentations = 20;
// Ezra and Nehemiah, one seder-book.
inline constexpr qint16 SdrEzra = 23;
inline constexpr qint16 PrkGenesis = 1, PrkPsalms = 27, PrkSongOfSongs = 30, PrkRuth = 31, PrkLamentations = 32,
                        PrkNehemiah = 37;

const QString &SdrBookNames(int book);
const QString &PrkBookNames(int book);

// Sedarim of a seder-book (the five laments for Lamentations, one unit for
// Ruth and Song of Songs, which have no sedarim).
qint16 SdrCount(int book);
// Chapters of a chapter-book.
qint16 PrkCount(int book);
// Verses of a chapter-book, summed from its chapters.
qint16 PskInPrkBook(int book);

} // namespace Kavmelo
