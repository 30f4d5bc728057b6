// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/civil_date.h"

#include <ctime>
#include <string>

namespace Kavmelo {

// The daily seder of every day from `from` to `to`, one JSON object a line,
// as `kavmelo-cli tanakh-yomi --json` answers the range; empty when `from`
// is outside the days the schedule knows.
std::string tanakhYomiJsonLines(const CivilDate &from, const CivilDate &to);

// The iCalendar file of the reading days from `from` to `to`, as
// `kavmelo-cli tanakh-yomi --from --to --ics` writes it with `now` as its
// DTSTAMP; empty when `from` is outside the days the schedule knows or the
// range has no reading day, which no calendar file is made of.
std::string tanakhYomiIcs(const CivilDate &from, const CivilDate &to, std::time_t now);

// The reading of the Shabbat on or after `from` and of each later one up to
// `to`, one JSON object a line, as `kavmelo-cli parasha --json` answers the
// range, in Israel or abroad.
std::string shabbatReadingJsonLines(const CivilDate &from, const CivilDate &to, bool diaspora);

} // namespace Kavmelo
