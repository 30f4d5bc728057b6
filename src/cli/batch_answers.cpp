// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_answers.h"

#include <cstring>
#include <limits>

namespace Kavmelo {

namespace {

// A number of one to three ASCII digits without a leading zero at `at`,
// `at` moved past it; 0 for anything else.
std::int16_t smallNumberAt(const char *&at, const char *end)
{
    if (at == end || *at < '1' || *at > '9')
        return 0;
    const char *const start = at;
    int value = 0;
    while (at < end && at - start < 3 && *at >= '0' && *at <= '9')
        value = value * 10 + (*at++ - '0');
    return std::int16_t(value);
}

// The bytes of the direction that begins a line, its tab included.
constexpr std::string_view ToChapters("to-chapters\t"), ToSedarim("to-sedarim\t");

bool startsWith(std::string_view text, std::string_view word)
{
    return text.size() >= word.size() && std::memcmp(text.data(), word.data(), word.size()) == 0;
}

// The end of the verses of each book, from the first book's start: entry
// b is where book b starts, entry count + 1 the end.
template<std::size_t N>
void bookStarts(std::array<std::size_t, N> &starts, std::size_t first, std::int16_t (*units)(int),
                std::int16_t (*before)(int, int))
{
    starts[1] = first;
    for (int book = 1; book + 1 < int(N); ++book)
        starts[std::size_t(book) + 1] = starts[std::size_t(book)] + std::size_t(before(book, units(book) + 1));
}

// The line as a DigitLine into `line`, or false. Written in place, so that
// the caller reads back no half-written copy.
bool readDigitLine(std::string_view text, BatchAnswers::DigitLine &line)
{
    std::size_t skip = 0;
    if (startsWith(text, ToChapters)) {
        line.mode = Direction::ModeSdrToPrk;
        skip = ToChapters.size();
    } else if (startsWith(text, ToSedarim)) {
        line.mode = Direction::ModePrkToSdr;
        skip = ToSedarim.size();
    } else {
        return false;
    }
    const char *at = text.data() + skip;
    const char *const end = text.data() + text.size();
    // Each number ends at its tab, the last at the line's end.
    const auto field = [&](std::int16_t &number, bool last) {
        number = smallNumberAt(at, end);
        if (number == 0 || (last ? at != end : at == end || *at++ != '\t'))
            number = 0;
        return number != 0;
    };
    if (!field(line.book, false) || !field(line.unit, false) || !field(line.verse, true))
        return false;
    return true;
}

} // namespace

BatchAnswers::BatchAnswers(const BatchReading &reading, AnswerForm form) : m_reading(reading), m_form(form)
{
    bookStarts(m_sdrStart, 0, SdrCount, PskBeforeSdr);
    bookStarts(m_prkStart, m_sdrStart.back(), PrkCount, PskBeforePrk);
}

std::size_t BatchAnswers::indexOf(const DigitLine &line) const
{
    const bool fromSedarim = line.mode == Direction::ModeSdrToPrk;
    const int books = fromSedarim ? SdrBookCount : PrkBookCount;
    if (line.book > books)
        return NotInTables;
    const int units = fromSedarim ? SdrCount(line.book) : PrkCount(line.book);
    if (line.unit > units)
        return NotInTables;
    const int verses = fromSedarim ? PskInSdr(line.book, line.unit) : PskInPrk(line.book, line.unit);
    if (line.verse > verses)
        return NotInTables;
    const std::size_t bookStart = fromSedarim ? m_sdrStart[std::size_t(line.book)] : m_prkStart[std::size_t(line.book)];
    const int before = fromSedarim ? PskBeforeSdr(line.book, line.unit) : PskBeforePrk(line.book, line.unit);
    return bookStart + std::size_t(before) + std::size_t(line.verse - 1);
}

// From chapters in another numbering a refusal names its line.
bool BatchAnswers::mayKeep(Direction mode) const
{
    return mode == Direction::ModeSdrToPrk || m_reading.numbering == Numbering::Tables;
}

// Whether the verse was answered before; from now on it was.
bool BatchAnswers::askedBefore(std::size_t index)
{
    if (m_askedOnce.empty())
        m_askedOnce.resize((verseCount() + 63) / 64);
    std::uint64_t &word = m_askedOnce[index / 64];
    const std::uint64_t bit = std::uint64_t{1} << (index % 64);
    const bool before = (word & bit) != 0;
    word |= bit;
    return before;
}

bool BatchAnswers::append(ByteBuffer &out, const BatchLine &line)
{
    DigitLine digits;
    const std::size_t index = readDigitLine(line.text, digits) ? indexOf(digits) : NotInTables;
    if (index == NotInTables)
        return appendBatchAnswer(out, line, m_reading, m_form);
    if (!m_answers.empty() && m_answers[index].size > 0) {
        const Kept &kept = m_answers[index];
        out.append(m_kept.data() + kept.offset, kept.size);
        return true;
    }
    const std::size_t start = out.size();
    const bool read =
        appendReadLine(out, line, m_reading, m_form, {digits.mode, digits.book, TypedInput{digits.unit, digits.verse}});
    const std::size_t size = out.size() - start;
    if (read && mayKeep(digits.mode) && askedBefore(index)
        && m_kept.size() + size <= std::numeric_limits<std::uint32_t>::max()) {
        if (m_answers.empty())
            m_answers.resize(verseCount());
        m_answers[index] = {std::uint32_t(m_kept.size()), std::uint32_t(size)};
        m_kept.append(out.view().substr(start));
    }
    return read;
}

} // namespace Kavmelo
