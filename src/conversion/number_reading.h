// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace Kavmelo {

// How a face reads a number typed in its locale: the windows in the user's,
// the command line in the C locale's or in the one it is told. The whole
// text is one number, or there is none.
class NumberReading
{
public:
    virtual ~NumberReading() = default;
    virtual std::optional<double> toDouble(std::u16string_view text) const = 0;
};

// The C locale's reading: ASCII digits, '.' before a fraction, an exponent,
// a sign, "inf" and "nan", blanks around it; no group separators.
const NumberReading &cNumberReading();

} // namespace Kavmelo
