// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/answer.h"

#include <QByteArrayView>

// Answers one line of a batch, given without its line feed:
// DIRECTION<TAB>BOOK<TAB>UNIT<TAB>VERSE in UTF-8, DIRECTION "to-chapters" or
// "to-sedarim". Each line is a press of its own on a freshly activated verse
// window. UNIT and VERSE are typed as they stand, blanks included; a carriage
// return that ends the line belongs to its line end, not to VERSE. A line
// that cannot be read is answered with an error that names `lineNumber`.
// Any bytes give an answer.
Answer AnswerBatchLine(QByteArrayView line, qint64 lineNumber);
