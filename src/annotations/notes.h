// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <QString>

// The texts of the message line: the general note, the notes on edition
// differences (Genesis 31/32, Nehemiah 7), on the scrolls without sedarim and
// on Lamentations, and the lead-in of the Psalms location.
inline constexpr int MsgNoteSlots = 15;

// Note `slot`, 1 to 15; empty where a slot holds no text.
const QString &MsgNotes(int slot);

void InitNotes();

// The message line for a converted position: a chapter-book position in the
// seder-to-chapter direction, a seder-book position in the other. Consumes
// the edition flags of `state` that belong to this result.
QString ShowNotes(Direction mode, qint16 book, qint16 unit, qint16 verse, ProgramState &state);
