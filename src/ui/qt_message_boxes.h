// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/message_boxes.h"

#include <QMessageBox>

#include <memory>

namespace Kavmelo {

// The three kinds of message box the program shows, ready to be shown.
enum class MessageKind { Plain, Error, Question };
std::unique_ptr<QMessageBox> makeMessageBox(MessageKind kind, const QString &text, const QString &title,
                                            QWidget *parent = nullptr);

// The message boxes of the windowed program, modal over the main window that
// is shown.
class QtMessageBoxes : public MessageBoxes
{
public:
    void showPlain(std::u16string_view text) override;
    void showError(std::u16string_view text) override;
    bool askYesNo(std::u16string_view text, std::u16string_view title) override;
};

} // namespace Kavmelo
