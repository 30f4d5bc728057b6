// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

// Names the application, installs Qt's Hebrew texts for its standard buttons
// and menus, and chooses the fonts of the windows.
void prepareApplication(QApplication &app);
