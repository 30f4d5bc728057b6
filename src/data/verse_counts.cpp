// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/verse_counts.h"

#include "data/book_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace Kavmelo {

namespace {

// Seder-books in the order of the Talmud; Samuel, Kings, Ezra with Nehemiah,
// Chronicles and The Twelve are one seder-book each.
constexpr std::initializer_list<std::int16_t> SdrSizes[SdrBookCount] = {
    /*  1 Genesis */
    {34, 43, 29, 40, 38, 14, 25, 44, 32, 38, 24, 21, 16, 27, 33, 38, 18, 34, 44, 41, 26, 18,
     51, 27, 28, 43, 26, 24, 55, 47, 42, 64, 36, 30, 46, 37, 37, 34, 38, 72, 38, 22, 59},
    /*  2 Exodus */
    {47, 39, 38, 36, 37, 48, 29, 38, 23, 36, 47, 24, 25, 32, 43,
     60, 58, 40, 30, 26, 45, 46, 38, 32, 70, 82, 49, 43, 49},
    /*  3 Leviticus */
    {50, 72, 50, 67, 13, 47, 36, 31, 32, 25, 24, 43, 16, 30, 22, 42, 40, 31, 66, 21, 23, 44, 34},
    /*  4 Numbers */
    {54, 34, 67, 43, 42, 53, 42, 49, 51, 7,  29, 43, 35, 41, 50, 37,
     43, 52, 49, 46, 9,  60, 28, 34, 46, 16, 24, 30, 42, 56, 37, 39},
    /*  5 Deuteronomy */
    {47, 29, 29, 47, 42, 33, 35, 29, 31, 42, 31, 35, 34, 18, 59, 39, 33, 12, 23, 23, 45, 77, 30, 23, 17, 52, 41},
    /*  6 Joshua */
    {48, 34, 42, 59, 37, 34, 49, 47, 77, 42, 51, 50, 36, 50},
    /*  7 Judges */
    {42, 47, 55, 40, 28, 39, 51, 49, 47, 44, 47, 45, 37, 47},
    /*  8 Samuel */
    {37, 46, 49, 48, 49, 40, 49, 46, 36, 42, 35, 44, 38, 43, 45, 35, 36,
     36, 37, 53, 46, 40, 54, 56, 47, 43, 47, 37, 43, 36, 45, 37, 66, 65},
    /*  9 Kings */
    {47, 50, 49, 45, 46, 41, 47, 45, 48, 39, 40, 42, 41, 43, 39, 41, 47, 55,
     44, 63, 68, 26, 46, 39, 44, 42, 38, 51, 47, 50, 26, 41, 43, 30, 33},
    /* 10 Jeremiah */
    {59, 53, 32, 51, 57, 65, 51, 49, 39, 32, 55, 41, 42, 28, 41, 34,
     48, 29, 38, 42, 35, 35, 38, 46, 43, 42, 57, 42, 51, 49, 40},
    /* 11 Ezekiel */
    {49, 50, 41, 29, 41, 57, 44, 46, 36, 38, 40, 56, 42, 46, 40,
     50, 34, 45, 47, 43, 45, 41, 45, 52, 43, 34, 46, 46, 47},
    /* 12 Isaiah */
    {81, 36, 64, 50, 44, 44, 55, 46, 43, 46, 52, 61, 53, 42, 49, 57, 61, 39, 38, 46, 41, 50, 47, 52, 53, 41},
    /* 13 The Twelve */
    {74, 68, 50, 51, 51, 48, 42, 52, 49, 45, 59, 48, 56, 52, 38, 46, 37, 38, 47, 43, 56},
    /* 14 Ruth */
    {85},
    /* 15 Psalms */
    {133, 129, 130, 122, 122, 118, 123, 131, 123, 134, 124, 127, 120, 138, 153, 167, 162, 145, 126},
    /* 16 Job */
    {108, 149, 142, 150, 127, 137, 145, 112},
    /* 17 Proverbs */
    {134, 114, 127, 135, 125, 90, 86, 104},
    /* 18 Ecclesiastes */
    {56, 58, 52, 56},
    /* 19 Song of Songs */
    {117},
    /* 20 Lamentations */
    {22, 22, 66, 22, 22},
    /* 21 Daniel */
    {55, 44, 49, 29, 77, 44, 59},
    /* 22 Esther */
    {26, 26, 49, 29, 37},
    /* 23 Ezra */
    {93, 59, 67, 71, 58, 51, 86, 46, 102, 52},
    /* 24 Chronicles */
    {142, 108, 112, 67, 79, 96, 64, 63, 99, 71, 62, 67, 53, 53, 61, 56, 55, 58, 49, 67, 68, 62, 71, 37, 45},
};

// Chapter-books in the order of printed editions. Genesis 31 has 55 verses
// and 32 has 32, Nehemiah 7 has 72: editions that count 54 and 33, or 73,
// are met by the range check and the notes, not here.
constexpr std::initializer_list<std::int16_t> PrkSizes[PrkBookCount] = {
    /*  1 Genesis */
    {31, 25, 24, 26, 32, 22, 24, 22, 29, 32, 32, 20, 18, 24, 21, 16, 27, 33, 38, 18, 34, 24, 20, 67, 34,
     35, 46, 22, 35, 43, 55, 32, 20, 31, 29, 43, 36, 30, 23, 23, 57, 38, 34, 34, 28, 34, 31, 22, 33, 26},
    /*  2 Exodus */
    {22, 25, 22, 31, 23, 30, 29, 28, 35, 29, 10, 51, 22, 31, 27, 36, 16, 27, 25, 23,
     37, 30, 33, 18, 40, 37, 21, 43, 46, 38, 18, 35, 23, 35, 35, 38, 29, 31, 43, 38},
    /*  3 Leviticus */
    {17, 16, 17, 35, 26, 23, 38, 36, 24, 20, 47, 8, 59, 57, 33, 34, 16, 30, 37, 27, 24, 33, 44, 23, 55, 46, 34},
    /*  4 Numbers */
    {54, 34, 51, 49, 31, 27, 89, 26, 23, 36, 35, 16, 33, 45, 41, 35, 28, 32,
     22, 29, 35, 41, 30, 25, 18, 65, 23, 31, 39, 17, 54, 42, 56, 29, 34, 13},
    /*  5 Deuteronomy */
    {46, 37, 29, 49, 30, 25, 26, 20, 29, 22, 32, 31, 19, 29, 23, 22, 20,
     22, 21, 20, 23, 29, 26, 22, 19, 19, 26, 69, 28, 20, 30, 52, 29, 12},
    /*  6 Joshua */
    {18, 24, 17, 24, 15, 27, 26, 35, 27, 43, 23, 24, 33, 15, 63, 10, 18, 28, 51, 9, 43, 34, 16, 33},
    /*  7 Judges */
    {36, 23, 31, 24, 31, 40, 25, 35, 57, 18, 40, 15, 25, 20, 20, 31, 13, 31, 30, 48, 25},
    /*  8 1 Samuel */
    {28, 36, 21, 22, 12, 21, 17, 22, 27, 27, 15, 25, 23, 52, 35, 23,
     58, 30, 24, 42, 16, 23, 29, 22, 44, 25, 12, 25, 11, 31, 13},
    /*  9 2 Samuel */
    {27, 32, 39, 12, 25, 23, 29, 18, 13, 19, 27, 31, 39, 33, 37, 23, 29, 32, 44, 26, 22, 51, 39, 25},
    /* 10 1 Kings */
    {53, 46, 28, 20, 32, 38, 51, 66, 28, 29, 43, 33, 34, 31, 34, 34, 24, 46, 21, 43, 29, 54},
    /* 11 2 Kings */
    {18, 25, 27, 44, 27, 33, 20, 29, 37, 36, 20, 22, 25, 29, 38, 20, 41, 37, 37, 21, 26, 20, 37, 20, 30},
    /* 12 Isaiah */
    {31, 22, 26, 6,  30, 13, 25, 23, 20, 34, 16, 6,  22, 32, 9,  14, 14, 7,  25, 6,  17, 25,
     18, 23, 12, 21, 13, 29, 24, 33, 9,  20, 24, 17, 10, 22, 38, 22, 8,  31, 29, 25, 28, 28,
     25, 13, 15, 22, 26, 11, 23, 15, 12, 17, 13, 12, 21, 14, 21, 22, 11, 12, 19, 11, 25, 24},
    /* 13 Jeremiah */
    {19, 37, 25, 31, 31, 30, 34, 23, 25, 25, 23, 17, 27, 22, 21, 21, 27, 23, 15, 18, 14, 30, 40, 10, 38, 24,
     22, 17, 32, 25, 39, 44, 26, 22, 19, 32, 21, 28, 18, 16, 18, 22, 13, 30, 5,  28, 7,  47, 39, 46, 64, 34},
    /* 14 Ezekiel */
    {28, 10, 27, 17, 17, 14, 27, 18, 11, 22, 25, 28, 23, 23, 8,  63, 24, 32, 14, 44, 37, 31, 49, 27,
     17, 21, 36, 26, 21, 26, 18, 32, 33, 31, 15, 38, 28, 23, 29, 49, 26, 20, 27, 31, 25, 24, 23, 35},
    /* 15 Hosea */
    {9, 25, 5, 19, 15, 11, 16, 14, 17, 15, 11, 15, 15, 10},
    /* 16 Joel */
    {20, 27, 5, 21},
    /* 17 Amos */
    {15, 16, 15, 13, 27, 14, 17, 14, 15},
    /* 18 Obadiah */
    {21},
    /* 19 Jonah */
    {16, 11, 10, 11},
    /* 20 Micah */
    {16, 13, 12, 14, 14, 16, 20},
    /* 21 Nahum */
    {14, 14, 19},
    /* 22 Habakkuk */
    {17, 20, 19},
    /* 23 Zephaniah */
    {18, 15, 20},
    /* 24 Haggai */
    {15, 23},
    /* 25 Zechariah */
    {17, 17, 10, 14, 11, 15, 14, 23, 17, 12, 17, 14, 9, 21},
    /* 26 Malachi */
    {14, 17, 24},
    /* 27 Psalms */
    {6,  12, 9,  9,  13, 11, 18, 10, 21, 18, 7,  9,  6,  7,  5,  11, 15, 51, 15,  10, 14, 32, 6,  10, 22,
     12, 14, 9,  11, 13, 25, 11, 22, 23, 28, 13, 40, 23, 14, 18, 14, 12, 5,  27,  18, 12, 10, 15, 21, 23,
     21, 11, 7,  9,  24, 14, 12, 12, 18, 14, 9,  13, 12, 11, 14, 20, 8,  36, 37,  6,  24, 20, 28, 23, 11,
     13, 21, 72, 13, 20, 17, 8,  19, 13, 14, 17, 7,  19, 53, 17, 16, 16, 5,  23,  11, 13, 12, 9,  9,  5,
     8,  29, 22, 35, 45, 48, 43, 14, 31, 7,  10, 10, 9,  8,  18, 19, 2,  29, 176, 7,  8,  9,  4,  8,  5,
     6,  5,  6,  8,  8,  3,  18, 3,  3,  21, 26, 9,  8,  24, 14, 10, 8,  12, 15,  21, 10, 20, 14, 9,  6},
    /* 28 Proverbs */
    {33, 22, 35, 27, 23, 35, 27, 36, 18, 32, 31, 28, 25, 35, 33, 33,
     28, 24, 29, 30, 31, 29, 35, 34, 28, 28, 27, 28, 27, 33, 31},
    /* 29 Job */
    {22, 13, 26, 21, 27, 30, 21, 22, 35, 22, 20, 25, 28, 22, 35, 22, 16, 21, 29, 29, 34,
     30, 17, 25, 6,  14, 23, 28, 25, 31, 40, 22, 33, 37, 16, 33, 24, 41, 30, 32, 26, 17},
    /* 30 Song of Songs */
    {17, 17, 11, 16, 16, 12, 14, 14},
    /* 31 Ruth */
    {22, 23, 18, 22},
    /* 32 Lamentations */
    {22, 22, 66, 22, 22},
    /* 33 Ecclesiastes */
    {18, 26, 22, 17, 19, 12, 29, 17, 18, 20, 10, 14},
    /* 34 Esther */
    {22, 23, 15, 17, 14, 14, 10, 17, 32, 3},
    /* 35 Daniel */
    {21, 49, 33, 34, 30, 29, 28, 27, 27, 21, 45, 13},
    /* 36 Ezra */
    {11, 70, 13, 24, 17, 22, 28, 36, 15, 44},
    /* 37 Nehemiah */
    {11, 20, 38, 17, 19, 19, 72, 18, 37, 40, 36, 47, 31},
    /* 38 1 Chronicles */
    {54, 55, 24, 43, 41, 66, 40, 40, 44, 14, 47, 41, 14, 17, 29, 43, 27, 17, 19, 8, 30, 19, 32, 31, 31, 32, 34, 21, 30},
    /* 39 2 Chronicles */
    {18, 17, 17, 22, 14, 42, 22, 18, 31, 19, 23, 16, 23, 14, 19, 14, 19, 34,
     11, 37, 20, 12, 21, 27, 28, 23, 9,  27, 36, 27, 21, 33, 25, 33, 27, 23},
};

// The verses of each unit of a division, the running totals before each unit
// (up to one past the largest unit, the book's total) and the number of
// units of each book, indexed from 1.
template<int Books, int Units> struct Division
{
    // Row and column 0 stay empty, so that books and units index from 1.
    static constexpr auto Rows = std::size_t(Books) + 1;
    static constexpr auto Columns = std::size_t(Units) + 1;

    // A list shorter than the largest book leaves zeros behind its last entry, so a unit the book
    // doesn't have reads as 0 verses without a check of its own.
    std::int16_t size[Rows][Columns] = {};
    // One column wider than `size`: entry u + 1 is the total through unit u, so the largest unit
    // needs a column after it. Columns 0 and 1 both stay 0, since nothing comes before unit 1.
    std::int16_t before[Rows][Columns + 1] = {};
    std::int16_t units[Rows] = {};

    // Takes exactly one list for each book, by the array bound. The two tables built from it are
    // constexpr, so a list longer than `Units` would write outside its row and stop the build.
    constexpr explicit Division(const std::initializer_list<std::int16_t> (&sizes)[Rows - 1])
    {
        for (int b = 1; b <= Books; ++b) {
            int u = 0;
            // The lists count from 0 and the table from 1, hence `b - 1` on one side and `++u`
            // before the write on the other. After the loop u is the number of units read.
            for (std::int16_t verses : sizes[b - 1])
                size[b][++u] = verses;
            units[b] = std::int16_t(u);
            // Runs to `Units`, not to the book's own last unit, so the book's total is carried on
            // to the end of the row. Genesis, with sedarim of 34, 43 and 29 verses, gets 0, 34,
            // 77, 106 from entry 1 on; Ruth, with one seder of 85, has 85 in each entry from 2 to
            // 44. Code that wants a total can thus read the last column without knowing the unit
            // count.
            for (u = 1; u <= Units; ++u)
                before[b][u + 1] = std::int16_t(before[b][u] + size[b][u]);
        }
    }

    constexpr std::int16_t verses(int book, int unit) const
    {
        // The bounds are those of the table, not of the book: seder 2 of Ruth passes this test and
        // gets its 0 from the empty entry.
        if (book < 1 || book > Books || unit < 1 || unit > Units)
            return 0;
        return size[book][unit];
    }

    // Differs from `verses` past the end: a unit that is too large gives the book's total, not 0.
    // Passing one past the largest unit is how the code below asks for the total of a book.
    constexpr std::int16_t versesBefore(int book, int unit) const
    {
        if (book < 1 || book > Books || unit < 1)
            return 0;
        // Units beyond the last column are brought back to it, where the total stands: for Genesis
        // in sedarim, unit 44 and unit 1000 both give 1533.
        return before[book][unit > Units + 1 ? Units + 1 : unit];
    }

    constexpr std::int16_t unitCount(int book) const { return book >= 1 && book <= Books ? units[book] : 0; }

    // The row has `Units + 2` entries, numbered 0 to `Units + 1`. It climbs from entry 1 to one
    // past the book's last unit and stays level from there, so it is in ascending order
    // throughout, but the total may be repeated at its end.
    constexpr const std::int16_t *row(int book) const { return book >= 1 && book <= Books ? before[book] : nullptr; }
};

constexpr Division<SdrBookCount, MaxSdrInBook> Sedarim(SdrSizes);
constexpr Division<PrkBookCount, MaxPrkInBook> Chapters(PrkSizes);

// The unit that holds each verse of each book of a division, the verses of
// the books one after another: found by index, not searched.
template<int Books, int Units, int Verses> struct UnitsOfVerses
{
    // Index 0 is unused, and the entry past the last book closes it, so the length of a book is
    // the difference of two neighbours, for the last book too. The final entry is the verse count
    // of the whole division and has to fit in 16 bits.
    std::int16_t first[std::size_t(Books) + 2] = {}; // where each book's verses start
    // Unit numbers must stay at or below 255 to fit a byte; the largest here is 150.
    std::uint8_t unit[std::size_t(Verses)] = {};

    // `Verses` must be the total of the same `division`: a smaller number would make the loops
    // write past the array, a larger one would leave unused zeros at its end.
    constexpr explicit UnitsOfVerses(const Division<Books, Units> &division)
    {
        for (int b = 1; b <= Books; ++b) {
            // Has to come before the next book is filled, because that book's position is read
            // from this entry. Genesis holds 1533 verses, so Exodus starts at 1533.
            first[b + 1] = std::int16_t(first[b] + division.before[b][Units + 1]);
            for (int u = 1; u <= division.units[b]; ++u) {
                // Here v counts from 0 within the book. Seder 2 of Genesis fills v from 34 to 76,
                // which are the verses 35 to 77 as a reader counts them.
                for (int v = division.before[b][u]; v < division.before[b][u + 1]; ++v)
                    unit[first[b] + v] = std::uint8_t(u);
            }
        }
    }

    // Verse 48 of Exodus, for instance, is read at 1533 + 48 - 1 = 1580, which was filled with 2,
    // as the first seder ends with verse 47.
    constexpr std::int16_t holding(int book, int verse) const
    {
        // The book is tested first, since the verse test reads `first` at `book` and `book + 1`.
        // Without the verse test, a verse past the end would read a unit of the next book.
        if (book < 1 || book > Books || verse < 1 || verse > first[book + 1] - first[book])
            return 0;
        return unit[first[book] + verse - 1];
    }
};

// The verses of the whole Bible, as `division` counts them.
template<int Books, int Units> constexpr int bibleVerses(const Division<Books, Units> &division)
{
    // Summed from the last column of each row, where the book's total stands whatever its number
    // of units. The result is a constant, so it can serve as the array size of `UnitsOfVerses`.
    int verses = 0;
    for (int b = 1; b <= Books; ++b)
        verses += division.before[b][Units + 1];
    return verses;
}

constexpr UnitsOfVerses<SdrBookCount, MaxSdrInBook, bibleVerses(Sedarim)> SedarimOfVerses(Sedarim);
constexpr UnitsOfVerses<PrkBookCount, MaxPrkInBook, bibleVerses(Chapters)> ChaptersOfVerses(Chapters);

// Tests both sides of the book's end: its last verse lies in its last unit, and the verse after it
// gives 0 instead of running into Exodus.
static_assert(SedarimOfVerses.holding(1, 1533) == 43 && SedarimOfVerses.holding(1, 1534) == 0);
static_assert(ChaptersOfVerses.holding(27, 2527) == 150 && ChaptersOfVerses.holding(27, 2528) == 0);

// Every unit has verses, and a seder-book has exactly the verses of its
// chapter-books: the conversion relies on both.
template<int Books, int Units> constexpr bool everyUnitHasVerses(const Division<Books, Units> &division)
{
    for (int b = 1; b <= Books; ++b) {
        // Stops at the book's own unit count, because the entries after it are 0 on purpose.
        for (int u = 1; u <= division.unitCount(b); ++u) {
            if (division.verses(b, u) < 1)
                return false;
        }
    }
    return true;
}

// Compares two independently typed tables, so a wrong number in one of them breaks the build
// unless another error in the same seder-book cancels it. The sedarim of Samuel add up to 1506, as
// do the 811 verses of 1 Samuel and the 695 of 2 Samuel.
constexpr bool sdrBooksHoldTheirPrkBooks()
{
    for (int s = 1; s <= SdrBookCount; ++s) {
        int verses = 0;
        // `first` and `last` are chapter-book numbers, both included in the sum; a seder-book that
        // is a single chapter-book has them equal.
        for (int c = PrkBooksOfSdrBook[s].first; c <= PrkBooksOfSdrBook[s].last; ++c)
            verses += Chapters.versesBefore(c, MaxPrkInBook + 1);
        if (verses != Sedarim.versesBefore(s, MaxSdrInBook + 1))
            return false;
    }
    return true;
}

static_assert(everyUnitHasVerses(Sedarim) && everyUnitHasVerses(Chapters));
static_assert(sdrBooksHoldTheirPrkBooks());
// Ties the two maxima in the header to the books that reach them. A maximum that is too small
// already fails while the tables are built; this also catches one that is too large.
static_assert(Sedarim.unitCount(1) == MaxSdrInBook && Chapters.unitCount(27) == MaxPrkInBook);

} // namespace

