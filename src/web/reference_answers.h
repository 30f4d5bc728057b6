// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/versification.h"

#include <string>
#include <string_view>

namespace Kavmelo {

// A reference typed into the page's one field, answered as `kavmelo-cli
// convert REFERENCE --json` answers it: one JSON object (UTF-8) with
// "answer", the command's standard output as it writes it (a line a part of
// a list), "toChapters" whether the reference converts to chapters, and
// "refused" whether any part is refused; or with "unread" alone, why the
// text is no reference (what the command says before its usage line). A
// chapter position is read in `numbering`; a seder position, which has one
// numbering, in the tables'.
std::string referenceAnswer(std::u16string_view text, Numbering numbering);

} // namespace Kavmelo
