// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"

#include "forms/book_names.h"
#include "forms/press_decision.h"
#include "text/strings.h"
#include "writers/numbering_input.h"
#include "writers/plain_reference.h"
#include "writers/reference_answer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Kavmelo {

namespace {

// A text cut at its tabs into N fields, in place; the tabs are counted to the
// last, so that a line of tabs costs no more than its bytes.
template<std::size_t N> struct SplitLine
{
    std::array<std::string_view, N> fields;
    std::size_t tabs = 0;
};

template<std::size_t N> SplitLine<N> split(std::string_view text)
{
    SplitLine<N> line;
    const char *start = text.data();
    const char *const end = start + text.size();
    const auto tabAt = [&](const char *tab) {
        if (line.tabs < N - 1)
            line.fields[line.tabs] = std::string_view(start, std::size_t(tab - start));
        ++line.tabs;
        start = tab + 1;
    };
    // Eight bytes at a time, the first in the lowest bits: a byte that holds
    // a tab is zero in `word` XOR `allTabs`, which the subtraction marks by its
    // high bit; a mark that a borrow set falsely is checked away.
    constexpr std::uint64_t allTabs = 0x0909090909090909, ones = 0x0101010101010101, highs = 0x8080808080808080;
    constexpr bool lowestFirst = std::endian::native == std::endian::little;
    const char *at = start;
    for (; lowestFirst && end - at >= 8; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, at, 8);
        const std::uint64_t x = word ^ allTabs;
        for (std::uint64_t marks = (x - ones) & ~x & highs; marks != 0; marks &= marks - 1) {
            const char *const byte = at + std::countr_zero(marks) / 8;
            if (*byte == '\t')
                tabAt(byte);
        }
    }
    for (; at < end; ++at) {
        if (*at == '\t')
            tabAt(at);
    }
    if (line.tabs == N - 1)
        line.fields[N - 1] = std::string_view(start, std::size_t(end - start));
    return line;
}

// Whether `text` starts with `word`, compared in one piece of known length.
template<std::size_t N> bool startsWith(std::string_view text, const char (&word)[N])
{
    return text.size() >= N - 1 && std::memcmp(text.data(), word, N - 1) == 0;
}

// The direction that begins a line, "to-chapters" (from sedarim) or
// "to-sedarim" (from chapters), and the bytes of it and its tab.
struct LeadingDirection
{
    Direction mode;
    std::size_t length;
};

std::optional<LeadingDirection> directionAtStart(std::string_view text)
{
    if (startsWith(text, "to-chapters\t"))
        return LeadingDirection{Direction::ModeSdrToPrk, 12};
    if (startsWith(text, "to-sedarim\t"))
        return LeadingDirection{Direction::ModePrkToSdr, 11};
    return std::nullopt;
}

// An error that names the line, for a line that cannot be read.
bool lineError(ByteBuffer &out, const BatchLine &line, std::u16string_view what, AnswerForm form,
               std::u16string_view hint = {})
{
    appendErrorAnswer(out, arg(u"line %1: %2", {number(line.number), what}), form, line.number, hint);
    return false;
}

// The same for a line read whose position is refused: its answer.
bool lineRefused(ByteBuffer &out, const BatchLine &line, std::u16string_view why, AnswerForm form,
                 std::u16string_view hint)
{
    lineError(out, line, why, form, hint);
    return true;
}

// A line of one field, a reference; one that begins with a direction is a
// line of four fields whose tabs are missing.
bool appendReferenceLine(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form)
{
    if (const std::optional<PlainReference> plain = readPlainReference(line.text);
        plain && (plain->mode == Direction::ModeSdrToPrk || reading.numbering == Numbering::Tables)) {
        const PressDecision decision = decideTyped(plain->mode, plain->book, plain->typed);
        const bool refused = std::holds_alternative<Refusal>(decision);
        appendHintedPressAnswer(out, decision, form, reading.text,
                                refused ? elsewhereHint(reading.numbering, plain->mode, plain->book, plain->typed)
                                        : std::u16string());
        return true;
    }
    const auto read = readReferences(typedText(line.text));
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return lineError(out, line, error->what, form);
    // A list is answered part by part, an answer a line.
    for (const Reference &reference : std::get<std::vector<Reference>>(read)) {
        const auto decided = decideReference(reference, reading.numbering);
        const ReferenceDecision *decision = std::get_if<ReferenceDecision>(&decided);
        const bool refused = !decision || std::holds_alternative<Refusal>(decision->first);
        const std::u16string hint = refused ? referenceHint(reference, reading.numbering) : std::u16string();
        if (decision)
            appendReferenceAnswer(out, *decision, form, reading.text, hint);
        else
            lineRefused(out, line, std::get<std::u16string>(decided), form, hint);
    }
    return true;
}

} // namespace

BatchReading::BatchReading(const NumberReading &numbersIn, Numbering chapterSide, std::optional<TextForm> textForm)
    : locale(numbersIn), numbering(chapterSide), text(textForm)
{
}

bool appendBatchAnswer(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form)
{
    if (line.tooLong)
        return lineError(out, line, arg(u"longer than %1 bytes", {number(std::int64_t(MaxBatchLineBytes))}), form);
    const std::optional<LeadingDirection> direction = directionAtStart(line.text);
    if (!direction) {
        const auto tabs = std::count(line.text.begin(), line.text.end(), '\t');
        if (tabs == 0 && !line.text.empty() && !startsWith(line.text, "to-chapters")
            && !startsWith(line.text, "to-sedarim"))
            return appendReferenceLine(out, line, reading, form);
        if (tabs != 3)
            return lineError(out, line, arg(u"expected 4 fields separated by tabs, found %1", {number(tabs + 1)}),
                             form);
        return lineError(out, line, u"the direction is neither to-chapters nor to-sedarim", form);
    }
    const SplitLine<3> fields = split<3>(line.text.substr(direction->length));
    if (fields.tabs != 2)
        return lineError(out, line,
                         arg(u"expected 4 fields separated by tabs, found %1", {number(std::int64_t(fields.tabs) + 2)}),
                         form);
    const auto &[bookField, unit, verse] = fields.fields;
    const Direction mode = direction->mode;
    std::int16_t book = numberedBook(mode, bookField);
    if (book == 0) {
        const FoundBook found = findBook(mode, typedText(bookField));
        if (found.book == 0)
            return lineError(out, line, found.error, form);
        book = found.book;
    }
    return appendReadLine(out, line, reading, form, {mode, book, ReadInput(unit, verse, reading.locale)});
}

bool appendReadLine(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form,
                    const ReadLine &fields)
{
    const auto &[mode, book, read] = fields;
    // Nearly every line is pressed as it stands, without a numbering's
    // verse to find first.
    if (mode == Direction::ModeSdrToPrk || reading.numbering == Numbering::Tables) {
        appendTypedAnswer(out, reading.numbering, mode, book, read, form, reading.text);
        return true;
    }
    const auto decided = decideInNumbering(reading.numbering, mode, book, read);
    const std::u16string hint = elsewhereHint(reading.numbering, mode, book, read);
    if (const std::u16string *why = std::get_if<std::u16string>(&decided))
        return lineRefused(out, line, *why, form, hint);
    appendHintedPressAnswer(out, std::get<PressDecision>(decided), form, reading.text, hint);
    return true;
}

} // namespace Kavmelo
