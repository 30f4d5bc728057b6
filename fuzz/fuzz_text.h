// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

namespace Kavmelo {

// What a user pastes may arrive in either encoding. Invalid UTF-8 becomes
// replacement characters; UTF-16 is taken unit by unit, lone surrogates
// included, since a QString can hold them.
enum class Encoding { Utf8, Utf16 };

QString decodeText(QByteArrayView bytes, Encoding encoding);

} // namespace Kavmelo
