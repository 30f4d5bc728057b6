// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/book_names.h"
#include "writers/fields.h"

namespace Kavmelo {

// The fields of a row of `kavmelo-cli books`: division, number, stored name
// without its blanks, English name, OSIS identifier and every spelling.
Fields bookFields(const BookNames &book);

} // namespace Kavmelo
