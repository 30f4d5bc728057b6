// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <QByteArrayView>

#include <optional>

namespace Kavmelo {

// "to-chapters" converts from sedarim, "to-sedarim" from chapters.
std::optional<Direction> readDirection(QByteArrayView word);

} // namespace Kavmelo
