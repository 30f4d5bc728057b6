// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/large_bytes.h"

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace Kavmelo {

// Blocks under 2 MiB come from plain malloc; larger ones are aligned to huge pages and advised to
// use them.
std::unique_ptr<char, FreeBytes> allocateLarge(std::size_t size)
{
    constexpr std::size_t hugePage = std::size_t(2) << 20;
    if (size < hugePage)
        return std::unique_ptr<char, FreeBytes>(static_cast<char *>(std::malloc(size)));
    // Rounded up to whole huge pages, so 5 MiB takes 6.
    const std::size_t whole = (size + hugePage - 1) / hugePage * hugePage;
    std::unique_ptr<char, FreeBytes> bytes(static_cast<char *>(std::aligned_alloc(hugePage, whole)));
#ifdef MADV_HUGEPAGE
    // Only a hint: its result is ignored.
    if (bytes)
        madvise(bytes.get(), whole, MADV_HUGEPAGE);
#endif
    return bytes;
}

} // namespace Kavmelo
