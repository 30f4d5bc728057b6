// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kavmelo {

// One position of a reference: its unit and its verse as the two fields of
// the verse window would hold them, in ASCII digits or in Hebrew letters
// without geresh or gershayim, so that a press of Do reads and refuses them
// as the window does.
struct ReferencePosition
{
    std::u16string unit;
    std::u16string verse;

    friend bool operator==(const ReferencePosition &, const ReferencePosition &) = default;
};

// A reference as people write it, read: the direction follows from it (a
// seder position converts to chapters, a chapter position to sedarim), the
// book is of the list of that direction, and a range has its last position.
struct Reference
{
    Direction mode = Direction::ModePrkToSdr;
    std::int16_t book = 0;
    ReferencePosition first;
    std::optional<ReferencePosition> last;
    // A psalm's title, which English Bibles leave unnumbered: `first.unit`
    // is the psalm, `first.verse` empty.
    bool psalmTitle = false;
    // A whole chapter, seder or lament ("Ps 23", "תהלים פרק כג"): `first`
    // is its first verse, written as its unit is, and `last` empty; the
    // last verse is the unit's last in the numbering it is read in.
    bool wholeUnit = false;

    friend bool operator==(const Reference &, const Reference &) = default;
};

// Why a text is no reference, naming the part that could not be read:
// "no book named 'Gnn'", "no verse after 'Gen 27:'".
struct ReferenceError
{
    std::u16string what;

    friend bool operator==(const ReferenceError &, const ReferenceError &) = default;
};

// Reads a reference: a book by any spelling that findBook takes (the
// longest that the text begins with), a comma or a colon after it allowed,
// then
// - a chapter and verse: "27:5", "27.5", "27 5", "כז ה", "כ״ז, ה׳", as OSIS
//   writes it "Gen.27.5", and with the words of Hebrew books before them,
//   "פרק כז פסוק ה", "פ׳ כז פס׳ ה"; for Obadiah, of one chapter, the verse
//   alone;
// - a whole chapter, the chapter alone ("Ps 23", "תהלים פרק כג"), and a
//   whole seder or lament alike;
// - a seder and verse after the word "סדר" or "seder" (for Lamentations the
//   lament after "קינה" or "lament"), and for Ruth and Song of Songs, which
//   have no sedarim, the verse of the scroll after "פסוק" or "verse"; a
//   chapter-book that is a seder-book whole (Genesis, Psalms) names it too;
// - a psalm and the word "title" ("Psalm 3, title", "Ps 3 title");
// - a range: a hyphen or en dash after the first position, then the last
//   verse of its unit, another unit and verse, or for OSIS the same book
//   once more ("Exod.20.13-Exod.20.16").
// Numbers are ASCII digits or Hebrew letters, with or without the geresh and
// gershayim of a written reference (data/numeral_marks.h); the letters go on to
// the press without them. A book given by its number is no reference.
// Invisible format characters at the reference's edges and between its
// parts are ignored (withoutFormatMarksBetweenParts).
std::variant<Reference, ReferenceError> readReference(std::u16string_view text);

// Reads a list of references of one book, each as readReference reads it
// after the first without the book again: after a semicolon a unit and
// verse or a whole unit ("Gen 1:1; 2:4", "Gen 1:1; 3"), after a comma a
// verse of the same unit ("Gen 1:1, 3") or another unit and verse. A comma
// after a unit with no verse yet stands between the unit and its verse
// ("Gen 27, 5" is 27:5). Each part may be a range.
std::variant<std::vector<Reference>, ReferenceError> readReferences(std::u16string_view text);

} // namespace Kavmelo
