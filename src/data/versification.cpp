// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/versification.h"

#include "data/book_catalogue.h"
#include "data/verse_counts.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <tuple>

namespace Kavmelo {

namespace {

using enum Numbering;

// How the verses of the tables are numbered in the other two numberings,
// each run with the tables' verses on the left of its note and the
// numbering's on the right.
constexpr RenumberedRun Runs[] = {
    // The Leningrad numbering. Genesis 31:55 of the tables opens chapter 32
    // there. The four short commandments, one verse of the tables in Exodus
    // 20 and Deuteronomy 5, are four verses there. Numbers 25:19 there is the
    // opening words of the tables' 26:1. Joshua 21:36-37 there have no verse
    // in the tables. 1 Samuel 24:1 and Jeremiah 31:1 there close the chapter
    // before in the tables.
    {Leningrad, 1, 31, 55, 55, 32, 1, 1}, // Genesis 31:55 = 32:1
    {Leningrad, 1, 32, 1, 32, 32, 2, 1}, // Genesis 32:1-32 = 32:2-33
    {Leningrad, 2, 20, 13, 13, 20, 13, 4}, // Exodus 20:13 = 20:13-16
    {Leningrad, 2, 20, 14, 23, 20, 17, 1}, // Exodus 20:14-23 = 20:17-26
    {Leningrad, 4, 26, 1, 1, 25, 19, 2, true}, // Numbers 26:1 = 25:19-26:1
    {Leningrad, 5, 5, 17, 17, 5, 17, 4}, // Deuteronomy 5:17 = 5:17-20
    {Leningrad, 5, 5, 18, 30, 5, 21, 1}, // Deuteronomy 5:18-30 = 5:21-33
    {Leningrad, 6, 21, 36, 43, 21, 38, 1}, // Joshua 21:36-43 = 21:38-45
    {Leningrad, 8, 23, 29, 29, 24, 1, 1}, // 1 Samuel 23:29 = 24:1
    {Leningrad, 8, 24, 1, 22, 24, 2, 1}, // 1 Samuel 24:1-22 = 24:2-23
    {Leningrad, 13, 30, 25, 25, 31, 1, 1}, // Jeremiah 30:25 = 31:1
    {Leningrad, 13, 31, 1, 39, 31, 2, 1}, // Jeremiah 31:1-39 = 31:2-40

    // The English numbering. A psalm's title is unnumbered there, and the
    // psalm's verses are one lower (two lower after the two-verse titles of
    // Psalms 51, 52, 54 and 60). Some sixty chapters end elsewhere, and seven
    // verses are divided otherwise: a verse of two English verses in part,
    // or two verses that are one English verse, which both reach. English
    // Nehemiah 7:68 is a verse that the tables do not count.
    {English, 2, 7, 26, 29, 8, 1, 1}, // Exodus 7:26-29 = 8:1-4
    {English, 2, 8, 1, 28, 8, 5, 1}, // Exodus 8:1-28 = 8:5-32
    {English, 2, 20, 13, 13, 20, 13, 4}, // Exodus 20:13 = 20:13-16
    {English, 2, 20, 14, 23, 20, 17, 1}, // Exodus 20:14-23 = 20:17-26
    {English, 2, 21, 37, 37, 22, 1, 1}, // Exodus 21:37 = 22:1
    {English, 2, 22, 1, 30, 22, 2, 1}, // Exodus 22:1-30 = 22:2-31
    {English, 3, 5, 20, 26, 6, 1, 1}, // Leviticus 5:20-26 = 6:1-7
    {English, 3, 6, 1, 23, 6, 8, 1}, // Leviticus 6:1-23 = 6:8-30
    {English, 4, 17, 1, 15, 16, 36, 1}, // Numbers 17:1-15 = 16:36-50
    {English, 4, 17, 16, 28, 17, 1, 1}, // Numbers 17:16-28 = 17:1-13
    {English, 4, 30, 1, 1, 29, 40, 1}, // Numbers 30:1 = 29:40
    {English, 4, 30, 2, 17, 30, 1, 1}, // Numbers 30:2-17 = 30:1-16
    {English, 5, 5, 17, 17, 5, 17, 4}, // Deuteronomy 5:17 = 5:17-20
    {English, 5, 5, 18, 30, 5, 21, 1}, // Deuteronomy 5:18-30 = 5:21-33
    {English, 5, 13, 1, 1, 12, 32, 1}, // Deuteronomy 13:1 = 12:32
    {English, 5, 13, 2, 19, 13, 1, 1}, // Deuteronomy 13:2-19 = 13:1-18
    {English, 5, 23, 1, 1, 22, 30, 1}, // Deuteronomy 23:1 = 22:30
    {English, 5, 23, 2, 26, 23, 1, 1}, // Deuteronomy 23:2-26 = 23:1-25
    {English, 5, 28, 69, 69, 29, 1, 1}, // Deuteronomy 28:69 = 29:1
    {English, 5, 29, 1, 28, 29, 2, 1}, // Deuteronomy 29:1-28 = 29:2-29
    {English, 6, 21, 36, 43, 21, 38, 1}, // Joshua 21:36-43 = 21:38-45
    {English, 8, 21, 1, 1, 20, 42, 1}, // 1 Samuel 21:1 = 20:42
    {English, 8, 21, 2, 16, 21, 1, 1}, // 1 Samuel 21:2-16 = 21:1-15
    {English, 9, 19, 1, 1, 18, 33, 1}, // 2 Samuel 19:1 = 18:33
    {English, 9, 19, 2, 44, 19, 1, 1}, // 2 Samuel 19:2-44 = 19:1-43
    {English, 10, 5, 1, 14, 4, 21, 1}, // 1 Kings 5:1-14 = 4:21-34
    {English, 10, 5, 15, 32, 5, 1, 1}, // 1 Kings 5:15-32 = 5:1-18
    {English, 10, 18, 34, 34, 18, 33, 2}, // 1 Kings 18:34 = 18:33-34
    {English, 10, 20, 3, 3, 20, 2, 2}, // 1 Kings 20:3 = 20:2-3
    {English, 10, 22, 21, 21, 22, 21, 2}, // 1 Kings 22:21 = 22:21-22
    {English, 10, 22, 44, 54, 22, 43, 1}, // 1 Kings 22:44-54 = 22:43-53
    {English, 11, 12, 1, 1, 11, 21, 1}, // 2 Kings 12:1 = 11:21
    {English, 11, 12, 2, 22, 12, 1, 1}, // 2 Kings 12:2-22 = 12:1-21
    {English, 12, 8, 23, 23, 9, 1, 1}, // Isaiah 8:23 = 9:1
    {English, 12, 9, 1, 20, 9, 2, 1}, // Isaiah 9:1-20 = 9:2-21
    {English, 12, 63, 19, 19, 63, 19, 2, true}, // Isaiah 63:19 = 63:19-64:1
    {English, 12, 64, 1, 11, 64, 2, 1}, // Isaiah 64:1-11 = 64:2-12
    {English, 13, 8, 23, 23, 9, 1, 1}, // Jeremiah 8:23 = 9:1
    {English, 13, 9, 1, 25, 9, 2, 1}, // Jeremiah 9:1-25 = 9:2-26
    {English, 13, 30, 25, 25, 31, 1, 1}, // Jeremiah 30:25 = 31:1
    {English, 13, 31, 1, 39, 31, 2, 1}, // Jeremiah 31:1-39 = 31:2-40
    {English, 14, 21, 1, 5, 20, 45, 1}, // Ezekiel 21:1-5 = 20:45-49
    {English, 14, 21, 6, 37, 21, 1, 1}, // Ezekiel 21:6-37 = 21:1-32
    {English, 15, 2, 1, 2, 1, 10, 1}, // Hosea 2:1-2 = 1:10-11
    {English, 15, 2, 3, 25, 2, 1, 1}, // Hosea 2:3-25 = 2:1-23
    {English, 15, 12, 1, 1, 11, 12, 1}, // Hosea 12:1 = 11:12
    {English, 15, 12, 2, 15, 12, 1, 1}, // Hosea 12:2-15 = 12:1-14
    {English, 15, 14, 1, 1, 13, 16, 1}, // Hosea 14:1 = 13:16
    {English, 15, 14, 2, 10, 14, 1, 1}, // Hosea 14:2-10 = 14:1-9
    {English, 16, 3, 1, 5, 2, 28, 1}, // Joel 3:1-5 = 2:28-32
    {English, 16, 4, 1, 21, 3, 1, 1}, // Joel 4:1-21 = 3:1-21
    {English, 19, 2, 1, 1, 1, 17, 1}, // Jonah 2:1 = 1:17
    {English, 19, 2, 2, 11, 2, 1, 1}, // Jonah 2:2-11 = 2:1-10
    {English, 20, 4, 14, 14, 5, 1, 1}, // Micah 4:14 = 5:1
    {English, 20, 5, 1, 14, 5, 2, 1}, // Micah 5:1-14 = 5:2-15
    {English, 21, 2, 1, 1, 1, 15, 1}, // Nahum 2:1 = 1:15
    {English, 21, 2, 2, 14, 2, 1, 1}, // Nahum 2:2-14 = 2:1-13
    {English, 25, 2, 1, 4, 1, 18, 1}, // Zechariah 2:1-4 = 1:18-21
    {English, 25, 2, 5, 17, 2, 1, 1}, // Zechariah 2:5-17 = 2:1-13
    {English, 26, 3, 19, 24, 4, 1, 1}, // Malachi 3:19-24 = 4:1-6
    {English, 27, 3, 1, 1, 3, 0, 0}, // Psalm 3:1: the title
    {English, 27, 3, 2, 9, 3, 1, 1}, // Psalm 3:2-9 = 3:1-8
    {English, 27, 4, 1, 1, 4, 0, 0}, // Psalm 4:1: the title
    {English, 27, 4, 2, 9, 4, 1, 1}, // Psalm 4:2-9 = 4:1-8
    {English, 27, 5, 1, 1, 5, 0, 0}, // Psalm 5:1: the title
    {English, 27, 5, 2, 13, 5, 1, 1}, // Psalm 5:2-13 = 5:1-12
    {English, 27, 6, 1, 1, 6, 0, 0}, // Psalm 6:1: the title
    {English, 27, 6, 2, 11, 6, 1, 1}, // Psalm 6:2-11 = 6:1-10
    {English, 27, 7, 1, 1, 7, 0, 0}, // Psalm 7:1: the title
    {English, 27, 7, 2, 18, 7, 1, 1}, // Psalm 7:2-18 = 7:1-17
    {English, 27, 8, 1, 1, 8, 0, 0}, // Psalm 8:1: the title
    {English, 27, 8, 2, 10, 8, 1, 1}, // Psalm 8:2-10 = 8:1-9
    {English, 27, 9, 1, 1, 9, 0, 0}, // Psalm 9:1: the title
    {English, 27, 9, 2, 21, 9, 1, 1}, // Psalm 9:2-21 = 9:1-20
    {English, 27, 12, 1, 1, 12, 0, 0}, // Psalm 12:1: the title
    {English, 27, 12, 2, 9, 12, 1, 1}, // Psalm 12:2-9 = 12:1-8
    {English, 27, 13, 1, 1, 13, 0, 0}, // Psalm 13:1: the title
    {English, 27, 13, 2, 5, 13, 1, 1}, // Psalm 13:2-5 = 13:1-4
    {English, 27, 13, 6, 6, 13, 5, 2}, // Psalm 13:6 = 13:5-6
    {English, 27, 18, 1, 1, 18, 0, 0}, // Psalm 18:1: the title
    {English, 27, 18, 2, 51, 18, 1, 1}, // Psalm 18:2-51 = 18:1-50
    {English, 27, 19, 1, 1, 19, 0, 0}, // Psalm 19:1: the title
    {English, 27, 19, 2, 15, 19, 1, 1}, // Psalm 19:2-15 = 19:1-14
    {English, 27, 20, 1, 1, 20, 0, 0}, // Psalm 20:1: the title
    {English, 27, 20, 2, 10, 20, 1, 1}, // Psalm 20:2-10 = 20:1-9
    {English, 27, 21, 1, 1, 21, 0, 0}, // Psalm 21:1: the title
    {English, 27, 21, 2, 14, 21, 1, 1}, // Psalm 21:2-14 = 21:1-13
    {English, 27, 22, 1, 1, 22, 0, 0}, // Psalm 22:1: the title
    {English, 27, 22, 2, 32, 22, 1, 1}, // Psalm 22:2-32 = 22:1-31
    {English, 27, 30, 1, 1, 30, 0, 0}, // Psalm 30:1: the title
    {English, 27, 30, 2, 13, 30, 1, 1}, // Psalm 30:2-13 = 30:1-12
    {English, 27, 31, 1, 1, 31, 0, 0}, // Psalm 31:1: the title
    {English, 27, 31, 2, 25, 31, 1, 1}, // Psalm 31:2-25 = 31:1-24
    {English, 27, 34, 1, 1, 34, 0, 0}, // Psalm 34:1: the title
    {English, 27, 34, 2, 23, 34, 1, 1}, // Psalm 34:2-23 = 34:1-22
    {English, 27, 36, 1, 1, 36, 0, 0}, // Psalm 36:1: the title
    {English, 27, 36, 2, 13, 36, 1, 1}, // Psalm 36:2-13 = 36:1-12
    {English, 27, 38, 1, 1, 38, 0, 0}, // Psalm 38:1: the title
    {English, 27, 38, 2, 23, 38, 1, 1}, // Psalm 38:2-23 = 38:1-22
    {English, 27, 39, 1, 1, 39, 0, 0}, // Psalm 39:1: the title
    {English, 27, 39, 2, 14, 39, 1, 1}, // Psalm 39:2-14 = 39:1-13
    {English, 27, 40, 1, 1, 40, 0, 0}, // Psalm 40:1: the title
    {English, 27, 40, 2, 18, 40, 1, 1}, // Psalm 40:2-18 = 40:1-17
    {English, 27, 41, 1, 1, 41, 0, 0}, // Psalm 41:1: the title
    {English, 27, 41, 2, 14, 41, 1, 1}, // Psalm 41:2-14 = 41:1-13
    {English, 27, 42, 1, 1, 42, 0, 0}, // Psalm 42:1: the title
    {English, 27, 42, 2, 12, 42, 1, 1}, // Psalm 42:2-12 = 42:1-11
    {English, 27, 44, 1, 1, 44, 0, 0}, // Psalm 44:1: the title
    {English, 27, 44, 2, 27, 44, 1, 1}, // Psalm 44:2-27 = 44:1-26
    {English, 27, 45, 1, 1, 45, 0, 0}, // Psalm 45:1: the title
    {English, 27, 45, 2, 18, 45, 1, 1}, // Psalm 45:2-18 = 45:1-17
    {English, 27, 46, 1, 1, 46, 0, 0}, // Psalm 46:1: the title
    {English, 27, 46, 2, 12, 46, 1, 1}, // Psalm 46:2-12 = 46:1-11
    {English, 27, 47, 1, 1, 47, 0, 0}, // Psalm 47:1: the title
    {English, 27, 47, 2, 10, 47, 1, 1}, // Psalm 47:2-10 = 47:1-9
    {English, 27, 48, 1, 1, 48, 0, 0}, // Psalm 48:1: the title
    {English, 27, 48, 2, 15, 48, 1, 1}, // Psalm 48:2-15 = 48:1-14
    {English, 27, 49, 1, 1, 49, 0, 0}, // Psalm 49:1: the title
    {English, 27, 49, 2, 21, 49, 1, 1}, // Psalm 49:2-21 = 49:1-20
    {English, 27, 51, 1, 2, 51, 0, 0}, // Psalm 51:1-2: the title
    {English, 27, 51, 3, 21, 51, 1, 1}, // Psalm 51:3-21 = 51:1-19
    {English, 27, 52, 1, 2, 52, 0, 0}, // Psalm 52:1-2: the title
    {English, 27, 52, 3, 11, 52, 1, 1}, // Psalm 52:3-11 = 52:1-9
    {English, 27, 53, 1, 1, 53, 0, 0}, // Psalm 53:1: the title
    {English, 27, 53, 2, 7, 53, 1, 1}, // Psalm 53:2-7 = 53:1-6
    {English, 27, 54, 1, 2, 54, 0, 0}, // Psalm 54:1-2: the title
    {English, 27, 54, 3, 9, 54, 1, 1}, // Psalm 54:3-9 = 54:1-7
    {English, 27, 55, 1, 1, 55, 0, 0}, // Psalm 55:1: the title
    {English, 27, 55, 2, 24, 55, 1, 1}, // Psalm 55:2-24 = 55:1-23
    {English, 27, 56, 1, 1, 56, 0, 0}, // Psalm 56:1: the title
    {English, 27, 56, 2, 14, 56, 1, 1}, // Psalm 56:2-14 = 56:1-13
    {English, 27, 57, 1, 1, 57, 0, 0}, // Psalm 57:1: the title
    {English, 27, 57, 2, 12, 57, 1, 1}, // Psalm 57:2-12 = 57:1-11
    {English, 27, 58, 1, 1, 58, 0, 0}, // Psalm 58:1: the title
    {English, 27, 58, 2, 12, 58, 1, 1}, // Psalm 58:2-12 = 58:1-11
    {English, 27, 59, 1, 1, 59, 0, 0}, // Psalm 59:1: the title
    {English, 27, 59, 2, 18, 59, 1, 1}, // Psalm 59:2-18 = 59:1-17
    {English, 27, 60, 1, 2, 60, 0, 0}, // Psalm 60:1-2: the title
    {English, 27, 60, 3, 14, 60, 1, 1}, // Psalm 60:3-14 = 60:1-12
    {English, 27, 61, 1, 1, 61, 0, 0}, // Psalm 61:1: the title
    {English, 27, 61, 2, 9, 61, 1, 1}, // Psalm 61:2-9 = 61:1-8
    {English, 27, 62, 1, 1, 62, 0, 0}, // Psalm 62:1: the title
    {English, 27, 62, 2, 13, 62, 1, 1}, // Psalm 62:2-13 = 62:1-12
    {English, 27, 63, 1, 1, 63, 0, 0}, // Psalm 63:1: the title
    {English, 27, 63, 2, 12, 63, 1, 1}, // Psalm 63:2-12 = 63:1-11
    {English, 27, 64, 1, 1, 64, 0, 0}, // Psalm 64:1: the title
    {English, 27, 64, 2, 11, 64, 1, 1}, // Psalm 64:2-11 = 64:1-10
    {English, 27, 65, 1, 1, 65, 0, 0}, // Psalm 65:1: the title
    {English, 27, 65, 2, 14, 65, 1, 1}, // Psalm 65:2-14 = 65:1-13
    {English, 27, 67, 1, 1, 67, 0, 0}, // Psalm 67:1: the title
    {English, 27, 67, 2, 8, 67, 1, 1}, // Psalm 67:2-8 = 67:1-7
    {English, 27, 68, 1, 1, 68, 0, 0}, // Psalm 68:1: the title
    {English, 27, 68, 2, 36, 68, 1, 1}, // Psalm 68:2-36 = 68:1-35
    {English, 27, 69, 1, 1, 69, 0, 0}, // Psalm 69:1: the title
    {English, 27, 69, 2, 37, 69, 1, 1}, // Psalm 69:2-37 = 69:1-36
    {English, 27, 70, 1, 1, 70, 0, 0}, // Psalm 70:1: the title
    {English, 27, 70, 2, 6, 70, 1, 1}, // Psalm 70:2-6 = 70:1-5
    {English, 27, 75, 1, 1, 75, 0, 0}, // Psalm 75:1: the title
    {English, 27, 75, 2, 11, 75, 1, 1}, // Psalm 75:2-11 = 75:1-10
    {English, 27, 76, 1, 1, 76, 0, 0}, // Psalm 76:1: the title
    {English, 27, 76, 2, 13, 76, 1, 1}, // Psalm 76:2-13 = 76:1-12
    {English, 27, 77, 1, 1, 77, 0, 0}, // Psalm 77:1: the title
    {English, 27, 77, 2, 21, 77, 1, 1}, // Psalm 77:2-21 = 77:1-20
    {English, 27, 80, 1, 1, 80, 0, 0}, // Psalm 80:1: the title
    {English, 27, 80, 2, 20, 80, 1, 1}, // Psalm 80:2-20 = 80:1-19
    {English, 27, 81, 1, 1, 81, 0, 0}, // Psalm 81:1: the title
    {English, 27, 81, 2, 17, 81, 1, 1}, // Psalm 81:2-17 = 81:1-16
    {English, 27, 83, 1, 1, 83, 0, 0}, // Psalm 83:1: the title
    {English, 27, 83, 2, 19, 83, 1, 1}, // Psalm 83:2-19 = 83:1-18
    {English, 27, 84, 1, 1, 84, 0, 0}, // Psalm 84:1: the title
    {English, 27, 84, 2, 13, 84, 1, 1}, // Psalm 84:2-13 = 84:1-12
    {English, 27, 85, 1, 1, 85, 0, 0}, // Psalm 85:1: the title
    {English, 27, 85, 2, 14, 85, 1, 1}, // Psalm 85:2-14 = 85:1-13
    {English, 27, 88, 1, 1, 88, 0, 0}, // Psalm 88:1: the title
    {English, 27, 88, 2, 19, 88, 1, 1}, // Psalm 88:2-19 = 88:1-18
    {English, 27, 89, 1, 1, 89, 0, 0}, // Psalm 89:1: the title
    {English, 27, 89, 2, 53, 89, 1, 1}, // Psalm 89:2-53 = 89:1-52
    {English, 27, 92, 1, 1, 92, 0, 0}, // Psalm 92:1: the title
    {English, 27, 92, 2, 16, 92, 1, 1}, // Psalm 92:2-16 = 92:1-15
    {English, 27, 102, 1, 1, 102, 0, 0}, // Psalm 102:1: the title
    {English, 27, 102, 2, 29, 102, 1, 1}, // Psalm 102:2-29 = 102:1-28
    {English, 27, 108, 1, 1, 108, 0, 0}, // Psalm 108:1: the title
    {English, 27, 108, 2, 14, 108, 1, 1}, // Psalm 108:2-14 = 108:1-13
    {English, 27, 140, 1, 1, 140, 0, 0}, // Psalm 140:1: the title
    {English, 27, 140, 2, 14, 140, 1, 1}, // Psalm 140:2-14 = 140:1-13
    {English, 27, 142, 1, 1, 142, 0, 0}, // Psalm 142:1: the title
    {English, 27, 142, 2, 8, 142, 1, 1}, // Psalm 142:2-8 = 142:1-7
    {English, 29, 40, 25, 32, 41, 1, 1}, // Job 40:25-32 = 41:1-8
    {English, 29, 41, 1, 26, 41, 9, 1}, // Job 41:1-26 = 41:9-34
    {English, 30, 7, 1, 1, 6, 13, 1}, // Song of Songs 7:1 = 6:13
    {English, 30, 7, 2, 14, 7, 1, 1}, // Song of Songs 7:2-14 = 7:1-13
    {English, 33, 4, 17, 17, 5, 1, 1}, // Ecclesiastes 4:17 = 5:1
    {English, 33, 5, 1, 19, 5, 2, 1}, // Ecclesiastes 5:1-19 = 5:2-20
    {English, 35, 3, 31, 33, 4, 1, 1}, // Daniel 3:31-33 = 4:1-3
    {English, 35, 4, 1, 34, 4, 4, 1}, // Daniel 4:1-34 = 4:4-37
    {English, 35, 6, 1, 1, 5, 31, 1}, // Daniel 6:1 = 5:31
    {English, 35, 6, 2, 29, 6, 1, 1}, // Daniel 6:2-29 = 6:1-28
    {English, 37, 3, 33, 38, 4, 1, 1}, // Nehemiah 3:33-38 = 4:1-6
    {English, 37, 4, 1, 17, 4, 7, 1}, // Nehemiah 4:1-17 = 4:7-23
    {English, 37, 7, 68, 72, 7, 69, 1}, // Nehemiah 7:68-72 = 7:69-73
    {English, 37, 10, 1, 1, 9, 38, 1}, // Nehemiah 10:1 = 9:38
    {English, 37, 10, 2, 40, 10, 1, 1}, // Nehemiah 10:2-40 = 10:1-39
    {English, 38, 5, 27, 41, 6, 1, 1}, // 1 Chronicles 5:27-41 = 6:1-15
    {English, 38, 6, 1, 66, 6, 16, 1}, // 1 Chronicles 6:1-66 = 6:16-81
    {English, 38, 12, 5, 41, 12, 4, 1}, // 1 Chronicles 12:5-41 = 12:4-40
    {English, 39, 1, 18, 18, 2, 1, 1}, // 2 Chronicles 1:18 = 2:1
    {English, 39, 2, 1, 17, 2, 2, 1}, // 2 Chronicles 2:1-17 = 2:2-18
    {English, 39, 13, 23, 23, 14, 1, 1}, // 2 Chronicles 13:23 = 14:1
    {English, 39, 14, 1, 14, 14, 2, 1}, // 2 Chronicles 14:1-14 = 14:2-15
};

// A verse that the numbering divides across a chapter's end is two verses
// there, the last of one chapter and the first of the next.
static_assert(std::all_of(std::begin(Runs), std::end(Runs), [](const RenumberedRun &run) {
    return !run.endsInNextChapter || (run.span == 2 && run.first == run.last);
}));

constexpr std::u16string_view OsisBooks[PrkBookCount] = {
    u"Gen",  u"Exod", u"Lev",  u"Num",  u"Deut", u"Josh", u"Judg", u"1Sam", u"2Sam",  u"1Kgs",
    u"2Kgs", u"Isa",  u"Jer",  u"Ezek", u"Hos",  u"Joel", u"Amos", u"Obad", u"Jonah", u"Mic",
    u"Nah",  u"Hab",  u"Zeph", u"Hag",  u"Zech", u"Mal",  u"Ps",   u"Prov", u"Job",   u"Song",
    u"Ruth", u"Lam",  u"Eccl", u"Esth", u"Dan",  u"Ezra", u"Neh",  u"1Chr", u"2Chr",
};

bool inList(int book)
{
    return book >= 1 && book <= PrkBookCount;
}

// The chapters of a numbering and the verses of each: the highest verse that
// the tables' verses reach there. Every chapter of a numbering ends in a
// verse that the tables count.
struct ChapterLengths
{
    std::array<std::int16_t, PrkBookCount + 1> chapters{};
    std::array<std::array<std::int16_t, MaxPrkInBook + 1>, PrkBookCount + 1> verses{};

