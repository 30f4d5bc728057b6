// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_text.h"

#include <cstring>

namespace Kavmelo {

QString decodeText(QByteArrayView bytes, Encoding encoding)
{
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(bytes);
    // Copied, because the fuzzer's bytes need not be aligned for char16_t; an
    // odd last byte is dropped.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(text.data(), bytes.data(), std::size_t(text.size()) * sizeof(char16_t));
    return text;
}

} // namespace Kavmelo
