// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/utf8.h"

#include "text/unicode.h"

namespace Kavmelo {

namespace {

// Converts between UTF-16 and UTF-8, replacing what is malformed instead of failing. Decoding runs
// through one loop, which asks sequenceAt for the sequence at each position and appends either its
// code point or a replacement; the two public decoders differ only in whether a leading byte order
// mark is skipped. Encoding first pairs surrogates, then picks one to four bytes by the size of
// the code point.
constexpr char16_t Replacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The code point of the well-formed sequence at `at`, and its length; a
// length of 0 when the bytes there are not one (Qt then writes one
// replacement and reads on from the next byte).
struct Sequence
{
    char32_t codePoint = 0;
    // A valid sequence has at least 1, so even U+0000 is told apart from a failure.
    std::size_t length = 0;
};

Sequence sequenceAt(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length;
    char32_t value;
    // The smallest code point that needs this length; anything below it is an overlong form.
    char32_t least;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return {}; // a continuation byte, an overlong lead C0 or C1, or a lead past U+10FFFF
    }
    // Must come before the loop, which reads `length` bytes without checking the end.
    if (bytes.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return {};
        // Each continuation byte adds six bits: D7 90 starts as 0x17 and becomes 0x17 << 6 | 0x10,
        // which is U+05D0.
        value = value << 6 | (byte(i) & 0x3F);
    }
    // ED A0 80 gives the surrogate D800 and F4 90 80 80 gives 0x110000; both pass the lead byte
    // test and are refused only here.
    if (value < least || value > MaxCodePoint || isSurrogate(value))
        return {};
    return {value, length};
}

std::u16string decoded(std::string_view bytes, bool keepBom)
{
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    if (!keepBom && bytes.starts_with("\xEF\xBB\xBF"))
        at = 3;
    while (at < bytes.size()) {
        const Sequence sequence = sequenceAt(bytes, at);
        if (sequence.length == 0) {
            text += Replacement;
            // One byte only, so that a valid character right after a broken sequence survives: E2
            // 82 41 gives two replacements and "A".
            ++at;
        } else {
            appendCodePoint(text, sequence.codePoint);
            at += sequence.length;
        }
    }
    return text;
}

} // namespace

std::string toUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isSurrogate(c)) {
            if (!isHighSurrogate(c) || i + 1 == text.size() || !isLowSurrogate(text[i + 1])) {
                bytes += '?';
                continue;
            }
            // The ++i consumes the low half, which the loop would otherwise write as '?'.
            c = surrogateToUcs4(char16_t(c), text[++i]);
        }
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | c >> 6);
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += char(0xE0 | c >> 12);
            bytes += char(0x80 | (c >> 6 & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | c >> 18);
            bytes += char(0x80 | (c >> 12 & 0x3F));
            bytes += char(0x80 | (c >> 6 & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::u16string fromUtf8(std::string_view bytes)
{
    return decoded(bytes, false);
}

std::u16string fromUtf8KeepingBom(std::string_view bytes)
{
    return decoded(bytes, true);
}

} // namespace Kavmelo
