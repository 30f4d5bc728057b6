// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;

namespace Kavmelo {

// Tab reaches a frame of options at its chosen option, and the arrows move
// the choice inside the frame. Qt gives the tab stop to the option that last
// had the focus, or to the first, whichever is chosen. Called again after
// every change of the choice.
void tabToChosen(const QList<QAbstractButton *> &options);

// Down and Up choose the next and the previous of `options`, in their order
// (the order in which the frame is read), round the ends: Qt's options move
// only across the screen, and in a frame of one row Down and Up did nothing.
void chooseByUpAndDown(const QList<QAbstractButton *> &options);

} // namespace Kavmelo
