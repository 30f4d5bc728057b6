// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace Kavmelo {

// A text stored for a control laid out left to right, in the order in which
// a reader of Hebrew reads it off the screen, from right to left, as a
// screen reader, a braille display and a copy need it: the prompt "  : הזן
// את מספר הסדר  " is read "הזן את מספר הסדר:", the contact line
// "kavmelo@example.org     :לקבלת עדכוני התוכנה ולהארות " as
// "לקבלת עדכוני התוכנה ולהארות: kavmelo@example.org". A word or number in
// Latin letters or digits keeps its own order. Each line on its own, the
// lines joined by line feeds, the blanks that only place a text beside its
// neighbour dropped.
std::u16string logicalOrder(std::u16string_view leftToRight);

} // namespace Kavmelo
