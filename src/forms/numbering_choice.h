// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/bible_references.h"
#include "forms/press_decision.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Kavmelo {

// A numbering by its short name, "tables", "wlc" or "kjv", as the command
// line names it and the kept choice of the window stores it, and the name of
// a numbering.
std::optional<Numbering> numberingNamed(std::u16string_view name);
std::u16string numberingName(Numbering numbering);

// The press of the fields as ReadInput read them, whose chapter and verse,
// from chapters, are typed in `numbering`: the verse of the tables that holds
// the one typed is pressed, its unit and verse in letters where they were
// typed so; or why the numbering has no such verse. From sedarim, and in the
// tables' numbering, the press as it stands.
std::variant<PressDecision, NumberingRefusal> decideNumbered(Numbering numbering, Direction mode, std::int16_t book,
                                                             const std::variant<TypedInput, Refusal> &read);

// The message box of the window for a chapter and verse typed in `numbering`
// that it does not have: the message of a position beyond the book, naming
// the numbering ("בספר במדבר בפרק 25 יש 19 פסוקים במספור כתב יד לנינגרד"), and
// for a verse that the tables do not count the verses of the tables around
// it.
std::u16string numberingRefusalText(Numbering numbering, std::int16_t book, std::int16_t chapter, std::int16_t verse,
                                    const NumberingRefusal &refusal);

// The numbering choice of the book choice window: each entry's caption, in
// the order of its menu.
struct NumberingEntry
{
    Numbering numbering;
    std::u16string caption;
};
inline const std::u16string NumberingMenuCaption = u"מספור";
const std::array<NumberingEntry, 3> &numberingEntries();

} // namespace Kavmelo
