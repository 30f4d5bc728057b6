// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace Kavmelo {

// Bytes read as UTF-8 by a reader of the tests' own, written from RFC 3629
// and not from the program's, so that a fault in the program's reading shows
// against it: a well-formed sequence is its character, a byte-order mark
// included wherever it stands, and each maximal part of an ill-formed one
// (a sequence cut short at the end too) is one U+FFFD.
QString strictUtf8(QByteArrayView bytes);

} // namespace Kavmelo
