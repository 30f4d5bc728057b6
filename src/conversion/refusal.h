// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <QString>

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
    qint16 book = 0;
    qint16 unit = 0;
    qint16 count = 0;

    Icon icon() const
    {
        return reason == Reason::UnitBeyondBook || reason == Reason::VerseBeyondUnit ? Icon::None : Icon::Error;
    }

    friend bool operator==(const Refusal &, const Refusal &) = default;
};

// The text of the refusal's message box.
QString refusalText(const Refusal &refusal);

} // namespace Kavmelo
