// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <cstdint>
#include <string>

namespace Kavmelo {

// Why a press of the Do button was refused: which message its one message
// box shows, with the numbers the message tells. Unreadable input has the
// error icon; a position beyond the book has none.
struct Refusal
{
    enum class Reason {
        EmptyUnit,
        EmptyVerse,
        Zero,
        Unreadable,
        // The book has fewer units: `count` of them.
        UnitBeyondBook,
        // Unit `unit` of the book has fewer verses: `count` of them.
        VerseBeyondUnit,
    };
    enum class Icon { None, Error };

    Reason reason = Reason::Unreadable;
    Direction mode = Direction::ModePrkToSdr; // the list of `book`
    std::int16_t book = 0;
    std::int16_t unit = 0;
    std::int16_t count = 0;

    Icon icon() const
    {
        return reason == Reason::UnitBeyondBook || reason == Reason::VerseBeyondUnit ? Icon::None : Icon::Error;
    }

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

// The text of the refusal's message box.
std::u16string refusalText(const Refusal &refusal);

} // namespace Kavmelo
