// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace Kavmelo {

struct FreeBytes
{
    void operator()(char *bytes) const { std::free(bytes); }
};

// Memory for `size` bytes that are written once and read for the rest of the
// run, such as the unpacked text (5.6 MB) and the search's reading of it. A
// block of megabytes is put in huge pages where the system gives them: it is
// faulted in a few pages at a time rather than a thousand, which is most of
// the time a process takes to read the whole text once. Null where there is
// no memory.
std::unique_ptr<char, FreeBytes> allocateLarge(std::size_t size);

} // namespace Kavmelo
