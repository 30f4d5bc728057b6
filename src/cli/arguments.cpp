// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

std::optional<Direction> ReadDirection(QByteArrayView word)
{
    if (word == QByteArrayView("to-chapters"))
        return ModeSdrToPrk;
    if (word == QByteArrayView("to-sedarim"))
        return ModePrkToSdr;
    return std::nullopt;
}
