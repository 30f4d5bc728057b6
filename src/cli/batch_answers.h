// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "data/verse_counts.h"
#include "writers/answer.h"
#include "writers/byte_buffer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Kavmelo {

// The answers of one batch run, all in the same reading and form. A line
// that names a verse of the tables in digits is answered from what the same
// verse was answered before, an answer that depends on nothing else: it is
// kept the second time its verse is asked for, so that a batch that names
// each verse once (the whole Bible) keeps none and one that names them over
// and over copies its answers. Every other line is answered by
// appendBatchAnswer, and so is a line from chapters in another numbering
// than the tables', whose refusal names its line.
class BatchAnswers
{
public:
    BatchAnswers(const BatchReading &reading, AnswerForm form);

    // Appends the answer to `line` as appendBatchAnswer does, and gives what
    // it gives.
    bool append(ByteBuffer &out, const BatchLine &line);

    // A line of four fields whose book, unit and verse are written in ASCII
    // digits as a number is written, without a sign, a blank or a leading
    // zero, one to three digits: the line that nearly every batch is made of.
    struct DigitLine
    {
        Direction mode;
        std::int16_t book, unit, verse;
    };

private:
    // Where the answer to one verse lies in m_kept, once kept.
    struct Kept
    {
        std::uint32_t offset = 0;
        std::uint32_t size = 0; // 0 until kept
    };

    // The verse's entry in m_answers, or NotInTables. A plain number, not an
    // optional: the optional's flag, written a byte at a time and read back
    // whole, stalled the copy of every answer.
    static constexpr std::size_t NotInTables = std::size_t(-1);
    std::size_t indexOf(const DigitLine &line) const;
    std::size_t verseCount() const { return m_prkStart.back(); }
    bool askedBefore(std::size_t index);
    bool mayKeep(Direction mode) const;

    const BatchReading &m_reading;
    AnswerForm m_form;
    // Where the verses of each book start in m_answers: the seder-books',
    // then the chapter-books'; one past the last book, the end.
    std::array<std::size_t, SdrBookCount + 2> m_sdrStart{};
    std::array<std::size_t, PrkBookCount + 2> m_prkStart{};
    // A bit a verse of each division, set when it is first answered; made at
    // the first line read in digits. The whole Bible once touches no more.
    std::vector<std::uint64_t> m_askedOnce;
    // An entry a verse, made when the first verse is asked for again.
    std::vector<Kept> m_answers;
    std::string m_kept;
};

} // namespace Kavmelo
