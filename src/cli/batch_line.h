// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/answer.h"
#include "cli/batch_input.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

// The fields of a batch line: DIRECTION<TAB>BOOK<TAB>UNIT<TAB>VERSE in UTF-8,
// or why the line has other fields. A byte-order mark within the line stays
// in its field.
struct BatchFields
{
    std::array<QString, 4> fields; // empty when `error` is not
    QString error;
};
BatchFields SplitBatchLine(const BatchLine &line);

// Answers one line of a batch, DIRECTION "to-chapters" or "to-sedarim".
// Each line is a press of its own on a freshly activated verse window. UNIT
// and VERSE are typed as they stand, blanks included, and their numbers read
// in `locale`. A line that cannot be read is answered with an error that
// names its number. The chapter and verse of a to-sedarim line are of
// `numbering`; one that it does not have is refused with an error that names
// the line, which is an answer like any refusal. Any bytes give an answer.
Answer AnswerBatchLine(const BatchLine &line, const QLocale &locale, Numbering numbering = Numbering::Tables);
