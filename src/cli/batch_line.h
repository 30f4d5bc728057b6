// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/batch_input.h"
#include "conversion/input_reading.h"
#include "conversion/number_reading.h"
#include "data/versification.h"
#include "writers/answer.h"
#include "writers/byte_buffer.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace Kavmelo {

// How a batch reads UNIT and VERSE: their numbers in `locale`, and the chapter and verse of a to-sedarim line
// in `numbering`; and whether each result carries the text of its verses, in
// which form.
struct BatchReading
{
    explicit BatchReading(const NumberReading &locale, Numbering numbering = Numbering::Tables,
                          std::optional<TextForm> text = std::nullopt);

    const NumberReading &locale;
    Numbering numbering;
    std::optional<TextForm> text;
};

// Appends the answer to one line of a batch, DIRECTION<TAB>BOOK<TAB>UNIT<TAB>
// VERSE in UTF-8, DIRECTION "to-chapters" or "to-sedarim": the answer of a
// press of the Do button on a freshly opened verse window for that book, with
// UNIT and VERSE typed as they stand, blanks included, their numbers read as
// `reading` says. A line of one field is a reference (readReference),
// answered as appendReferenceAnswer answers it, its chapter and verse in
// the numbering of `reading`. A line that cannot be read is answered with an error that
// names its number, and gives false. A chapter and verse that the numbering
// does not have is refused with an error that names the line, an answer like
// any refusal. Any bytes give an answer. A byte-order mark within a field
// stays in it.
bool appendBatchAnswer(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form);

// A line of four fields once read: its direction, its book and its unit and
// verse as ReadInput read them.
struct ReadLine
{
    Direction mode;
    std::int16_t book;
    std::variant<TypedInput, Refusal> read;
};

// The rest of appendBatchAnswer for line `line`, read as `fields`: the press,
// in the numbering of `reading`, and its answer.
bool appendReadLine(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form,
                    const ReadLine &fields);

} // namespace Kavmelo
