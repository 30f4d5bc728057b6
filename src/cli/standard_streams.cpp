// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standard_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void GuardStandardStreams()
{
    const struct
    {
        int descriptor;
        int flags;
    } streams[] = {{STDIN_FILENO, O_WRONLY}, {STDOUT_FILENO, O_RDONLY}, {STDERR_FILENO, O_RDONLY}};
    for (const auto &stream : streams) {
        if (fcntl(stream.descriptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the closed stream's own.
        const int opened = open("/dev/null", stream.flags | O_CLOEXEC);
        if (opened != stream.descriptor && opened != -1)
            close(opened);
    }
}

bool StandardOutput::write(QByteArrayView bytes)
{
    if (failure)
        return false;
    if (std::fwrite(bytes.data(), 1, std::size_t(bytes.size()), stdout) != std::size_t(bytes.size())
        || (lineBuffered && std::fflush(stdout) != 0)) {
        failure = errno;
        return false;
    }
    return true;
}

bool StandardOutput::close()
{
    if (!failure && std::fclose(stdout) != 0)
        failure = errno;
    return !failure;
}

void ReportStreamError(const char *what, int error)
{
    std::fprintf(stderr, "kavmelo-cli: cannot %s: %s\n", what, std::strerror(error));
}
