// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Kavmelo {

// The modal message boxes that the logic shows. The windows implement them
// with QMessageBox; tests and the command line record what was shown.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // OK only, no icon, the application's title: a position beyond the book.
    virtual void showPlain(const QString &text) = 0;
    // OK with the error icon, the application's title: unreadable input.
    virtual void showError(const QString &text) = 0;
    // Yes and No, Yes the default; true when the user answered Yes.
    virtual bool askYesNo(const QString &text, const QString &title) = 0;
};

} // namespace Kavmelo
