// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"
#include "conversion/refusal.h"

#include <cstdint>
#include <variant>

namespace Kavmelo {

// A position that exists in the book: the verse to convert, and whether it is
// one of the two verses that only other editions have, lowered to the last
// verse of its chapter.
struct InRange
{
    std::int16_t verse = 0;
    bool gen32Shifted = false;
    bool neh7Has73 = false;
};

// Whether `unit` and `verse` (both at least 1) exist in `book` of the list of
// `mode`. A refusal, without icon, tells how many units or verses there are.
// From chapters, Genesis 32:33 and Nehemiah 7:73 of other editions are
// accepted as the last verse of their chapter.
std::variant<InRange, Refusal> CheckRange(Direction mode, std::int16_t book, std::int16_t unit, std::int16_t verse);

} // namespace Kavmelo
