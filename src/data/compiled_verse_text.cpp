// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/compiled_verse_text.h"

#include <sys/mman.h>
#include <zstd.h>

// The two files, compressed with zstd when the program is built, are taken
// into the program's read-only data as they are: no array of numbers for the
// compiler to read, so the build stays quick.
#define KAVMELO_EMBED(name, file)                                                                                      \
    ".section .rodata\n"                                                                                               \
    ".balign 16\n"                                                                                                     \
    ".globl " #name "\n"                                                                                               \
    ".hidden " #name "\n" #name ":\n"                                                                                  \
    ".incbin \"" file "\"\n"                                                                                           \
    ".globl " #name "End\n"                                                                                            \
    ".hidden " #name "End\n" #name "End:\n"                                                                            \
    ".previous\n"

asm(KAVMELO_EMBED(KavmeloVerseLinesZst, KAVMELO_VERSE_LINES_ZST)
        KAVMELO_EMBED(KavmeloSizedLettersZst, KAVMELO_SIZED_LETTERS_ZST));

extern "C" {
extern const unsigned char KavmeloVerseLinesZst[], KavmeloVerseLinesZstEnd[];
extern const unsigned char KavmeloSizedLettersZst[], KavmeloSizedLettersZstEnd[];
}

namespace Kavmelo {

namespace {

// Memory for `size` bytes. The whole text is 5.6 MB: in huge pages, where the
// system gives them, unpacking it faults a few pages in rather than 1,400,
// and the first verse comes in two thirds of the time.
char *allocate(std::size_t size)
{
    constexpr std::size_t hugePage = std::size_t(2) << 20;
    if (size < hugePage)
        return static_cast<char *>(std::malloc(size));
    const std::size_t whole = (size + hugePage - 1) / hugePage * hugePage;
    auto *bytes = static_cast<char *>(std::aligned_alloc(hugePage, whole));
#ifdef MADV_HUGEPAGE
    if (bytes)
        madvise(bytes, whole, MADV_HUGEPAGE);
#endif
    return bytes;
}

// One zstd frame, which records the size of what it holds; empty should it
// not unpack.
UnpackedBytes unpacked(const unsigned char *begin, const unsigned char *end)
{
    const auto packedSize = std::size_t(end - begin);
    const unsigned long long size = ZSTD_getFrameContentSize(begin, packedSize);
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR)
        return {};
    UnpackedBytes bytes{std::unique_ptr<char, FreeBytes>(allocate(std::size_t(size))), std::size_t(size)};
    if (!bytes.data)
        return {};
    const std::size_t written = ZSTD_decompress(bytes.data.get(), bytes.size, begin, packedSize);
    if (ZSTD_isError(written) || written != bytes.size)
        return {};
    return bytes;
}

} // namespace

UnpackedBytes compiledVerseLines()
{
    return unpacked(KavmeloVerseLinesZst, KavmeloVerseLinesZstEnd);
}

UnpackedBytes compiledSizedLetterTable()
{
    return unpacked(KavmeloSizedLettersZst, KavmeloSizedLettersZstEnd);
}

} // namespace Kavmelo
