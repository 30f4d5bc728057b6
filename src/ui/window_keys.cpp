// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_keys.h"

#include <QShortcut>
#include <QWidget>

namespace Kavmelo {

// Hangs two shortcuts on the window, which owns them and is the context of both connections, so
// the handlers last no longer than it; whatever they capture by reference must live as long.
void addWindowKeys(QWidget &window, std::function<void()> exitQuestion, std::function<void()> about)
{
    auto *end = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    end->setObjectName(QStringLiteral("keyExitQuestion"));
    QObject::connect(end, &QShortcut::activated, &window, std::move(exitQuestion));
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    help->setObjectName(QStringLiteral("keyAbout"));
    QObject::connect(help, &QShortcut::activated, &window, std::move(about));
}

} // namespace Kavmelo
