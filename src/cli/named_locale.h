// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/number_reading.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kavmelo {

// How numbers are read in the locale `name`, written "de_DE", "de-DE" or as
// the C library names it, "de_DE.UTF-8": the digits, signs, decimal
// separator, exponent and digit groups of ICU's data for it, a text read with
// them as the windows read it in that locale. The C reading for the C
// library's names of the C locale, C, POSIX, C.UTF-8 and C.utf8. Nothing for
// a name of no language that ICU knows, or when ICU cannot be loaded: ICU is
// loaded the first time another locale is named, so that a command that
// names none never loads it.
std::shared_ptr<const NumberReading> namedLocaleReading(std::string_view name);

// The locale that the user's settings read numbers in, as the C library
// chooses it: LC_ALL, else LC_NUMERIC, else LANG; "C" when none is set.
std::string userLocaleName();

// The reading of userLocaleName(), or the C reading when no locale of that
// name is known. The locale is looked up at the first number that asks for
// it: a field of ASCII digits or a numeral asks none.
const NumberReading &userLocaleReading();

} // namespace Kavmelo
