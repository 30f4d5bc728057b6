// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_reading.h"

#include "data/hebrew_numerals.h"
#include "text/strings.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Kavmelo {

namespace {

int codeOf(char16_t c)
{
    return c;
}

int codeOf(char c)
{
    return static_cast<unsigned char>(c);
}

// One to nine ASCII digits and nothing else: what nearly every field holds,
// read without the locale's machinery. Every locale reads them so, whatever
// its own digits. Over the characters of a text or the bytes of its UTF-8,
// which agree on ASCII.
template<typename Text> std::optional<int> plainDigits(Text text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const auto c : text) {
        const int code = codeOf(c);
        if (code < '0' || code > '9')
            return std::nullopt;
        value = value * 10 + (code - '0');
    }
    return value;
}

// A finite number has a digit, of the ASCII ones or of the locale's own
// (some of which lie beyond the 16-bit range): a text without one, such as
// a numeral, is no number in any locale.
bool mayHoldDigits(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char16_t c) { return isDigit(c) || isSurrogate(c); });
}

// The whole text as one number of the locale, blanks around it allowed.
// Locales read "inf" and "nan" as numbers; no position is infinite.
std::optional<double> numberIn(std::u16string_view text, const NumberReading &locale)
{
    if (const std::optional<int> digits = plainDigits(text))
        return double(*digits);
    if (!mayHoldDigits(text))
        return std::nullopt;
    const std::optional<double> value = locale.toDouble(trimmed(text));
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

enum class Reading { Accepted, Zero, Negative };

// The nearest integer, halves to the even one. A fraction that rounds to 0 is
// refused like 0; a number too large for a position stands for the largest
// 16-bit value, which the range check then refuses with the real count.
Reading readNumber(double value, std::int16_t &result)
{
    const double nearest = std::nearbyint(value);
    if (value == 0 || nearest == 0)
        return Reading::Zero;
    if (nearest < 0)
        return Reading::Negative;
    result = nearest > std::numeric_limits<std::int16_t>::max() ? std::numeric_limits<std::int16_t>::max()
                                                                : std::int16_t(nearest);
    return Reading::Accepted;
}

// A numeral of one to three letters of two bytes each, read as its text
// would be, or nothing.
bool readPlainNumeral(std::string_view bytes, std::int16_t &result)
{
    char16_t letters[3];
    if (bytes.size() < 2 || bytes.size() > 6 || bytes.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if ((lead & 0xE0) != 0xC0 || (trail & 0xC0) != 0x80)
            return false;
        letters[i / 2] = char16_t(((lead & 0x1F) << 6) | (trail & 0x3F));
    }
    return ParseHebNumeral(std::u16string_view(letters, bytes.size() / 2), result);
}

// A field of plain digits or a numeral in UTF-8, read as its text would be,
// or nothing. The digits are read as readNumber reads them; zero, and any
// other text, is left to the reading of the text.
inline bool readPlainField(std::string_view bytes, std::int16_t &result, bool &inLetters)
{
    if (const std::optional<int> digits = plainDigits(bytes)) {
        if (*digits == 0)
            return false;
        // A whole number is its own nearest integer.
        result = std::int16_t(std::min(*digits, int(std::numeric_limits<std::int16_t>::max())));
        return true;
    }
    if (!readPlainNumeral(bytes, result))
        return false;
    inLetters = true;
    return true;
}

Refusal inputError(Refusal::Reason reason)
{
    return {reason};
}

// A field that is a number of the locale is read here, or refused: zero (or a
// fraction that rounds to it) with its own message, a negative number as
// unreadable.
std::optional<Refusal> readNumericField(const std::optional<double> &number, std::int16_t &result)
{
    if (!number)
        return std::nullopt;
    switch (readNumber(*number, result)) {
    case Reading::Zero:
        return inputError(Refusal::Reason::Zero);
    case Reading::Negative:
        return inputError(Refusal::Reason::Unreadable);
    case Reading::Accepted:
        break;
    }
    return std::nullopt;
}

// A field that is no number must be a Hebrew-letter numeral, or it is refused
// as unreadable.
std::optional<Refusal> readNumeralField(std::u16string_view text, const std::optional<double> &number,
                                        std::int16_t &result, bool &inLetters)
{
    if (number)
        return std::nullopt;
    if (!ParseHebNumeral(text, result))
        return inputError(Refusal::Reason::Unreadable);
    inLetters = true;
    return std::nullopt;
}

} // namespace

std::variant<TypedInput, Refusal> ReadInput(std::u16string_view txtSdr, std::u16string_view txtPsk,
                                            const NumberReading &locale)
{
    if (txtSdr.empty())
        return inputError(Refusal::Reason::EmptyUnit);
    if (txtPsk.empty())
        return inputError(Refusal::Reason::EmptyVerse);
    // Both numeric tests come before both numeral look-ups, so a zero verse is
    // reported before an unreadable unit.
    const std::optional<double> unitNumber = numberIn(txtSdr, locale);
    const std::optional<double> verseNumber = numberIn(txtPsk, locale);
    TypedInput input;
    if (std::optional<Refusal> refusal = readNumericField(unitNumber, input.unit))
        return *refusal;
    if (std::optional<Refusal> refusal = readNumericField(verseNumber, input.verse))
        return *refusal;
    if (std::optional<Refusal> refusal = readNumeralField(txtSdr, unitNumber, input.unit, input.unitInLetters))
        return *refusal;
    if (std::optional<Refusal> refusal = readNumeralField(txtPsk, verseNumber, input.verse, input.verseInLetters))
        return *refusal;
    return input;
}

std::variant<TypedInput, Refusal> ReadInput(std::string_view txtSdr, std::string_view txtPsk,
                                            const NumberReading &locale)
{
    TypedInput input;
    if (readPlainField(txtSdr, input.unit, input.unitInLetters)
        && readPlainField(txtPsk, input.verse, input.verseInLetters))
        return input;
    return ReadInput(typedText(txtSdr), typedText(txtPsk), locale);
}

std::u16string typedText(std::string_view bytes)
{
    // A sequence cut short at the end is a U+FFFD, not held back for bytes
    // that never come; an initial byte-order mark is kept.
    return fromUtf8KeepingBom(bytes);
}

} // namespace Kavmelo
