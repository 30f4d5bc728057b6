// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Centres `window` on its screen each time it is shown.
void centreWhenShown(QWidget &window);
