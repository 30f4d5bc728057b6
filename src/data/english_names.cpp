// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/english_names.h"

#include "data/verse_counts.h"

#include <cassert>
#include <iterator>

namespace Kavmelo {

namespace {

// Two fixed lists give the English name of a book from its number, each list with its own accessor
// and the name at the number less one. The numberings differ, so a number must go to the accessor
// of its own list: 10 is Jeremiah among the seder-books and 1 Kings among the chapter-books.
constexpr std::u16string_view SdrNames[] = {
    u"Genesis",       u"Exodus",       u"Leviticus", u"Numbers",  u"Deuteronomy",   u"Joshua",
    u"Judges",        u"Samuel",       u"Kings",     u"Jeremiah", u"Ezekiel",       u"Isaiah",
    u"The Twelve",    u"Ruth",         u"Psalms",    u"Job",      u"Proverbs",      u"Ecclesiastes",
    u"Song of Songs", u"Lamentations", u"Daniel",    u"Esther",   u"Ezra-Nehemiah", u"Chronicles",
};

constexpr std::u16string_view PrkNames[] = {
    u"Genesis",  u"Exodus",        u"Leviticus",    u"Numbers",      u"Deuteronomy",  u"Joshua",   u"Judges",
    u"1 Samuel", u"2 Samuel",      u"1 Kings",      u"2 Kings",      u"Isaiah",       u"Jeremiah", u"Ezekiel",
    u"Hosea",    u"Joel",          u"Amos",         u"Obadiah",      u"Jonah",        u"Micah",    u"Nahum",
    u"Habakkuk", u"Zephaniah",     u"Haggai",       u"Zechariah",    u"Malachi",      u"Psalms",   u"Proverbs",
    u"Job",      u"Song of Songs", u"Ruth",         u"Lamentations", u"Ecclesiastes", u"Esther",   u"Daniel",
    u"Ezra",     u"Nehemiah",      u"1 Chronicles", u"2 Chronicles",
};

// This checks the lengths only; the order of the names must be kept by hand.
static_assert(std::size(SdrNames) == SdrBookCount && std::size(PrkNames) == PrkBookCount);

} // namespace

std::u16string_view englishSdrBookName(int book)
{
    // A precondition on the caller, checked only where NDEBUG is not defined.
    assert(book >= 1 && book <= SdrBookCount);
    return SdrNames[book - 1];
}

std::u16string_view englishPrkBookName(int book)
{
    assert(book >= 1 && book <= PrkBookCount);
    return PrkNames[book - 1];
}

} // namespace Kavmelo
