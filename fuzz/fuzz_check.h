// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Kavmelo {

// The bytes that the program writes, as Qt's view of them.
inline QByteArrayView bytesOf(std::string_view bytes)
{
    return {bytes.data(), qsizetype(bytes.size())};
}

// A broken invariant is a finding: libFuzzer keeps the input that caused the
// abort as a crash file.
inline void require(bool holds, const char *invariant, const QString &detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n%s\n", invariant, qUtf8Printable(detail));
    std::abort();
}

// What the program writes is safe to view: no control character but its
// format's own tabs and line ends (a CR only before an LF, where `crlf`),
// none of C1 either, which a terminal may obey; and no U+FFFD unless the
// input, read as text, held one.
inline void requireSafeOutput(QByteArrayView output, QByteArrayView input, bool crlf = false)
{
    for (qsizetype i = 0; i < output.size(); ++i) {
        const auto byte = static_cast<unsigned char>(output[i]);
        const bool lineEnd = byte == '\n' || (crlf && byte == '\r' && i + 1 < output.size() && output[i + 1] == '\n');
        const bool control = (byte < 0x20 && byte != '\t' && !lineEnd) || byte == 0x7F
            || (byte == 0xC2 && i + 1 < output.size() && static_cast<unsigned char>(output[i + 1]) >= 0x80
                && static_cast<unsigned char>(output[i + 1]) <= 0x9F);
        require(!control, "no control character in the output but its own tabs and line ends",
                QString::fromUtf8(output));
    }
    require(!output.contains("\xEF\xBF\xBD") || QString::fromUtf8(input).contains(QChar::ReplacementCharacter),
            "no U+FFFD in the output that the input did not hold", QString::fromUtf8(output));
}

} // namespace Kavmelo
