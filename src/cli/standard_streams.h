// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writers/byte_buffer.h"

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string_view>
#include <unistd.h>

namespace Kavmelo {

// A closed standard stream is given a descriptor on which its use fails
// (reading from an output, writing to an input), so that it reports the
// error it should and no file the program opens later takes its number.
void guardStandardStreams();

// Standard output, written in blocks of at least 64 KiB with write(2). The
// first failed write is kept; nothing is written after it.
class StandardOutput
{
public:
    // Each answer is written out as soon as it is complete.
    explicit StandardOutput(bool lineBuffered = false) : m_lineBuffered(lineBuffered) { }

    // Where the next answer is appended.
    ByteBuffer &buffer() { return m_pending; }
    // The answer appended to buffer() is complete: written out once a block
    // is full, or at once when line-buffered. False once anything failed.
    bool endAnswer();
    // One whole answer: appended and ended.
    bool write(std::string_view bytes);
    // Writes what is left and closes standard output. False once anything
    // failed.
    bool close();
    // Why writing failed, for standard error.
    const std::optional<int> &error() const { return m_failure; }

private:
    bool flush();

    static constexpr std::size_t Block = std::size_t{64} * 1024;
    ByteBuffer m_pending{Block + std::size_t{16} * 1024};
    bool m_lineBuffered;
    std::optional<int> m_failure; // errno
};

// Reads the next part of standard input into `buffer`, waiting only until
// some bytes are there: the count, 0 at its end, -1 on an error with errno set.
// In the header, so that the fortified read sees the size of the caller's
// buffer.
template<std::size_t N> std::ptrdiff_t readStandardInput(char (&buffer)[N])
{
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, buffer, N);
        if (count >= 0 || errno != EINTR)
            return count;
    }
}

// Whether standard input is the very file that standard output writes to,
// with bytes left to read: a batch would then read its own answers for ever.
bool inputIsOutput();

// "kavmelo-cli: cannot write standard output: No space left on device", and
// the same for reading, on standard error.
void reportStreamError(const char *what, int error);

} // namespace Kavmelo
