// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "data/verse_counts.h"
#include "writers/answer.h"
#include "writers/byte_buffer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kavmelo {

// The answers of one batch run, all in the same reading and form. A line
// that names a verse of the tables in digits is answered
// from what the same position was answered before; such an answer depends
// on nothing else. An answer is kept the second time its position is asked
// for, so that a batch that names each verse once (the whole Bible) keeps
// none and a batch that names them over and over copies its answers. Every
// other line is answered by appendBatchAnswer, and so is every line in
// another numbering than the tables' from chapters, whose refusal names
// its line.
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
    // What was answered to one verse, its bytes in m_kept once kept.
    struct Kept
    {
        std::uint32_t offset = 0;
        std::uint16_t size = 0; // 0 until kept
        std::uint16_t asked = 0; // times answered without it, up to 2
    };

    std::optional<std::size_t> indexOf(const DigitLine &line) const;
    bool mayKeep(Direction mode) const;

    const BatchReading &m_reading;
    AnswerForm m_form;
    // Where the verses of each book start in m_answers: the seder-books',
    // then the chapter-books'; one past the last book, the end.
    std::array<std::size_t, SdrBookCount + 2> m_sdrStart{};
    std::array<std::size_t, PrkBookCount + 2> m_prkStart{};
    std::vector<Kept> m_answers; // one a verse of each division, made at the first line read in digits
    std::string m_kept;
};

} // namespace Kavmelo
