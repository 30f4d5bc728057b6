// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QGroupBox;

namespace Kavmelo {

// Draws a frame of the windows as an etched line around the button face that
// fills it, the face its options are filled with too, and keeps its caption a
// margin away from the frame's ends.
void styleFrame(QGroupBox &frame);

} // namespace Kavmelo
