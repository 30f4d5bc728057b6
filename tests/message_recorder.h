// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/message_boxes.h"

#include <QList>

namespace Kavmelo {

// Records the message boxes that the logic shows, instead of showing them.
class MessageRecorder : public MessageBoxes
{
public:
    enum class Kind { Plain, Error, Question };
    struct Shown
    {
        Kind kind;
        QString text;
        QString title;
    };

    void showPlain(const QString &text) override { shown.append({Kind::Plain, text, {}}); }
    void showError(const QString &text) override { shown.append({Kind::Error, text, {}}); }
    bool askYesNo(const QString &text, const QString &title) override
    {
        shown.append({Kind::Question, text, title});
        return answerYes;
    }

    QList<Shown> shown;
    bool answerYes = false;
};

} // namespace Kavmelo
