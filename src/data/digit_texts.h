// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace Kavmelo {

// `number` in ASCII digits. Books, chapters, verses and sedarim, the numbers
// of every answer, are texts written once and shared; any other number is
// written when asked for.
std::u16string digitText(std::int64_t number);

// A number of a result as the window shows it: in Hebrew letters where its
// field was typed in letters, in digits otherwise.
std::u16string numberAsTyped(std::int16_t number, bool inLetters);

} // namespace Kavmelo
