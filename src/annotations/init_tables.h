// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Kavmelo {

// The step of the book choice window's load that readies the tables. The
// counts are constant data of the program; the texts (names, notes, seder
// openings, numerals) are built on first use, once, and never written again.
// InitTables builds them before the first window shows, so that no press
// waits for them; calling it again changes nothing.
void InitTables();

} // namespace Kavmelo
