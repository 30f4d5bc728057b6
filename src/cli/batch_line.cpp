// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"

#include "cli/arguments.h"
#include "cli/book_names.h"
#include "data/digit_texts.h"
#include "data/hebrew_numerals.h"

#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A number of one to three digits without a leading zero, up to the largest
// chapter, verse or seder number.
std::optional<int> smallNumber(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > 3 || (bytes.size() > 1 && bytes[0] == '0'))
        return std::nullopt;
    int number = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number <= MaxHebNumeral ? std::optional(number) : std::nullopt;
}

QString decoded(QByteArrayView bytes)
{
    // Nearly every field is a direction or the number of a book, unit or
    // verse: texts written once and shared, so that a line allocates none.
    static const QString toChapters = u"to-chapters"_s;
    static const QString toSedarim = u"to-sedarim"_s;
    if (const std::optional<int> number = smallNumber(bytes))
        return DigitText(*number);
    if (bytes == QByteArrayView("to-chapters"))
        return toChapters;
    if (bytes == QByteArrayView("to-sedarim"))
        return toSedarim;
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
    for (QString &field : split.fields) {
        qsizetype end = line.text.indexOf('\t', start);
        if (end < 0)
            end = line.text.size();
        field = decoded(line.text.sliced(start, end - start));
        start = end + 1;
    }
    return split;
}

Answer AnswerBatchLine(const BatchLine &line, const QLocale &locale, Numbering numbering)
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
    if (*mode == ModeSdrToPrk)
        return AnswerPress(*mode, book.book, fields[2], fields[3], locale);
    const TablesTyping typed = TypedInTables(numbering, book.book, fields[2], fields[3], locale);
    if (!typed.error.isEmpty())
        return LineRefusal(typed.error, line.number);
    return AnswerPress(*mode, book.book, typed.unit, typed.verse, locale);
}
