// SPDX-License-Identifier: GPL-3.0-or-later
#include "strict_utf8.h"

namespace Kavmelo {

namespace {

// The well-formed sequences of Unicode's table of them: a lead byte, how
// many bytes follow it, and the range of the first that follows (the others
// are 80 to BF). Overlong forms, surrogates and code points past 10FFFF have
// no row.
struct Lead
{
    uchar from, to;
    int following;
    uchar low, high;
};

constexpr Lead Leads[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF}, {0xE0, 0xE0, 2, 0xA0, 0xBF}, {0xE1, 0xEC, 2, 0x80, 0xBF}, {0xED, 0xED, 2, 0x80, 0x9F},
    {0xEE, 0xEF, 2, 0x80, 0xBF}, {0xF0, 0xF0, 3, 0x90, 0xBF}, {0xF1, 0xF3, 3, 0x80, 0xBF}, {0xF4, 0xF4, 3, 0x80, 0x8F},
};

const Lead *leadOf(uchar byte)
{
    for (const Lead &lead : Leads) {
        if (byte >= lead.from && byte <= lead.to)
            return &lead;
    }
    return nullptr;
}

} // namespace

QString strictUtf8(QByteArrayView bytes)
{
    QString text;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto first = uchar(bytes[at++]);
        if (first < 0x80) {
            text += QChar(char16_t(first));
            continue;
        }
        const Lead *lead = leadOf(first);
        if (!lead) {
            text += QChar::ReplacementCharacter;
            continue;
        }
        char32_t point = first & (0x7F >> (lead->following + 1));
        int read = 0;
        for (uchar low = lead->low, high = lead->high; read < lead->following && at < bytes.size(); ++read, ++at) {
            const auto next = uchar(bytes[at]);
            if (next < low || next > high)
                break;
            point = point << 6 | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        if (read < lead->following) {
            text += QChar::ReplacementCharacter;
        } else if (QChar::requiresSurrogates(point)) {
            text += QChar(QChar::highSurrogate(point));
            text += QChar(QChar::lowSurrogate(point));
        } else {
            text += QChar(char16_t(point));
        }
    }
    return text;
}

} // namespace Kavmelo
