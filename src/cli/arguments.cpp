// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include <cstring>

namespace Kavmelo {

namespace {

// Recognises the two direction words by exact length and bytes; N counts the literal's closing
// zero, so "to-sedarim" (N = 11) matches ten bytes, and other spellings give none.
template<std::size_t N> bool is(QByteArrayView word, const char (&name)[N])
{
    return word.size() == qsizetype(N - 1) && std::memcmp(word.data(), name, N - 1) == 0;
}

} // namespace

std::optional<Direction> readDirection(QByteArrayView word)
{
    if (is(word, "to-chapters"))
        return Direction::ModeSdrToPrk;
    if (is(word, "to-sedarim"))
        return Direction::ModePrkToSdr;
    return std::nullopt;
}

} // namespace Kavmelo
