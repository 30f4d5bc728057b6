// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/versification.h"
#include "forms/press_decision.h"
#include "forms/reference_reading.h"
#include "writers/answer.h"
#include "writers/byte_buffer.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Kavmelo {

// A reference pressed: the press of its first verse, and for a range of
// more than one verse of the tables the result of its last.
struct ReferenceDecision
{
    PressDecision first;
    std::optional<PressResult> last;
};

// The presses of a reference, each position typed into a freshly opened
// verse window for its book, so that a position that the window refuses is
// refused with the window's message. A chapter position is read in
// `numbering`; a psalm's title, the same verses in every numbering, and a
// seder position have one. A reference that the numbering writes for
// verses of the tables is those verses: a range of one verse of the tables
// (a verse that the numbering divides, as OSIS writes Exodus 20:13
// "Exod.20.13-Exod.20.16") is that verse, and a verse of two verses of the
// tables (English 1 Samuel 20:42, the tables' 20:42 and 21:1) the range of
// both, so that every reference that Kavmelo writes reads back to the verses
// it holds, its own among them. Elsewhere, where two verses of the tables
// hold a position of the numbering, the first. Why the numbering
// has no such verse, the psalm no title, or the range ends before it
// begins, in English instead.
std::variant<ReferenceDecision, std::u16string> decideReference(const Reference &reference, Numbering numbering);

// Where a chapter position of `reference` that `numbering` refuses is in
// another numbering (elsewhereHint), the first position's before the last's;
// empty where there is none.
std::u16string referenceHint(const Reference &reference, Numbering numbering);

// Appends the answer to a reference: a verse is answered as the press of
// the same position; a range as its first and last verse and the units of
// the other division that it touches, from the first verse's to the last
// verse's (counted on from 1 into the next book where a range from sedarim
// crosses from one chapter-book into another). In JSON one object with the
// two answers under "first" and "last" and the list "units"; as a row
// "range", the first verse's fields, the last verse's and the units
// separated by ";"; one field a line, the first verse's fields after
// "first_", the last's after "last_" and the line "units". With `text`, each
// of the two answers ends with the text of its verse, as appendPressAnswer's.
void appendReferenceAnswer(ByteBuffer &out, const ReferenceDecision &decision, AnswerForm form,
                           std::optional<TextForm> text = std::nullopt, std::u16string_view hint = {});

} // namespace Kavmelo
