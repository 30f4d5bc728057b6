// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Kavmelo {

// `number` in ASCII digits. Books, chapters, verses and sedarim, the numbers
// of every answer, are texts written once and shared; any other number is
// written when asked for.
QString digitText(qint64 number);

// A number of a result as the window shows it: in Hebrew letters where its
// field was typed in letters, in digits otherwise.
QString numberAsTyped(qint16 number, bool inLetters);

} // namespace Kavmelo
