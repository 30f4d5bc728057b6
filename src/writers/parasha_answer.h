// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/weekly_reading.h"

#include <string>

namespace Kavmelo {

// A Shabbat's reading, and a parasha named: its names, aliyot, maftir and
// haftarot, Ashkenazi and Sephardi, each verse span in the tables' numbering
// and as an OSIS reference in the Leningrad numbering. Plain, one field a
// line, or one JSON object on a line.
std::string shabbatReadingAnswer(const ShabbatReading &reading, bool diaspora, bool json);
std::string parashaAnswer(const Parasha &parasha, bool json);

} // namespace Kavmelo
