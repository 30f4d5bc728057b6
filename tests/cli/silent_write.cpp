// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into kavmelo-cli: write(2) to standard output writes nothing and
// reports no error, as a faulty file system driver may.
#include <dlfcn.h>
#include <unistd.h>

extern "C" ssize_t write(int descriptor, const void *bytes, size_t count)
{
    if (descriptor == STDOUT_FILENO)
        return 0;
    using Write = ssize_t (*)(int, const void *, size_t);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives the function as a void pointer
    static const auto next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    return next(descriptor, bytes, count);
}
