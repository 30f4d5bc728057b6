// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

class QMainWindow;
class QMenu;

namespace Kavmelo {

class KeptChoices;

// The menu "מספור" of the book choice window's menu bar: the numbering of
// the chapters and verses typed and shown, one of three checkable entries.
// It starts at the choice kept from an earlier run, else the tables'; a
// choice is put into `state` and kept in `choices` for the next run.
QMenu *addNumberingMenu(QMainWindow &window, ProgramState &state, KeptChoices &choices);

} // namespace Kavmelo
