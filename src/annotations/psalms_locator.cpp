// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/psalms_locator.h"

#include "annotations/notes.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"

#include <iterator>
#include <string>

namespace Kavmelo {

namespace {

// Finds where a verse of Psalms stands, by one of the five books and by a count of 147 psalms, and
// words the result in Hebrew letters. locatePsalm takes the book from a table of last chapters and
// the renumbered place from placeIn147; psalmPlaceText then joins its result into one phrase.
struct PsalmsBook
{
    std::int16_t lastChapter;
    std::u16string_view ordinal;
};

// The last chapters must ascend, since the first one not below the chapter decides: 42 passes 41
// and stops at 72, the second book.
constexpr PsalmsBook FiveBooks[] = {
    {41, u" ראשון "}, {72, u" שני "}, {89, u" שלישי "}, {106, u" רביעי "}, {150, u" חמישי "},
};

struct Place
{
    int psalm;
    int verse;
};

// The joined chapters continue the verse count of the chapter before them.
Place placeIn147(int c, int v)
{
    if (c <= 9)
        return {c, v};
    // Verse 1 of chapter 10 comes right after the last verse of chapter 9; from chapter 11 on,
    // psalms run one behind.
    if (c == 10)
        return {9, v + PskInPrk(PrkPsalms, 9)};
    if (c <= 114)
        return {c - 1, v};
    // Chapter 114 is already psalm 113 here, so 115 continues that one.
    if (c == 115)
        return {113, v + PskInPrk(PrkPsalms, 114)};
    if (c == 116)
        return {114, v};
    if (c == 117)
        return {114, v + PskInPrk(PrkPsalms, 116)};
    // Three joins now lie behind, so chapter 150 gives psalm 147.
    return {c - 3, v};
}

} // namespace

std::optional<PsalmPlace> locatePsalm(std::int16_t chapter, std::int16_t verse)
{
    // Must precede the scan below, which has no bound of its own and would run past the table for
    // a chapter above 150.
    if (chapter < 1 || chapter > PrkCount(PrkPsalms))
        return std::nullopt;
    std::int16_t fiveBook = 1;
    while (chapter > FiveBooks[fiveBook - 1].lastChapter)
        ++fiveBook;
    const Place place = placeIn147(chapter, verse);
    return PsalmPlace{fiveBook, std::int16_t(place.psalm), std::int16_t(place.verse)};
}

std::u16string_view psalmsBookOrdinal(int fiveBook)
{
    return fiveBook >= 1 && fiveBook <= int(std::size(FiveBooks)) ? FiveBooks[fiveBook - 1].ordinal
                                                                  : std::u16string_view();
}

std::u16string psalmPlaceText(const PsalmPlace &place)
{
    // Joined in one allocation.
    const std::u16string &psalm = HebNumerals(place.psalm).Text, &verse = HebNumerals(place.verse).Text;
    const std::u16string_view ordinal = psalmsBookOrdinal(place.fiveBook);
    std::u16string text;
    text.reserve(MsgNotes(MsgNote::PsalmsPlace).size() + ordinal.size() + PsalmInText.size() + psalm.size()
                 + PsalmVerseInText.size() + verse.size());
    text += MsgNotes(MsgNote::PsalmsPlace);
    text += ordinal;
    text += PsalmInText;
    text += psalm;
    text += PsalmVerseInText;
    text += verse;
    return text;
}

} // namespace Kavmelo
