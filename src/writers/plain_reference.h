// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/input_reading.h"
#include "conversion/program_state.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kavmelo {

// A reference of the commonest forms, read from its UTF-8 bytes where it
// lies: a book's spelling exactly as `kavmelo-cli books` lists it, for a
// seder position with its word ("בראשית סדר", "רות פסוק"), then the unit and
// the verse (for Ruth and Song of Songs the verse alone), each of ASCII
// digits or a Hebrew-letter numeral, after one blank, full stop or colon:
// "Gen.27.5", "Gen 27:5", "בראשית סדר 24 5". readReference and the press
// read such a line alike; any other line is none, and goes to them.
struct PlainReference
{
    Direction mode;
    std::int16_t book;
    TypedInput typed;
};

std::optional<PlainReference> readPlainReference(std::string_view line);

} // namespace Kavmelo
