// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/verse_counts.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavmelo {

// The two book lists: the 24 seder-books of the Jewish division and the 39
// chapter-books of printed editions, numbered from 1. Outside the lists a
// name is empty. The books' counts of units and verses are the verse-count
// tables' (data/verse_counts.h), worked out when the program is compiled.

// The books that the notes, the range check and the windows treat apart.
inline constexpr std::int16_t SdrGenesis = 1, SdrRuth = 14, SdrPsalms = 15, SdrSongOfSongs = 19, SdrLamentations = 20;
// Ezra and Nehemiah, one seder-book.
inline constexpr std::int16_t SdrEzra = 23;
inline constexpr std::int16_t PrkGenesis = 1, PrkPsalms = 27, PrkSongOfSongs = 30, PrkRuth = 31, PrkLamentations = 32,
                              PrkNehemiah = 37;

// Chapter-books `first` to `last`.
struct PrkBookRange
{
    std::int16_t first;
    std::int16_t last;
};

// The chapter-books that make up each seder-book, in the order of their text.
// Seder-books 8, 9, 23 and 24 span two chapter-books, The Twelve twelve.
inline constexpr PrkBookRange PrkBooksOfSdrBook[SdrBookCount + 1] = {
    {0, 0},   {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, // Genesis to Judges
    {8, 9}, // Samuel
    {10, 11}, // Kings
    {13, 13}, // Jeremiah
    {14, 14}, // Ezekiel
    {12, 12}, // Isaiah
    {15, 26}, // The Twelve, Hosea to Malachi
    {31, 31}, // Ruth
    {27, 27}, // Psalms
    {29, 29}, // Job
    {28, 28}, // Proverbs
    {33, 33}, // Ecclesiastes
    {30, 30}, // Song of Songs
    {32, 32}, // Lamentations
    {35, 35}, // Daniel
    {34, 34}, // Esther
    {36, 37}, // Ezra and Nehemiah
    {38, 39}, // Chronicles
};

// The names as the window's fixed labels show them, padded with blanks.
const std::u16string &SdrBookNames(int book);
const std::u16string &PrkBookNames(int book);
// The same names as a text, a reference or an answer writes them, without
// the blanks at their ends: "בראשית", "שמואל ב'"; empty outside the tables.
const std::u16string &plainSdrBookName(int book);
const std::u16string &plainPrkBookName(int book);

} // namespace Kavmelo
