// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"

#include "cli/arguments.h"

using namespace Qt::StringLiterals;

namespace {

Answer lineError(qint64 lineNumber, const QString &what)
{
    return ErrorAnswer(u"line %1: %2"_s.arg(lineNumber).arg(what));
}

} // namespace

Answer AnswerBatchLine(QByteArrayView line, qint64 lineNumber)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const QStringList fields = QString::fromUtf8(line).split(u'\t');
    if (fields.size() != 4)
        return lineError(lineNumber, u"expected 4 fields separated by tabs, found %1"_s.arg(fields.size()));

    const std::optional<Direction> mode = ReadDirection(fields[0]);
    if (!mode)
        return lineError(lineNumber, u"the direction is neither to-chapters nor to-sedarim"_s);
    const qint16 book = ReadBook(*mode, fields[1]);
    if (book == 0)
        return lineError(lineNumber, NoSuchBook(*mode));
    return AnswerPress(*mode, book, fields[2], fields[3]);
}
