// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reading_order.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

constexpr QChar LeftToRightMark(0x200E);
constexpr QChar RightToLeftMark(0x200F);

} // namespace

QString withReadingOrder(const QString &text, Qt::LayoutDirection readingOrder)
{
    // Empty text gets no mark, so the displayed text of an empty label stays empty too.
    if (text.isEmpty())
        return text;
    const QChar mark = readingOrder == Qt::RightToLeft ? RightToLeftMark : LeftToRightMark;
    // The replacement edits in place and therefore works on a copy. "A\r\nB" gives the lines "A"
    // and "B", each marked below; a blank line between them would get its mark as well.
    QStringList lines = QString(text).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
    for (QString &line : lines)
        line.prepend(mark);
    return lines.join(u'\n');
}

QString withoutReadingOrder(QString displayed)
{
    // A selection that spans lines holds paragraph separators.
    return displayed.remove(LeftToRightMark).remove(RightToLeftMark).replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace Kavmelo
