// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/locale_number_reading.h"

#include "qt/core_strings.h"

namespace Kavmelo {

// Parses typed text with the stored QLocale and turns its success flag into an optional, empty
// when parsing fails.
std::optional<double> LocaleNumberReading::toDouble(std::u16string_view text) const
{
    bool ok = false;
    const double value = m_locale.toDouble(toQString(text), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace Kavmelo
