// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

class QPushButton;
class QWidget;

// The Culmus faces that stand in for the fonts the windows were drawn with
// are wider than those: a text that would not fit its drawn box is set a
// little smaller, down to four fifths of its size, rather than cut.
void shrinkFontToFit(QWidget &widget, qreal drawnPointSize, const std::function<bool()> &fits);

// A button whose caption would be clipped.
void fitCaption(QPushButton &button);
