// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program_end.h"

#include "forms/book_choice_form.h"
#include "forms/message_boxes.h"

#include <QCoreApplication>

namespace Kavmelo {

void askToEndProgram(MessageBoxes &messages)
{
    // exit() rather than quit(): quit() would first ask each window to close,
    // and a main window answers a close request with this very question.
    const ExitQuestion question = exitQuestionTexts();
    if (messages.askYesNo(question.text, question.title))
        QCoreApplication::exit(0);
}

} // namespace Kavmelo
