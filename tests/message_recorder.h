// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core_strings.h"
#include "forms/message_boxes.h"

#include <QList>

namespace Kavmelo {

// Records the message boxes that the logic shows, instead of showing them,
// their texts as QStrings for Qt Test to compare and print.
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

    void showPlain(std::u16string_view text) override { shown.append({Kind::Plain, q(text), {}}); }
    void showError(std::u16string_view text) override { shown.append({Kind::Error, q(text), {}}); }
    bool askYesNo(std::u16string_view text, std::u16string_view title) override
    {
        shown.append({Kind::Question, q(text), q(title)});
        return answerYes;
    }

    QList<Shown> shown;
    bool answerYes = false;
};

} // namespace Kavmelo
