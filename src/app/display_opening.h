// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

namespace Kavmelo {

// Opens the display platform by creating the application. When Qt cannot
// open it, the user reads one line saying that Kavmelo needs a graphical
// display, and the program ends with status 1; Qt's own account (its
// qt.qpa.* lines and the advice to reinstall) is held back. When it opens,
// anything Qt said meanwhile is passed on as usual.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);

} // namespace Kavmelo
