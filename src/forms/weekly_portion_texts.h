// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/parashot.h"

#include <QString>

namespace Kavmelo {

// The parasha and aliyah of a verse of the Torah as the verse window shows
// them beside the result: "פרשת תולדות, עלייה חמישית". Empty outside the
// Torah.
QString parashaLine(int book, int chapter, int verse);
QString parashaLine(const TorahPortion &portion);

// A text of the tables as Qt holds it.
QString qtText(std::u16string_view text);

// "פרשת תולדות" and the like, a parasha's Hebrew name after the word.
QString parashaTitle(const Parasha &parasha);

} // namespace Kavmelo
