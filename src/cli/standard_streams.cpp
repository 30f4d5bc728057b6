// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Kavmelo {

void guardStandardStreams()
{
    const struct
    {
        int descriptor;
        int flags;
    } streams[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
    // In ascending order, so that each open finds the lower numbers taken: with 0 and 1 closed,
    // the first open returns 0 and the second 1.
    for (const auto &stream : streams) {
        if (fcntl(stream.descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the closed stream's own.
        const int opened = open("/dev/null", stream.flags | O_CLOEXEC);
        // Another number means that a lower one is still closed; this descriptor is not kept.
        if (opened != stream.descriptor && opened != -1)
            close(opened);
    }
}

bool StandardOutput::endAnswer()
{
    // Dropping the bytes keeps the buffer from growing after a failure.
    if (m_failure) {
        m_pending.clear();
        return false;
    }
    return m_lineBuffered || m_pending.size() >= Block ? flush() : true;
}

bool StandardOutput::write(std::string_view bytes)
{
    m_pending.append(bytes);
    return endAnswer();
}

bool StandardOutput::flush()
{
    const std::string_view bytes = m_pending.view();
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_failure = errno;
            break;
        }
        // write(2) writes something or fails; a writer that does neither
        // would be called for ever, so its silence is an I/O error.
        if (count == 0) {
            m_failure = EIO;
            break;
        }
        done += std::size_t(count);
    }
    m_pending.clear();
    return !m_failure;
}

bool StandardOutput::close()
{
    // Flushing comes first, as close can still report an error of earlier writes. After a failed
    // write the descriptor stays open.
    if (!m_failure && flush() && ::close(STDOUT_FILENO) != 0)
        m_failure = errno;
    return !m_failure;
}

bool inputIsOutput()
{
    struct stat input;
    struct stat output;
    if (fstat(STDIN_FILENO, &input) != 0 || fstat(STDOUT_FILENO, &output) != 0)
        return false;
    if (!S_ISREG(output.st_mode) || input.st_dev != output.st_dev || input.st_ino != output.st_ino)
        return false;
    // Read from its end already, or emptied by "> f", the file gives no
    // line; otherwise each answer appended would be read again.
    const off_t offset = lseek(STDIN_FILENO, 0, SEEK_CUR);
    return offset >= 0 && offset < input.st_size;
}

void reportStreamError(const char *what, int error)
{
    std::fprintf(stderr, "kavmelo-cli: cannot %s: %s\n", what, std::strerror(error));
}

} // namespace Kavmelo
