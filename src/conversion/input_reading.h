// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/number_reading.h"
#include "conversion/refusal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Kavmelo {

// The four refusals of the input fields, shown with the error icon.
namespace InputMessages {
inline const std::u16string EmptyUnit = u"  נא להזין נתונים עבור הסדר / הפרק הנדרש ";
inline const std::u16string EmptyVerse = u"  נא להזין נתונים עבור הפסוק הנדרש ";
inline const std::u16string Zero = u"  הערך 0 אינו חוקי ";
inline const std::u16string Unreadable =
    u"  הערכים שהזנת שגויים, הזן מספרים או אותיות עבריות ללא רווחים או סימנים נוספים ";
} // namespace InputMessages

// The two fields as read: the unit and the verse, and which of them was
// written in Hebrew letters, so that the result is shown the same way.
struct TypedInput
{
    std::int16_t unit = 0;
    std::int16_t verse = 0;
    bool unitInLetters = false;
    bool verseInLetters = false;
};

// Reads the unit field `txtSdr` and the verse field `txtPsk`, each as a number
// in `locale` or as a Hebrew-letter numeral. Empty fields, zero and unreadable
// text are refused with the error icon: the first refusal in the order empty
// unit, empty verse, zero or negative unit, zero or negative verse, unreadable
// unit, unreadable verse.
std::variant<TypedInput, Refusal> ReadInput(std::u16string_view txtSdr, std::u16string_view txtPsk,
                                            const NumberReading &locale = cNumberReading());

// The same from the UTF-8 bytes of the fields, where a line of input holds
// them, read as their typedText is. Digits and numerals, what nearly every
// field of a batch holds, are read from the bytes; only another text is
// decoded first.
std::variant<TypedInput, Refusal> ReadInput(std::string_view txtSdr, std::string_view txtPsk,
                                            const NumberReading &locale);

// A field of a batch line or an argument as the text a user types into the
// window: its bytes read as UTF-8, each byte that belongs to no whole
// sequence (one cut short at the end too) a U+FFFD, which no number, numeral
// or book name holds, and a byte-order mark a character like any other,
// wherever it stands.
std::u16string typedText(std::string_view bytes);

} // namespace Kavmelo
