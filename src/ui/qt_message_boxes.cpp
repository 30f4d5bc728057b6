// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_message_boxes.h"

#include "forms/logical_order.h"
#include "qt/core_strings.h"
#include "ui/fonts.h"
#include "ui/reading_order.h"
#include "ui/window_placement.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace Kavmelo {

std::unique_ptr<QMessageBox> makeMessageBox(MessageKind kind, const QString &text, const QString &title,
                                            QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    useWindowFont(*box);
    // Over its window as the about box is, frame and all: Qt's own placement
    // of a dialog leaves out the frames and the size the box takes on showing.
    centreWhenShown(*box, parent);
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
    // Some styles put an icon on each standard button, which crowds the short
    // Hebrew captions.
    for (QAbstractButton *button : box->buttons())
        button->setIcon(QIcon());
    // The text would be named by its displayed form, mark included, and the
    // question in the order of the screen. The box itself is named by its
    // title alone: a screen reader reads its text once, from the label.
    if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s))
        label->setAccessibleName(direction == Qt::LeftToRight ? toQString(logicalOrder(toCore(text))) : text);
    return box;
}

void QtMessageBoxes::showPlain(std::u16string_view text)
{
    makeMessageBox(MessageKind::Plain, toQString(text), {}, shownMainWindow())->exec();
}

void QtMessageBoxes::showError(std::u16string_view text)
{
    makeMessageBox(MessageKind::Error, toQString(text), {}, shownMainWindow())->exec();
}

bool QtMessageBoxes::askYesNo(std::u16string_view text, std::u16string_view title)
{
    return makeMessageBox(MessageKind::Question, toQString(text), toQString(title), shownMainWindow())->exec()
        == QMessageBox::Yes;
}

} // namespace Kavmelo
