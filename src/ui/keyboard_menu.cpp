// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard_menu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWindow>

namespace Kavmelo {

// Waits until the focus window is the menu's own, then sends the menu a Down key press, unless an
// entry is already active.
void chooseFirstEntryWhenShown(QMenu &menu)
{
    // With the menu as context, the connection ends when it is destroyed.
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, &menu,
        [&menu](const QWindow *now) {
            if (!now || now != menu.windowHandle() || menu.activeAction())
                return;
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QCoreApplication::sendEvent(&menu, &down);
        },
        Qt::QueuedConnection);
}

} // namespace Kavmelo
