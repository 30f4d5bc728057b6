// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/tanakh_yomi.h"

#include <string>

namespace Kavmelo {

// Why a day has no reading, in English: "Shabbat", the festival's name, or
// both, Shabbat first: "Shabbat, Yom Kippur". Empty on a reading day.
std::u16string englishNoReadingReason(const TanakhYomiDay &day);

// The heading of the plain table of days and one day's row: the date, the
// Hebrew date, the reading in the fields of the sedarim table with its part
// and round, and why there is none.
std::string tanakhYomiHeading();
std::string tanakhYomiRow(const TanakhYomiDay &day);
// One day as a JSON object on a line, "reading" null on a day without one.
std::string tanakhYomiJsonLine(const TanakhYomiDay &day);

} // namespace Kavmelo
