// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "conversion/number_reading.h"

#include <QString>

namespace Kavmelo {

// Whether kavmelo-cli answers a batch line with what the verse window shows
// for the same press: the line's book chosen, its fields typed into a freshly
// opened window (for Ruth and Song of Songs from sedarim the unit into the
// hidden unit field), Do pressed, its numbers read as `window` reads them
// (a reference's in the C locale). Every field of the answer that the window
// shows is compared with the text of its control, in JSON and in the plain
// row: the book, unit and verse of the result, the book's name (lblBookName
// without its two blanks on each side), lblPrkRes, lblPskRes, lblMsg and
// lblOpeningPskInSeder as the window copies it, in the order it is read; for
// a refusal the text of the one message box. A line that names no press is
// answered with an error that names the line. Empty when all agree;
// otherwise what differs.
QString differenceFromWindow(const BatchLine &line, const BatchReading &reading, const NumberReading &window);

} // namespace Kavmelo