// `book` is a seder-book number here, and a chapter-book number in the functions named for Prk.
// The two orders differ: Ruth is 14 in the first and 31 in the second, so a number of the wrong
// kind gives another book's figures, not 0.
std::int16_t PskInSdr(int book, int unit)
{
    return Sedarim.verses(book, unit);
}

std::int16_t PskInPrk(int book, int unit)
{
    return Chapters.verses(book, unit);
}

// Subtracting this from a verse's absolute number gives its place in the unit: verse 80 of Genesis
// is in seder 3, before which there are 77 verses, so it is the third verse there.
std::int16_t PskBeforeSdr(int book, int unit)
{
    return Sedarim.versesBefore(book, unit);
}

std::int16_t PskBeforePrk(int book, int unit)
{
    return Chapters.versesBefore(book, unit);
}

// Points into the constant table itself, so the row lasts as long as the program and must not be
// freed. It has 45 entries; test for null before reading when the book number may be out of range.
const std::int16_t *PskBeforeSdrRow(int book)
{
    return Sedarim.row(book);
}

// This row has 152 entries, since Psalms sets the width for all the books.
const std::int16_t *PskBeforePrkRow(int book)
{
    return Chapters.row(book);
}

std::int16_t SdrHoldingPsk(int book, int absoluteVerse)
{
    return SedarimOfVerses.holding(book, absoluteVerse);
}

// Goes the opposite way to `PskBeforePrk`: Genesis 1 has 31 verses, so absolute verse 31 gives
// chapter 1 and verse 32 gives chapter 2.
std::int16_t PrkHoldingPsk(int book, int absoluteVerse)
{
    return ChaptersOfVerses.holding(book, absoluteVerse);
}

std::int16_t SdrCount(int book)
{
    return Sedarim.unitCount(book);
}

std::int16_t PrkCount(int book)
{
    return Chapters.unitCount(book);
}

std::int16_t PskInPrkBook(int book)
{
    // One past the largest chapter number reads the carried total, so a short book needs no
    // special case: Ruth gives 22 + 23 + 18 + 22 = 85. A book outside the list gives 0.
    return Chapters.versesBefore(book, MaxPrkInBook + 1);
}

} // namespace Kavmelo
