// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace Kavmelo {

// The opening words of 24 sedarim, shown beside a result in that seder.
inline constexpr int SdrOpeningSlots = 24;

// Text `slot`, 1 to 24: a heading and the opening words, lines joined by CR
// LF; empty outside the slots.
const std::u16string &SdrOpenings(int slot);

// The slot of the opening text of seder `seder` of seder-book `sdrBook`; 0
// for a seder without one.
int sdrOpeningSlot(std::int16_t sdrBook, std::int16_t seder);

} // namespace Kavmelo
