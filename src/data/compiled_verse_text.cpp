// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/compiled_verse_text.h"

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

// One zstd frame, which records the size of what it holds; empty should it
// not unpack.
UnpackedBytes unpacked(const unsigned char *begin, const unsigned char *end)
{
    const auto packedSize = std::size_t(end - begin);
    const unsigned long long size = ZSTD_getFrameContentSize(begin, packedSize);
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR)
        return {};
    UnpackedBytes bytes{allocateLarge(std::size_t(size)), std::size_t(size)};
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
