// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/page_press.h"

#include "conversion/input_reading.h"
#include "forms/book_names.h"
#include "text/strings.h"
#include "writers/numbering_input.h"

#include <variant>

using namespace std::literals;

namespace Kavmelo {

void appendPagePress(ByteBuffer &out, Direction mode, std::string_view book, std::string_view unit,
                     std::string_view verse, std::optional<TextForm> text, AnswerForm form)
{
    std::int16_t number = numberedBook(mode, book);
    if (number == 0) {
        const FoundBook found = findBook(mode, typedText(book));
        if (found.book == 0)
            return appendErrorAnswer(out, arg(u"line %1: %2", {u"1", found.error}), form, 1);
        number = found.book;
    }
    const auto read = ReadInput(unit, verse, cNumberReading());
    const PressDecision decision = decideTyped(mode, number, read);
    const bool refused = std::holds_alternative<Refusal>(decision);
    appendHintedPressAnswer(out, decision, form, text,
                            refused ? elsewhereHint(Numbering::Tables, mode, number, read) : std::u16string());
}

} // namespace Kavmelo
