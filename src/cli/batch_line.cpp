// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"

#include "cli/arguments.h"
#include "cli/book_names.h"

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString decoded(QByteArrayView bytes)
{
    // ASCII, as the direction and numbers nearly always are, is its own
    // UTF-8: no mark, no sequence to check.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

} // namespace

BatchFields SplitBatchLine(const BatchLine &line)
{
    if (line.tooLong)
        return {{}, u"line %1: longer than %2 bytes"_s.arg(line.number).arg(MaxBatchLineBytes)};
    // Counted before the line is split, so that a line of tabs costs no more
    // than its bytes.
    const qsizetype tabs = line.text.count('\t');
    if (tabs != 3)
        return {{}, u"line %1: expected 4 fields separated by tabs, found %2"_s.arg(line.number).arg(tabs + 1)};
    BatchFields split;
    qsizetype start = 0;
    for (int i = 0; i < 4; ++i) {
        qsizetype end = line.text.indexOf('\t', start);
        if (end < 0)
            end = line.text.size();
        split.fields[i] = decoded(line.text.sliced(start, end - start));
        start = end + 1;
    }
    return split;
}

Answer AnswerBatchLine(const BatchLine &line, const QLocale &locale)
{
    const BatchFields split = SplitBatchLine(line);
    if (!split.error.isEmpty())
        return ErrorAnswer(split.error, line.number);
    const auto &fields = split.fields;
    const std::optional<Direction> mode = ReadDirection(fields[0]);
    if (!mode)
        return ErrorAnswer(u"line %1: the direction is neither to-chapters nor to-sedarim"_s.arg(line.number),
                           line.number);
    const FoundBook book = FindBook(*mode, fields[1]);
    if (book.book == 0)
        return ErrorAnswer(u"line %1: %2"_s.arg(line.number).arg(book.error), line.number);
    return AnswerPress(*mode, book.book, fields[2], fields[3], locale);
}
