// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace Kavmelo {

// Names the application and its desktop entry, installs Qt's Hebrew texts for its standard buttons
// and menus, and chooses the fonts of the windows and the accessible roles that screen readers
// read them by.
void prepareApplication(QApplication &app);

} // namespace Kavmelo
