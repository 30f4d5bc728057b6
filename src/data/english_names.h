// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace Kavmelo {

// The books as English Bibles name them: the 24 seder-books ("Samuel", "The
// Twelve", "Ezra-Nehemiah") and the 39 chapter-books ("1 Samuel", "Psalms",
// "Song of Songs"), numbered from 1 as the two lists are.
QStringView englishSdrBookName(int book);
QStringView englishPrkBookName(int book);

} // namespace Kavmelo
