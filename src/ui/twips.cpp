// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/twips.h"

#include <QWidget>

namespace Kavmelo {

// Turns layout lengths into whole pixels with the widget's horizontal logical DPI, for heights as
// well as widths, so that shapes keep their proportions.
int twips(const QWidget &widget, int value)
{
    // At 96 DPI, 1440 gives 96, and 100 gives 6.67, rounded to 7.
    return qRound(value * widget.logicalDpiX() / 1440.0);
}

QSize twipsSize(const QWidget &widget, int width, int height)
{
    return {twips(widget, width), twips(widget, height)};
}

QRect twipsRect(const QWidget &widget, int left, int top, int width, int height)
{
    return {QPoint(twips(widget, left), twips(widget, top)), twipsSize(widget, width, height)};
}

} // namespace Kavmelo
