// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

std::optional<Direction> ReadDirection(QStringView word)
{
    if (word == u"to-chapters")
        return ModeSdrToPrk;
    if (word == u"to-sedarim")
        return ModePrkToSdr;
    return std::nullopt;
}
