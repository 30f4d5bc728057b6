// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_message_boxes.h"

#include "ui/reading_order.h"
#include "ui/window_placement.h"

#include <QGuiApplication>

std::unique_ptr<QMessageBox> makeMessageBox(MessageKind kind, const QString &text, const QString &title,
                                            QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    const bool question = kind == MessageKind::Question;
    // A message box is a window of its own and takes no direction from its
    // parent. The refusals read right to left; the exit question is laid out
    // left to right, its question mark stored first for that layout.
    const Qt::LayoutDirection direction = question ? Qt::LeftToRight : Qt::RightToLeft;
    box->setLayoutDirection(direction);
    box->setText(withReadingOrder(text, direction));
    box->setTextFormat(Qt::PlainText);
    // The refusals pass no title and carry the application's.
    box->setWindowTitle(question ? title : QGuiApplication::applicationDisplayName());
    if (kind == MessageKind::Error)
        box->setIcon(QMessageBox::Critical);
    box->setStandardButtons(question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    if (question)
        box->setDefaultButton(QMessageBox::Yes);
    return box;
}

void QtMessageBoxes::showPlain(const QString &text)
{
    makeMessageBox(MessageKind::Plain, text, {}, shownMainWindow())->exec();
}

void QtMessageBoxes::showError(const QString &text)
{
    makeMessageBox(MessageKind::Error, text, {}, shownMainWindow())->exec();
}

bool QtMessageBoxes::askYesNo(const QString &text, const QString &title)
{
    return makeMessageBox(MessageKind::Question, text, title, shownMainWindow())->exec() == QMessageBox::Yes;
}
