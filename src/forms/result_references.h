// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/versification.h"
#include "forms/press_decision.h"

#include <array>
#include <string>
#include <string_view>

namespace Kavmelo {

// The position that a press of Do found, written whole, to be copied into a
// note, a Bible program or beside an English Bible.
struct ResultReferences
{
    // As the verse window shows it, the book without its padding blanks, the
    // unit and verse in letters or digits as they are shown: "בראשית כז ה";
    // from chapters the seder is named, "בראשית סדר כד ה" (the lament,
    // "קינה", for Lamentations; for Ruth and Song of Songs the verse within
    // the scroll, "רות פסוק 5").
    std::u16string hebrew;
    // The chapter-and-verse side in the Leningrad numbering, as OSIS writes
    // it: "Gen.27.5", "Exod.20.13-Exod.20.16".
    std::u16string osis;
    // The English numbering as English Bibles write it: "Psalms 51:1",
    // "Exodus 20:13–16", "Psalm 3, title".
    std::u16string english;

    friend bool operator==(const ResultReferences &, const ResultReferences &) = default;
};

// A seder-book position as the window shows it, the unit named: the seder,
// the lament of Lamentations, and for the scrolls without sedarim the verse
// within the scroll alone, whose one unit the window does not show:
// "בראשית סדר כד ה", "רות פסוק כג".
std::u16string sederPosition(const Position &result, std::u16string_view unit, std::u16string_view verse);

// The references of the position that `press` found; from sedarim the Hebrew
// one in `numbering`, as the window shows it.
ResultReferences referencesOf(const PressResult &press, Numbering numbering = Numbering::Tables);

// The unit and verse of the result as the window shows them, in letters
// where their field was typed in letters: from sedarim the chapter and verse
// in `numbering` (its first, where the verse of the tables is several there;
// "כותרת" for a psalm's title in English Bibles).
struct ResultPosition
{
    std::u16string unit;
    std::u16string verse;
};
ResultPosition shownPosition(const PressResult &press, Numbering numbering);

// A menu entry of the result labels: its caption, which is also its
// accessible name, and the text it copies.
struct ReferenceCopy
{
    std::u16string caption;
    std::u16string text;

    friend bool operator==(const ReferenceCopy &, const ReferenceCopy &) = default;
};

// The entries that copy the position found: in Hebrew, in OSIS and in the
// English numbering, in the order of the menu.
std::array<ReferenceCopy, 3> referenceCopies(const ResultReferences &references);

// What a screen reader says once an entry has copied `text`: "הועתק:
// Genesis 27:5".
std::u16string copiedNotice(std::u16string_view text);

// The tooltip of the result labels: the same three references, one a line.
std::u16string referencesToolTip(const ResultReferences &references);

} // namespace Kavmelo
