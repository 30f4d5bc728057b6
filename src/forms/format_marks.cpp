// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/format_marks.h"

namespace Kavmelo {

namespace {

bool isFormatMark(QChar c)
{
    return c.category() == QChar::Other_Format;
}

bool isInWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

QString withoutFormatMarksBetweenParts(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isFormatMark(text[i])) {
            out += text[i];
            continue;
        }
        // The characters on either side, past any other format marks.
        qsizetype before = i;
        while (before > 0 && isFormatMark(text[before - 1]))
            --before;
        qsizetype after = i + 1;
        while (after < text.size() && isFormatMark(text[after]))
            ++after;
        if (before > 0 && after < text.size() && isInWord(text[before - 1]) && isInWord(text[after]))
            out += text[i];
    }
    return out;
}

} // namespace Kavmelo
