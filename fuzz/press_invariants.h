// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/conversion_core.h"
#include "conversion/number_reading.h"
#include "conversion/program_state.h"

#include <QString>

#include <cstdint>

namespace Kavmelo {

// A press of the Do button as the user made it: the direction, the book of
// its list, the two fields as typed and the locale they were read in.
struct TypedPress
{
    Direction mode = Direction::ModePrkToSdr;
    std::int16_t book = 0;
    QString txtSdr;
    QString txtPsk;
    const NumberReading *locale = &cNumberReading();
};

// What the window shows after an accepted press.
struct ShownResult
{
    Position result;
    QString lblBookName; // or the bare name where only that is given
    QString lblPrkRes;
    QString lblPskRes;
};

// Aborts unless the result exists in the tables, its unit and verse are
// shown in letters exactly where their field was a numeral, and it converts
// back to the typed position (the verses of other editions, Genesis 32:33
// and Nehemiah 7:73, as the last verse of their chapter).
void requireAcceptedPress(const TypedPress &typed, const ShownResult &shown);

} // namespace Kavmelo
