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
    appendTypedAnswer(out, Numbering::Tables, mode, number, ReadInput(unit, verse, cNumberReading()), form, text);
}

} // namespace Kavmelo
