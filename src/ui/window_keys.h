// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace Kavmelo {

// The keys that both main windows answer wherever the focus is in them:
// Ctrl+Q the exit question and F1 the about box. A window manager may keep
// Alt+F4 to itself for a window without a close box, so Ctrl+Q is the key
// that reaches the program everywhere.
void addWindowKeys(QWidget &window, std::function<void()> exitQuestion, std::function<void()> about);

} // namespace Kavmelo
