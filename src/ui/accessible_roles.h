// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Kavmelo {

// Gives the windows and the notice the accessible roles that screen readers
// read them by: the verse window a main window's, like the book choice
// window, the notice a notification's; the options of a frame named by
// their own captions, with their places as descriptions; the entries of
// every menu and of the menu bar with their descriptions; and lets only the
// control that has the keyboard report the focus. Before the first window is
// shown.
void installAccessibleRoles();

} // namespace Kavmelo
