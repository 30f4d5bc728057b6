// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the batch benchmark: the least that any line filter does. It
// reads standard input in blocks of 64 KiB, finds each line end with memchr
// and writes for every line an answer of BYTES bytes (the newline included)
// into a block of 64 KiB, written out with one write(2) whenever it is full:
//   kavmelo-bench-line-floor BYTES
// No stream library, no allocation a line, no look at what a line says.
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t Block = std::size_t{64} * 1024;

char input[Block];
char output[Block];
std::size_t filled = 0;

bool writeAll(const char *bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, bytes, size);
        if (written < 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool answer(const char *bytes, std::size_t size)
{
    if (filled + size > Block) {
        if (!writeAll(output, filled))
            return false;
        filled = 0;
    }
    std::memcpy(output + filled, bytes, size);
    filled += size;
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const long bytes = argc == 2 ? std::atol(argv[1]) : 0;
    if (bytes < 1 || std::size_t(bytes) > Block) {
        static const char usage[] = "usage: kavmelo-bench-line-floor BYTES\n";
        writeAll(usage, sizeof usage - 1);
        return 2;
    }
    static char reply[Block];
    std::memset(reply, 'x', std::size_t(bytes) - 1);
    reply[bytes - 1] = '\n';
    bool partial = false;
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, input, Block);
        if (count <= 0)
            break;
        const char *at = input;
        const char *const end = input + count;
        while (const char *lf = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at)))) {
            if (!answer(reply, std::size_t(bytes)))
                return 1;
            at = lf + 1;
        }
        partial = at < end;
    }
    // A last line without its line end is a line too.
    if (partial && !answer(reply, std::size_t(bytes)))
        return 1;
    return writeAll(output, filled) ? 0 : 1;
}
