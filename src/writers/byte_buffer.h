// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace Kavmelo {

// The digits of 0 to 999, written once: every number of an answer but a
// batch line's is one of them.
struct SmallNumber
{
    char text[4];
    std::size_t size;
};

constexpr std::array<SmallNumber, 1000> smallNumbers()
{
    std::array<SmallNumber, 1000> numbers{};
    for (int n = 0; n < 1000; ++n) {
        SmallNumber &number = numbers[std::size_t(n)];
        if (n >= 100)
            number.text[number.size++] = char('0' + n / 100);
        if (n >= 10)
            number.text[number.size++] = char('0' + n / 10 % 10);
        number.text[number.size++] = char('0' + n % 10);
    }
    return numbers;
}

inline constexpr std::array<SmallNumber, 1000> SmallNumbers = smallNumbers();

// Bytes appended piece by piece, as an answer is written: a piece costs a
// check of the room left and a copy.
class ByteBuffer
{
public:
    explicit ByteBuffer(std::size_t capacity = 4096) : m_bytes(new char[capacity]), m_room(capacity) { }

    void append(const char *piece, std::size_t size)
    {
        // An empty piece may have no bytes to point at.
        if (size == 0)
            return;
        if (size > m_room - m_used)
            grow(size);
        std::memcpy(m_bytes.get() + m_used, piece, size);
        m_used += size;
    }
    void append(std::string_view piece) { append(piece.data(), piece.size()); }
    void append(char c)
    {
        if (m_used == m_room)
            grow(1);
        m_bytes[m_used++] = c;
    }
    // The first `size` bytes of a small block, the block copied whole where
    // there is room for it: a copy of known length, without a call.
    template<std::size_t Block> void appendFromBlock(const char (&block)[Block], std::size_t size)
    {
        if (m_room - m_used < Block)
            return append(block, size);
        std::memcpy(m_bytes.get() + m_used, block, Block);
        m_used += size;
    }
    // `number` in decimal digits. Every number of an answer counts from 0: a
    // book, unit, verse or line.
    void appendNumber(std::int64_t number)
    {
        if (number >= 0 && number < 1000 && m_room - m_used >= 4) {
            // The numbers of an answer, from a table of their digits.
            const SmallNumber &digits = SmallNumbers[std::size_t(number)];
            std::memcpy(m_bytes.get() + m_used, digits.text, 4);
            m_used += digits.size;
            return;
        }
        appendLargeNumber(number);
    }

    // The bytes from `start` on with each run of blanks made one, and none
    // left at their ends.
    void squeezeBlanksFrom(std::size_t start);

    std::string_view view() const { return {m_bytes.get(), m_used}; }
    std::size_t size() const { return m_used; }
    void clear() { m_used = 0; }

private:
    void appendLargeNumber(std::int64_t number);
    void grow(std::size_t needed);

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_room;
    std::size_t m_used = 0;
};

} // namespace Kavmelo
