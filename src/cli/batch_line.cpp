// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"

#include "cli/arguments.h"
#include "cli/numbering_input.h"
#include "cli/plain_reference.h"
#include "cli/reference_answer.h"
#include "data/verse_counts.h"
#include "forms/book_names.h"
#include "forms/press_decision.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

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
    const char *start = text.data();
    const char *const end = start + text.size();
    const auto tabAt = [&](const char *tab) {
        if (line.tabs < 3)
            line.fields[std::size_t(line.tabs)] = QByteArrayView(start, tab - start);
        ++line.tabs;
        start = tab + 1;
    };
    // Eight bytes at a time, the first in the lowest bits: a byte that holds
    // a tab is zero in `word` XOR `allTabs`, which the subtraction marks by its
    // high bit; a mark that a borrow set falsely is checked away.
    constexpr quint64 allTabs = 0x0909090909090909, ones = 0x0101010101010101, highs = 0x8080808080808080;
    constexpr bool lowestFirst = std::endian::native == std::endian::little;
    const char *at = start;
    for (; lowestFirst && end - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, at, 8);
        const quint64 x = word ^ allTabs;
        for (quint64 marks = (x - ones) & ~x & highs; marks != 0; marks &= marks - 1) {
            const char *const byte = at + std::countr_zero(marks) / 8;
            if (*byte == '\t')
                tabAt(byte);
        }
    }
    for (; at < end; ++at) {
        if (*at == '\t')
            tabAt(at);
    }
    if (line.tabs == 3)
        line.fields[3] = QByteArrayView(start, end - start);
    return line;
}

// The commonest line, a direction, a book number and the unit and verse in
// ASCII digits, none of them zero ("to-chapters\t1\t1\t1"), read in one
// pass; the cut and the reading below read such a line alike. Any other line
// is none.
struct DigitLine
{
    Direction mode;
    qint16 book;
    TypedInput typed;
};

// The number of one to three ASCII digits, not zero, at `at`, followed by
// `after` (or by the end of the line where `after` is 0); `at` moved past
// them both. Zero where there is none.
qint16 smallNumber(const char *&at, const char *end, char after)
{
    int number = 0;
    const char *const start = at;
    for (; at < end && at - start < 3 && *at >= '0' && *at <= '9'; ++at)
        number = number * 10 + (*at - '0');
    if (at == start || (after ? at == end || *at++ != after : at != end))
        return 0;
    return qint16(number);
}

// Whether `text` starts with `word`, compared in one piece of known length.
template<std::size_t N> bool startsWith(QByteArrayView text, const char (&word)[N])
{
    return text.size() >= qsizetype(N - 1) && std::memcmp(text.data(), word, N - 1) == 0;
}

std::optional<DigitLine> digitLine(QByteArrayView text)
{
    DigitLine line{};
    const char *at = text.data();
    if (startsWith(text, "to-chapters\t")) {
        line.mode = Direction::ModeSdrToPrk;
        at += 12;
    } else if (startsWith(text, "to-sedarim\t")) {
        line.mode = Direction::ModePrkToSdr;
        at += 11;
    } else {
        return std::nullopt;
    }
    const char *const end = text.data() + text.size();
    line.book = smallNumber(at, end, '\t');
    if (line.book == 0 || line.book > (line.mode == Direction::ModeSdrToPrk ? SdrBookCount : PrkBookCount))
        return std::nullopt;
    line.typed.unit = smallNumber(at, end, '\t');
    line.typed.verse = line.typed.unit == 0 ? 0 : smallNumber(at, end, 0);
    if (line.typed.verse == 0)
        return std::nullopt;
    return line;
}

bool lineError(ByteBuffer &out, const BatchLine &line, const QString &what, AnswerForm form)
{
    appendErrorAnswer(out, u"line %1: %2"_s.arg(line.number).arg(what), form, line.number);
    return false;
}

// A line of one field, a reference; one that begins with a direction is a
// line of four fields whose tabs are missing.
bool appendReferenceLine(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form)
{
    if (const std::optional<PlainReference> plain = readPlainReference(line.text);
        plain && (plain->mode == Direction::ModeSdrToPrk || reading.numbering == Numbering::Tables)) {
        appendPressAnswer(out, decideTyped(plain->mode, plain->book, plain->typed), form, reading.text);
        return true;
    }
    const auto read = readReference(typedText(line.text));
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return lineError(out, line, error->what, form);
    const auto decided = decideReference(std::get<Reference>(read), reading.numbering);
    if (const QString *why = std::get_if<QString>(&decided))
        appendErrorAnswer(out, u"line %1: %2"_s.arg(line.number).arg(*why), form, line.number);
    else
        appendReferenceAnswer(out, std::get<ReferenceDecision>(decided), form, reading.text);
    return true;
}

} // namespace

BatchReading::BatchReading(const QLocale &numbersIn, Numbering chapterSide, std::optional<TextForm> textForm)
    : locale(numbersIn), asciiDigits(hasAsciiDigits(numbersIn)), numbering(chapterSide), text(textForm)
{
}

bool appendBatchAnswer(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form)
{
    if (line.tooLong)
        return lineError(out, line, u"longer than %1 bytes"_s.arg(MaxBatchLineBytes), form);
    if (reading.asciiDigits) {
        if (const std::optional<DigitLine> digits = digitLine(line.text);
            digits && (digits->mode == Direction::ModeSdrToPrk || reading.numbering == Numbering::Tables)) {
            appendPressAnswer(out, decideTyped(digits->mode, digits->book, digits->typed), form, reading.text);
            return true;
        }
    }
    const SplitLine fields = split(line.text);
    if (fields.tabs == 0 && !line.text.isEmpty() && !startsWith(line.text, "to-chapters")
        && !startsWith(line.text, "to-sedarim"))
        return appendReferenceLine(out, line, reading, form);
    if (fields.tabs != 3)
        return lineError(out, line, u"expected 4 fields separated by tabs, found %1"_s.arg(fields.tabs + 1), form);
    const auto &[direction, bookField, unit, verse] = fields.fields;
    const std::optional<Direction> mode = readDirection(direction);
    if (!mode)
        return lineError(out, line, u"the direction is neither to-chapters nor to-sedarim"_s, form);
    qint16 book = numberedBook(*mode, bookField);
    if (book == 0) {
        const FoundBook found = findBook(*mode, typedText(bookField));
        if (found.book == 0)
            return lineError(out, line, found.error, form);
        book = found.book;
    }
    if (*mode == Direction::ModePrkToSdr && reading.numbering != Numbering::Tables) {
        const auto decided =
            decideInNumbering(reading.numbering, book, typedText(unit), typedText(verse), reading.locale);
        if (const QString *refusal = std::get_if<QString>(&decided))
            appendErrorAnswer(out, u"line %1: %2"_s.arg(line.number).arg(*refusal), form, line.number);
        else
            appendPressAnswer(out, std::get<PressDecision>(decided), form, reading.text);
        return true;
    }
    // Digits and numerals, nearly every field, are read from the bytes; any
    // other text as the window reads its fields.
    if (const std::optional<TypedInput> typed = readPlainInput(unit, verse, reading.asciiDigits))
        appendPressAnswer(out, decideTyped(*mode, book, *typed), form, reading.text);
    else
        appendPressAnswer(out, decidePress(*mode, book, typedText(unit), typedText(verse), reading.locale), form,
                          reading.text);
    return true;
}

} // namespace Kavmelo
