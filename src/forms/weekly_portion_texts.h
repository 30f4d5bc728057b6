// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/parashot.h"

#include <string>
#include <string_view>

namespace Kavmelo {

// The parasha and aliyah of a verse of the Torah as the verse window shows
// them beside the result: "פרשת תולדות, עלייה חמישית". Empty outside the
// Torah.
std::u16string parashaLine(int book, int chapter, int verse);
std::u16string parashaLine(const TorahPortion &portion);

// A text of the tables as the forms hold it, an owned string.
std::u16string qtText(std::u16string_view text);

// "פרשת תולדות" and the like, a parasha's Hebrew name after the word.
std::u16string parashaTitle(const Parasha &parasha);

} // namespace Kavmelo
