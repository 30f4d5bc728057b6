// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Kavmelo {

// The table of the letters written large, small or suspended, wlc-letters.tsv
// compiled into the page's module: eleven rows, smaller than a fetch of them.
std::string_view sizedLetterTable();

} // namespace Kavmelo
