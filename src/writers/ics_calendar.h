// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/tanakh_yomi.h"

#include <ctime>
#include <string>
#include <string_view>

namespace Kavmelo {

// An iCalendar file (RFC 5545) of the Tanakh Yomi readings: one all-day
// event a reading day, the seder and its chapters in its summary, the Hebrew
// date and the references in its description. Each event's UID is made of
// its date, so that importing the file again replaces the events instead of
// doubling them. `now` is the file's DTSTAMP. (A moment is a std::time_t,
// as the clock gives it: <chrono> is a header that Qt 6.4's moc cannot read,
// and the windows' sources that it reads include this one.)
std::string icsBegin();
std::string icsEvent(const TanakhYomiDay &day, std::time_t now);
std::string icsEnd();

// One content line, its text escaped already: folded at 75 octets, never
// inside a UTF-8 sequence, and ended with CR LF.
std::string foldedLine(std::string_view line);
// A TEXT value with its backslashes, semicolons, commas and line ends
// escaped.
std::string escapedText(std::u16string_view text);

// "Joshua, seder 4, first half: Joshua 6:27–7:26".
std::u16string readingSummary(const TanakhYomiReading &reading);

} // namespace Kavmelo
