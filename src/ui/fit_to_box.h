// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;

namespace Kavmelo {

// A caption wider than its button, in every sans-serif Culmus face at the
// drawn size, is broken onto two lines at the blank nearest its middle,
// which the buttons' height holds; the button is still named by the whole
// caption.
void fitCaption(QPushButton &button);

} // namespace Kavmelo
