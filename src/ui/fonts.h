// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

namespace Kavmelo {

// The fonts of the windows. Their layouts name "FrankRuehl", "Narkisim" and
// "MS Sans Serif"; on Debian the Hebrew faces come from culmus, and each font
// is asked for by the Culmus family that stands in for it, which spares
// fontconfig a search through the substitutions.
QFont frankRuehl(bool bold);
QFont msSansSerif(qreal points, bool bold);
QFont narkisim();
// The text of a verse: Ezra SIL (Debian's fonts-sil-ezra) at 14 points, which
// sets every vowel and cantillation mark in its place, where the Culmus faces
// leave the cantillation marks unplaced.
QFont ezraSil();

// The face that stands in for "MS Sans Serif": of the sans-serif Culmus
// faces, the one in which every caption, option and label of the windows fits
// its drawn box at the drawn size, and whose widths come closest to the drawn
// widths of the captions that size themselves.
inline const QString SansSerifFace = QStringLiteral("Simple CLM");

// Maps the font names of the layouts to their Culmus faces, for any font
// still asked for by name, and makes "MS Sans Serif" 8.25 the application's
// default font.
void useProgramFonts();

// Gives a window "MS Sans Serif" 8.25 as its default font, every property
// set, so that a font that the platform sets for the whole application later
// (a desktop's settings do so after start-up) leaves the fixed layout alone.
void useWindowFont(QWidget &window);

} // namespace Kavmelo
