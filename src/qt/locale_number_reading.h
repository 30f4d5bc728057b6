// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/number_reading.h"

#include <QLocale>

namespace Kavmelo {

// A number typed in the windows, read as `locale` reads it: the user's
// locale by default, with its own digits, decimal point and group separators.
class LocaleNumberReading : public NumberReading
{
public:
    explicit LocaleNumberReading(const QLocale &locale = QLocale()) : m_locale(locale) { }

    std::optional<double> toDouble(std::u16string_view text) const override;

private:
    QLocale m_locale;
};

} // namespace Kavmelo
