// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/reference_answers.h"

#include "forms/reference_reading.h"
#include "text/utf8.h"
#include "writers/reference_answer.h"
#include "writers/utf8_texts.h"

#include <variant>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Reads a typed text as one or more references and wraps their answers in one JSON object. Each
// reference adds its own answer to a shared buffer, whose whole content is then escaped into the
// string "answer". A refused part does not stop the parts after it.
std::string quoted(std::string_view utf8)
{
    return '"' + jsonEscaped(utf8) + '"';
}

} // namespace

std::string referenceAnswer(std::u16string_view text, Numbering numbering)
{
    const auto read = readReferences(text);
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return R"({"unread": )" + quoted(toUtf8(error->what)) + '}';
    const auto &references = std::get<std::vector<Reference>>(read);
    // The first reference alone decides the direction for the whole list, so a successful reading
    // must hold at least one.
    const bool fromSedarim = references.front().mode == Direction::ModeSdrToPrk;
    if (fromSedarim)
        numbering = Numbering::Tables;
    ByteBuffer out;
    bool refused = false;
    for (const Reference &reference : references) {
        const auto decided = decideReference(reference, numbering);
        const std::u16string hint = referenceHint(reference, numbering);
        if (const std::u16string *why = std::get_if<std::u16string>(&decided)) {
            appendErrorAnswer(out, *why, AnswerForm::Json, 0, hint);
            refused = true;
            continue;
        }
        const ReferenceDecision &decision = std::get<ReferenceDecision>(decided);
        appendReferenceAnswer(out, decision, AnswerForm::Json, std::nullopt, hint);
        // A refusal comes in two shapes: a text instead of a decision, handled above, or a Refusal
        // inside the decision, caught here once its answer is written.
        refused |= std::holds_alternative<Refusal>(decision.first);
    }
    return R"({"toChapters": )"s + (fromSedarim ? "true" : "false") + R"(, "refused": )" + (refused ? "true" : "false")
        + R"(, "answer": )" + quoted(out.view()) + '}';
}

} // namespace Kavmelo
