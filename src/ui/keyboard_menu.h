// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;

namespace Kavmelo {

// A menu opened from the keyboard (the Menu key, Shift+F10) chooses its first
// entry once it has the keyboard and Qt has said where the focus is, as Down
// chooses it, so that a screen reader speaks it: told of the entry before,
// it hears the menu's window appear after it, takes the window for what has
// the focus and stops following the menu.
void chooseFirstEntryWhenShown(QMenu &menu);

} // namespace Kavmelo
