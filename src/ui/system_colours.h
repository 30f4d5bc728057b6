// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

class QWidget;

namespace Kavmelo {

// The WCAG relative luminance of a colour, 0 for black to 1 for white, and
// the contrast ratio of two colours, 1 to 21.
double relativeLuminance(const QColor &colour);
double contrastRatio(const QColor &a, const QColor &b);

// The colour in which a text is drawn on `background`, where the layout draws
// it in black: black where the background is light, `paletteText` (the
// palette's own text colour) where it is dark. Light means that black stands
// out from it more than white does.
QColor blackOrPaletteText(const QColor &background, const QColor &paletteText);

// Fills the widget's background with the system colour of `role` and draws
// its text black or in the palette's text colour, whichever reads on it; both
// follow the palette whenever it changes.
void fillWithSystemColour(QWidget &widget, QPalette::ColorRole role);

// Draws the widget's text black, where the layout does, unless its background
// in the palette is dark; follows the palette whenever it changes.
void drawInBlack(QWidget &widget);

} // namespace Kavmelo
