// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Kavmelo {

// What one control of a window shows. The Qt windows copy it into their
// widgets; tests read it without a widget.
struct FormControl
{
    std::u16string text;
    bool visible = true;
    bool enabled = true;

    friend bool operator==(const FormControl &, const FormControl &) = default;
};

} // namespace Kavmelo
