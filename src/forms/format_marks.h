// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace Kavmelo {

// A reference copied from a web page or a right-to-left document often
// carries invisible format characters (Unicode's category Cf: the direction
// marks U+200E and U+200F, the embeddings and isolates, U+FEFF): `text`
// without those at its edges or between its parts, beside a blank or a mark
// such as ":" or "-". One inside a word or number, between two letters or
// digits, stays, and the word is no name or number.
std::u16string withoutFormatMarksBetweenParts(std::u16string_view text);

} // namespace Kavmelo
