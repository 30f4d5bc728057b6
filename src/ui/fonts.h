// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The fonts of the windows, by the names their layouts give; on Debian the
// Hebrew faces come from culmus.
QFont frankRuehl(bool bold);
QFont msSansSerif(qreal points, bool bold);
QFont narkisim();

// Maps the font names that the system lacks to their nearest installed faces
// and makes "MS Sans Serif" 8.25 the program's default font.
void useProgramFonts();
