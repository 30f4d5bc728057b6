// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace Kavmelo {

// The windows are drawn in twips, 1440 to the inch. Converting with the
// widget's logical DPI keeps them in proportion on every screen.
int twips(const QWidget &widget, int value);
QSize twipsSize(const QWidget &widget, int width, int height);
QRect twipsRect(const QWidget &widget, int left, int top, int width, int height);

} // namespace Kavmelo
