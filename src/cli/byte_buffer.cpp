// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/byte_buffer.h"

#include <algorithm>
#include <iterator>

namespace Kavmelo {

void ByteBuffer::appendLargeNumber(qint64 number)
{
    char digits[24];
    char *at = std::end(digits);
    const bool negative = number < 0;
    // Digit by digit from the last, in the unsigned range so that the
    // smallest number has its digits too.
    quint64 rest = negative ? 0 - quint64(number) : quint64(number);
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest > 0);
    if (negative)
        *--at = '-';
    append(at, std::end(digits) - at);
}

void ByteBuffer::grow(qsizetype needed)
{
    const qsizetype capacity = std::max(m_room * 2, m_used + needed);
    std::unique_ptr<char[]> larger(new char[std::size_t(capacity)]);
    std::memcpy(larger.get(), m_bytes.get(), std::size_t(m_used));
    m_bytes = std::move(larger);
    m_room = capacity;
}

} // namespace Kavmelo
