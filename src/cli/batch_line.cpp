// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"

#include "cli/arguments.h"
#include "cli/book_names.h"
#include "data/verse_counts.h"
#include "forms/press_decision.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

QString decoded(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// The line cut at its tabs, in place; the tabs are counted to the last, so
// that a line of tabs costs no more than its bytes.
struct SplitLine
{
    std::array<QByteArrayView, 4> fields;
    qsizetype tabs = 0;
};

SplitLine split(QByteArrayView text)
{
    SplitLine line;
    const char *at = text.data();
    const char *const end = at + text.size();
    while (const auto *tab = static_cast<const char *>(std::memchr(at, '\t', std::size_t(end - at)))) {
        if (line.tabs < 3)
            line.fields[std::size_t(line.tabs)] = QByteArrayView(at, tab - at);
        ++line.tabs;
        at = tab + 1;
    }
    if (line.tabs == 3)
        line.fields[3] = QByteArrayView(at, end - at);
    return line;
}

// A book given by its number in ASCII digits, as FindBook reads one: held
// above every book number once past it.
qint16 numberedBook(Direction mode, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return 0;
    int number = 0;
    for (const char c : bytes) {
        if (c < '0' || c > '9')
            return 0;
        number = std::min(number * 10 + (c - '0'), 1000);
    }
    return number <= (mode == ModeSdrToPrk ? SdrBookCount : PrkBookCount) ? qint16(number) : 0;
}

bool lineError(ByteBuffer &out, const BatchLine &line, const QString &what, AnswerForm form)
{
    AppendErrorAnswer(out, u"line %1: %2"_s.arg(line.number).arg(what), form, line.number);
    return false;
}

} // namespace

BatchReading::BatchReading(const QLocale &locale) : locale(locale), asciiDigits(HasAsciiDigits(locale)) { }

bool AppendBatchAnswer(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form)
{
    if (line.tooLong)
        return lineError(out, line, u"longer than %1 bytes"_s.arg(MaxBatchLineBytes), form);
    const SplitLine fields = split(line.text);
    if (fields.tabs != 3)
        return lineError(out, line, u"expected 4 fields separated by tabs, found %1"_s.arg(fields.tabs + 1), form);
    const auto &[direction, bookField, unit, verse] = fields.fields;
    const std::optional<Direction> mode = ReadDirection(direction);
    if (!mode)
        return lineError(out, line, u"the direction is neither to-chapters nor to-sedarim"_s, form);
    qint16 book = numberedBook(*mode, bookField);
    if (book == 0) {
        const FoundBook found = FindBook(*mode, decoded(bookField));
        if (found.book == 0)
            return lineError(out, line, found.error, form);
        book = found.book;
    }
    // Digits and numerals, nearly every field, are read from the bytes; any
    // other text as the window reads its fields.
    if (const std::optional<TypedInput> typed = ReadPlainInput(unit, verse, reading.asciiDigits))
        AppendPressAnswer(out, DecideTyped(*mode, book, *typed), form);
    else
        AppendPressAnswer(out, DecidePress(*mode, book, decoded(unit), decoded(verse), reading.locale), form);
    return true;
}
