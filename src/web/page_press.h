// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "writers/answer.h"
#include "writers/byte_buffer.h"

#include <optional>
#include <string_view>

namespace Kavmelo {

// Appends the answer to a press of Do on the page, as `kavmelo-cli batch`
// answers the line DIRECTION<TAB>BOOK<TAB>UNIT<TAB>VERSE (UTF-8) in the
// tables' numbering with C numbers: BOOK the book's number in the list of
// `mode` or any of its spellings, UNIT and VERSE as typed. A book that names
// none is answered with the error of its line, which is line 1.
void appendPagePress(ByteBuffer &out, Direction mode, std::string_view book, std::string_view unit,
                     std::string_view verse, std::optional<TextForm> text, AnswerForm form = AnswerForm::Json);

} // namespace Kavmelo
