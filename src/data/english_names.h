// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace Kavmelo {

// The books as English Bibles name them: the 24 seder-books ("Samuel", "The
// Twelve", "Ezra-Nehemiah") and the 39 chapter-books ("1 Samuel", "Psalms",
// "Song of Songs"), numbered from 1 as the two lists are.
std::u16string_view englishSdrBookName(int book);
std::u16string_view englishPrkBookName(int book);

} // namespace Kavmelo
