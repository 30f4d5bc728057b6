// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kavmelo {

// The weekly portions of the Torah: 54 parashot, each read in seven aliyot
// and a maftir, with a haftarah from the Prophets; seven pairs of them are
// read together in some years. Verses are chapter-book, chapter and verse in
// the tables' numbering.

struct VerseSpan
{
    std::int8_t book = 0; // 0: none
    std::int16_t firstChapter = 0;
    std::int16_t firstVerse = 0;
    std::int16_t lastChapter = 0;
    std::int16_t lastVerse = 0;

    bool empty() const { return book == 0; }
    friend bool operator==(const VerseSpan &, const VerseSpan &) = default;
};

// A haftarah in up to four parts, the parts after its last empty.
using Haftarah = std::array<VerseSpan, 4>;

// An aliyah that some sources end otherwise.
struct AliyahNote
{
    int aliyah = 0; // 0: none
    VerseSpan span;
};

struct Parasha
{
    int number; // 1-54, and 55-61 for the pairs read together
    std::u16string_view name; // in English
    std::u16string_view nameHe; // in Hebrew, as shown
    std::array<std::u16string_view, 2> otherNamesHe; // other spellings met
    std::array<int, 2> halves; // of a pair read together, else 0
    std::array<VerseSpan, 7> aliyot;
    VerseSpan maftir; // empty for Vezot Haberakhah
    std::array<VerseSpan, 3> weekday; // read on Monday, Thursday and Shabbat afternoon; empty for a pair
    // Ashkenazi; the Sephardi and Chabad where they read otherwise, else empty.
    std::array<Haftarah, 3> haftarot;
    std::array<AliyahNote, 2> notes;

    bool combined() const { return halves[0] != 0; }
};

inline constexpr int ParashaCount = 54, CombinedParashotEnd = 61;

// Every parasha, numbered from 1 to 61 in its order.
std::span<const Parasha> parashot();
// Parasha `number`, 1 to 61; null outside.
const Parasha *parashaNumbered(int number);
// The parasha written `name`, in English or Hebrew, in any of the spellings
// met, blanks, hyphens and maqaf alike and English in any case; null if none.
const Parasha *parashaNamed(std::u16string_view name);

struct TorahPortion
{
    const Parasha *parasha;
    int aliyah; // 1-7
};
// The parasha of the 54 and the aliyah that hold a verse; nothing outside the
// Torah.
std::optional<TorahPortion> torahPortionOf(int book, int chapter, int verse);

// What is wrong with the table: every verse of the Torah lies in one aliyah
// of one of the 54 parashot, in order, and each pair is its two halves.
// Empty when it holds.
std::vector<std::string> parashotFaults(std::span<const Parasha> table);

// The Sephardi haftarah of `haftarot`, the Ashkenazi first: the Ashkenazi
// where the Sephardim read no other.
template<std::size_t N> const Haftarah &sephardiHaftarah(const std::array<Haftarah, N> &haftarot)
{
    return haftarot[1][0].empty() ? haftarot[0] : haftarot[1];
}

// The reading of a Shabbat that is a festival, Rosh Chodesh, Chanukah or
// another day with a reading of its own, named as Hebcal names it ("Shabbat
// Rosh Chodesh", "Pesach VII (on Shabbat)").
struct SpecialReading
{
    std::u16string_view key;
    // The day's own aliyot, an eighth on Simchat Torah; empty where the
    // parasha's stand. An aliyah 7 given alone is read after the parasha's 6
    // and 7, read as one sixth.
    std::array<VerseSpan, 8> aliyot;
    // The maftir; for Sukkot's Shabbat of Chol haMoed, that of each of its
    // days 1-5. Empty where the parasha's stands.
    std::array<VerseSpan, 5> maftir;
    // Ashkenazi, and the Sephardi where it differs; empty where the
    // parasha's stands.
    std::array<Haftarah, 2> haftarot;
};

// The reading named `key`; null if there is none.
const SpecialReading *specialReading(std::u16string_view key);

// The Hebrew ordinal of an aliyah, 1-7 ("חמישית"), and the maftir's name.
std::u16string_view aliyahOrdinalHe(int aliyah);

} // namespace Kavmelo
