// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/versification.h"
#include "forms/numbering_choice.h"
#include "forms/press_decision.h"
#include "writers/answer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Kavmelo {

// A press of the fields as ReadInput read them, or its refusal, whose
// chapter and verse, from chapters, are typed in `numbering`: the verse of
// the tables that holds the one typed is pressed, its unit and verse in
// letters where they were typed so. A position that the numbering does not
// have (a chapter or verse past its count, a verse that the tables do not
// count) gives the reason in English instead. From sedarim, the press.
std::variant<PressDecision, std::u16string> decideInNumbering(Numbering numbering, Direction mode, std::int16_t book,
                                                              const std::variant<TypedInput, Refusal> &read);

// For a chapter position typed in `numbering` that it refuses as past its
// chapters or verses but that another numbering has, where that is and how
// to ask for it: "Num 25:19 is not in the tables' numbering; in the
// Leningrad numbering (--numbering wlc) it is the tables' 26:1". Empty for
// any other input.
std::u16string elsewhereHint(Numbering numbering, Direction mode, std::int16_t book,
                             const std::variant<TypedInput, Refusal> &read);

// The answer to a press whose chapter and verse, from chapters, are typed in
// the tables' numbering (or any press from sedarim), as a batch line or the
// web page writes it: a refusal with the hint of another numbering that has
// the verse.
void appendTypedAnswer(ByteBuffer &out, Numbering numbering, Direction mode, std::int16_t book,
                       const std::variant<TypedInput, Refusal> &read, AnswerForm form, std::optional<TextForm> text);

} // namespace Kavmelo
