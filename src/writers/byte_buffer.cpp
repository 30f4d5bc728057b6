// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/byte_buffer.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace Kavmelo {

// Does the buffer's longer work: numbers the inline path leaves, blanks squeezed in place, and
// growth, which moves the bytes to a new block and so ends earlier views.
void ByteBuffer::appendLargeNumber(std::int64_t number)
{
    assert(number >= 0);
    char digits[20];
    char *at = std::end(digits);
    // Digit by digit from the last.
    do {
        *--at = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    append(at, std::size_t(std::end(digits) - at));
}

void ByteBuffer::squeezeBlanksFrom(std::size_t start)
{
    char *const bytes = m_bytes.get();
    std::size_t kept = start;
    for (std::size_t at = start; at < m_used; ++at) {
        // Two blanks, "a", two blanks, "b" and a blank become "a b " here; the last blank goes
        // after the loop.
        if (bytes[at] == ' ' && (kept == start || bytes[kept - 1] == ' '))
            continue;
        bytes[kept++] = bytes[at];
    }
    if (kept > start && bytes[kept - 1] == ' ')
        --kept;
    m_used = kept;
}

void ByteBuffer::grow(std::size_t needed)
{
    // Doubling alone can fall short: with room 4096, 4000 used and 9000 needed, this gives 13000.
    const std::size_t capacity = std::max(m_room * 2, m_used + needed);
    std::unique_ptr<char[]> larger(new char[capacity]);
    std::memcpy(larger.get(), m_bytes.get(), m_used);
    m_bytes = std::move(larger);
    m_room = capacity;
}

} // namespace Kavmelo
