// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kavmelo {

// Finding verses by their words. What is typed is read as the words of the
// text's consonants: vowels and cantillation typed are left out, a final
// letter equals its plain one, a maqaf stands for a blank, and each word typed
// is a whole word of the text (ויאמר does not find ויאמרו). Words typed one
// after another are a phrase: the same words in that order, in one verse. A
// verse is found by its ketiv (the text as written, the brackets left out)
// and by its qere (each bracket read in place of the unpointed words before
// it). The substitutes that the devout type for the divine names find the
// names: ה׳ after any prefix letters (וה׳ ,לה׳), its geresh typed as any
// mark of data/numeral_marks.h (ה'), and יקוק find יהוה;
// אלוקים and אלקים, in any of their forms, find אלהים.

// Lines of the verse text (data/verse_text.h), first to last.
struct LineRange
{
    int first = 0;
    int last = 0;
};

// The lines of a chapter-book, or of a seder-book (which may hold two
// chapter-books).
LineRange chapterBookLines(int prkBook);
LineRange sederBookLines(int sdrBook);

// More verses than this are too many to list: the answer says how many.
inline constexpr int SearchCap = 500;
// Fewer letters than this typed are too short to search for.
inline constexpr int SearchMinimumLetters = 2;

enum class SearchOutcome { Found, NothingFound, TooShort, TooMany };

// A verse found: its line, and the words of it that the search found, by
// their place among its words (verseWords).
struct VerseFound
{
    int line = 0;
    std::vector<int> words;

    friend bool operator==(const VerseFound &, const VerseFound &) = default;
};

struct SearchAnswer
{
    SearchOutcome outcome = SearchOutcome::NothingFound;
    int count = 0; // the verses that hold the words, also when too many
    std::vector<VerseFound> verses; // in Bible order; none when too many
};

// The verses that hold `typed`, within `lines` where given. The words of the
// text are indexed once, on the first search.
SearchAnswer searchVerses(std::u16string_view typed, std::optional<LineRange> lines = std::nullopt);

// The words of a verse's text, in any of its forms, in order: the ketiv and
// the qere both, each word apart where a maqaf joins it to the next; the
// section marks, paseq and other marks that stand alone are none. Where each
// starts and ends in `text`, in its code units.
struct WordPlace
{
    std::size_t start = 0;
    std::size_t end = 0;

    friend bool operator==(const WordPlace &, const WordPlace &) = default;
};

std::vector<WordPlace> verseWords(std::string_view utf8);
std::vector<WordPlace> verseWords(std::u16string_view text);

} // namespace Kavmelo
