// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/byte_buffer.h"

#include <algorithm>
#include <iterator>

namespace Kavmelo {

// Writes digits backwards into a local array to append them in reading order; grow moves the bytes
// to a larger block.
void ByteBuffer::appendLargeNumber(qint64 number)
{
    Q_ASSERT(number >= 0);
    char digits[20];
    char *at = std::end(digits);
    // Digit by digit from the last.
    do {
        *--at = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    append(at, std::end(digits) - at);
}

void ByteBuffer::grow(qsizetype needed)
{
    // Doubling keeps repeated appends cheap; the sum covers a larger need: room 16, used 10,
    // needed 40 gives 50.
    const qsizetype capacity = std::max(m_room * 2, m_used + needed);
    std::unique_ptr<char[]> larger(new char[std::size_t(capacity)]);
    std::memcpy(larger.get(), m_bytes.get(), std::size_t(m_used));
    m_bytes = std::move(larger);
    m_room = capacity;
}

} // namespace Kavmelo
