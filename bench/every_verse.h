// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/conversion_core.h"
#include "conversion/program_state.h"

#include <vector>

namespace Kavmelo {

// Every verse of the Bible in the division typed in direction `mode`, in the
// order of the books, from the verse-count tables; 23204 either way. The
// tables must be filled first.
std::vector<Position> everyVerse(Direction mode);

} // namespace Kavmelo
