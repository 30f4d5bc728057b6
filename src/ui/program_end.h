// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Kavmelo {

class MessageBoxes;

// The exit question of both main windows. Yes ends the program at once: the
// event loop stops and every window goes with it; there is nothing to save.
void askToEndProgram(MessageBoxes &messages);

} // namespace Kavmelo