    void reach(std::int16_t book, ChapterVerse verse)
    {
        chapters[std::size_t(book)] = std::max(chapters[std::size_t(book)], verse.chapter);
        std::int16_t &length = verses[std::size_t(book)][std::size_t(verse.chapter)];
        length = std::max(length, verse.verse);
    }
};

ChapterLengths lengthsIn(Numbering numbering)
{
    ChapterLengths lengths;
    const RenumberedRun *run = std::begin(Runs);
    const RenumberedRun *const end = std::end(Runs);
    for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
        for (std::int16_t chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (std::int16_t verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                // The runs are in the order of the verses they hold.
                while (run != end
                       && std::tuple(run->numbering, run->book, run->chapter, run->last)
                           < std::tuple(numbering, book, chapter, verse))
                    ++run;
                if (run == end || run->numbering != numbering || run->book != book || run->chapter != chapter
                    || run->first > verse) {
                    lengths.reach(book, {chapter, verse});
                    continue;
                }
                // The verse's parts run from its first verse there to its
                // last, in one chapter or, for a verse that ends in the next,
                // one in each.
                if (run->span == 0)
                    continue;
                lengths.reach(book, run->firstFor(verse));
                lengths.reach(book, run->lastFor(verse));
            }
        }
    }
    return lengths;
}

const ChapterLengths &lengthsOf(Numbering numbering)
{
    static const std::array<ChapterLengths, 2> other{lengthsIn(Leningrad), lengthsIn(English)};
    return other[numbering == Leningrad ? 0 : 1];
}

} // namespace

std::int16_t chapterCountIn(Numbering numbering, int book)
{
    if (!inList(book))
        return 0;
    if (numbering == Tables)
        return PrkCount(book);
    return lengthsOf(numbering).chapters[std::size_t(book)];
}

std::int16_t versesIn(Numbering numbering, int book, int chapter)
{
    if (numbering == Tables)
        return PskInPrk(book, chapter);
    if (chapter < 1 || chapter > chapterCountIn(numbering, book))
        return 0;
    return lengthsOf(numbering).verses[std::size_t(book)][std::size_t(chapter)];
}

std::span<const RenumberedRun> renumberedRuns()
{
    return Runs;
}

std::u16string_view osisBook(int book)
{
    assert(inList(book));
    return OsisBooks[book - 1];
}

} // namespace Kavmelo
