// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Kavmelo {

// "to-chapters" converts from sedarim, "to-sedarim" from chapters.
std::optional<Direction> readDirection(QByteArrayView word);

// A field of a batch line or an argument as the text a user types into the
// window: its bytes read as UTF-8, each byte that belongs to no whole
// sequence (one cut short at the end too) a U+FFFD, which no number, numeral
// or book name holds, and a byte-order mark a character like any other,
// wherever it stands.
QString typedText(QByteArrayView bytes);

} // namespace Kavmelo
