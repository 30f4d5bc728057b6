// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/verse_text.h"
#include "forms/press_decision.h"
#include "writers/byte_buffer.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kavmelo {

// How an answer is laid out: one field a line (key, tab, value), one row of
// tab-separated values, or one JSON object on a line. The plain forms keep a
// value on its line: the lines of a seder opening stand with " / " between
// them.
enum class AnswerForm { FieldLines, TableRow, Json };

// Appends the answer to a press of the Do button, what the verse window shows
// for the same decision: the result with its texts, or the text of the
// message box that refused it. Written in UTF-8 from the decision, each text
// of the tables taken as it was made once. With `text`, a result ends with the
// field `text`: the Hebrew text of its verses in the Leningrad numbering in
// that form, joined by a blank.
void appendPressAnswer(ByteBuffer &out, const PressDecision &decision, AnswerForm form,
                       std::optional<TextForm> text = std::nullopt);

// Appends an answer that is only an error: a refusal's text, or why batch
// line `line` could not be read. A batch line's number is a field of its own
// after the error in JSON; its text names it too. A `hint` (elsewhereHint)
// follows as the field "hint": in JSON after the error and the line, on a
// line of its own, or in a row after the error's two fields.
void appendErrorAnswer(ByteBuffer &out, std::u16string_view error, AnswerForm form, std::int64_t line = 0,
                       std::u16string_view hint = {});
// The same for a press: its answer, or its refusal with `hint`.
void appendHintedPressAnswer(ByteBuffer &out, const PressDecision &decision, AnswerForm form,
                             std::optional<TextForm> text, std::u16string_view hint);

} // namespace Kavmelo
