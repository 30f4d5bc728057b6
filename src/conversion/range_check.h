// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/message_boxes.h"
#include "conversion/program_state.h"

// Whether `unit` and `verse` (both at least 1) exist in `book` of the
// direction of `state`. A refusal is shown as a plain message box that tells
// how many units or verses there are. From chapters, Genesis 32:33 and
// Nehemiah 7:73 of other editions are accepted as the last verse of their
// chapter: `verse` is lowered and the edition flag of `state` set.
bool CheckRange(ProgramState &state, qint16 book, qint16 unit, qint16 &verse, MessageBoxes &messages);

// The texts of the refusals, built from their pieces.
QString UnitMessage(Direction mode, qint16 book);
QString VerseMessage(Direction mode, qint16 book, qint16 unit);
