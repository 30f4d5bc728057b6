// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace Kavmelo {

// The two main windows: ordinary windows of the program, in the task bar and
// in the window switcher, with a title and neither a close, minimise nor
// maximise box nor a window menu wherever the window manager keeps to hints.
inline constexpr Qt::WindowFlags MainWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Shows a main window as the one that has the keyboard: a window manager
// that keeps to GNOME's rules gives a newly shown window no focus of its own.
void showActive(QWidget &window);

// Centres `window` with its frame each time it is shown: on `over`, the
// shown window it belongs to, with that window's frame, or else on its screen.
void centreWhenShown(QWidget &window, QWidget *over = nullptr);

// Makes `box` (the about box) a window of `owner`, the main window that is
// shown: above it and out of the task bar. An open box moves over to the new
// owner without taking the keyboard from it.
void standOver(QWidget &box, QWidget &owner);

// The main window that is shown, or null: the two are never shown together.
QWidget *shownMainWindow();

} // namespace Kavmelo
