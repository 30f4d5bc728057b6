// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"
#include "forms/verse_form.h"

namespace Kavmelo {

// The verse window as the book choice window hands it over: the direction
// and the book chosen, then the window activated for them.
inline void openVerseWindow(ProgramState &state, VerseForm &form, Direction mode, qint16 book)
{
    state.ConvMode = mode;
    (mode == Direction::ModeSdrToPrk ? state.SelSdrBook : state.SelPrkBook) = book;
    activate(form, state);
}

} // namespace Kavmelo
