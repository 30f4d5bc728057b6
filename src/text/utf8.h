// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The core keeps texts as UTF-16; files, the command line's arguments and its
// output are UTF-8. These convert at that edge exactly as Qt's QString did, so
// every byte written stays what it was.
namespace Kavmelo {

// As QString::toUtf8: a surrogate that is not half of a pair is written as '?'.
std::string toUtf8(std::u16string_view text);

// As QString::fromUtf8: every byte sequence that is not UTF-8 (an overlong
// form, a surrogate, a sequence cut short, a value past U+10FFFF, a stray
// continuation byte) becomes U+FFFD, one for each byte, as Qt writes it. A
// byte order mark at the start is dropped, as Qt drops it.
std::u16string fromUtf8(std::string_view bytes);

// As QStringDecoder(Utf8, Stateless | ConvertInitialBom): the same decoding,
// but a byte order mark at the start is kept as U+FEFF, so that a reader can
// refuse a text that begins with one instead of losing it silently.
std::u16string fromUtf8KeepingBom(std::string_view bytes);

} // namespace Kavmelo
