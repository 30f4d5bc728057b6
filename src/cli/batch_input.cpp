// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_input.h"

#include <utility>

namespace {

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

void BatchInput::feed(QByteArrayView bytes, const Take &take)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (std::exchange(afterCr, false) && bytes[i] == '\n') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < bytes.size() && !isLineEnd(bytes[end]))
            ++end;
        const QByteArrayView part = bytes.sliced(i, end - i);
        if (tooLong || pending.size() + part.size() > MaxBatchLineBytes) {
            tooLong = true;
            pending.clear();
        } else {
            pending += part;
        }
        if (end == bytes.size())
            return;
        afterCr = bytes[end] == '\r';
        endLine(take);
        i = end + 1;
    }
}

void BatchInput::finish(const Take &take)
{
    // An input of nothing but the mark has no lines.
    if (lineNumber == 0 && pending == ByteOrderMark)
        pending.clear();
    if (!pending.isEmpty() || tooLong)
        endLine(take);
}

void BatchInput::endLine(const Take &take)
{
    QByteArrayView text = pending;
    if (++lineNumber == 1 && text.startsWith(ByteOrderMark))
        text = text.sliced(ByteOrderMark.size());
    take({tooLong ? QByteArrayView() : text, lineNumber, tooLong});
    pending.resize(0); // keeps its capacity for the next line
    tooLong = false;
}
