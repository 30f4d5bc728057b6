// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPalette>

class QWidget;

// Centres `window` on its screen each time it is shown.
void centreWhenShown(QWidget &window);

// Fills the widget's background with the system colour of `role`.
void fillWithSystemColour(QWidget &widget, QPalette::ColorRole role);
