// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Kavmelo {

// The modal message boxes that the logic shows. The windows implement them
// with the toolkit's message box; tests and the command line record what was shown.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // OK only, no icon, the application's title: a position beyond the book.
    virtual void showPlain(std::u16string_view text) = 0;
    // OK with the error icon, the application's title: unreadable input.
    virtual void showError(std::u16string_view text) = 0;
    // Yes and No, Yes the default; true when the user answered Yes.
    virtual bool askYesNo(std::u16string_view text, std::u16string_view title) = 0;
};

} // namespace Kavmelo
