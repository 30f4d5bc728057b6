// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/answer.h"
#include "cli/batch_input.h"
#include "cli/byte_buffer.h"

#include <QLocale>

// How a batch reads the numbers of UNIT and VERSE: in `locale`, whose digits
// are the ASCII ones or not.
struct BatchReading
{
    explicit BatchReading(const QLocale &locale);

    QLocale locale;
    bool asciiDigits;
};

// Appends the answer to one line of a batch, DIRECTION<TAB>BOOK<TAB>UNIT<TAB>
// VERSE in UTF-8, DIRECTION "to-chapters" or "to-sedarim": the answer of a
// press of the Do button on a freshly opened verse window for that book, with
// UNIT and VERSE typed as they stand, blanks included, their numbers read as
// `reading` says. A line that cannot be read is answered with an error that
// names its number, and gives false. Any bytes give an answer. A byte-order
// mark within a field stays in it.
bool AppendBatchAnswer(ByteBuffer &out, const BatchLine &line, const BatchReading &reading, AnswerForm form);
