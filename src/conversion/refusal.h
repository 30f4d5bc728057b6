// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a press of the Do button was refused, as its one message box shows it:
// the text, and whether the box carries the error icon. Unreadable input has
// the icon; a position beyond the book has none.
struct Refusal
{
    enum class Icon { None, Error };

    QString text;
    Icon icon = Icon::None;

    friend bool operator==(const Refusal &, const Refusal &) = default;
};
