// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_reading.h"

#include "data/hebrew_numerals.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The whole text as one number of the locale, blanks around it allowed.
// Qt reads "inf" and "nan" as numbers; no position is infinite.
std::optional<double> numberIn(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

enum class Reading { Accepted, Zero, Negative };

// The nearest integer, halves to the even one. A fraction that rounds to 0 is
// refused like 0; a number too large for a position stands for the largest
// 16-bit value, which the range check then refuses with the real count.
Reading readNumber(double value, qint16 &result)
{
    const double nearest = std::nearbyint(value);
    if (value == 0 || nearest == 0)
        return Reading::Zero;
    if (nearest < 0)
        return Reading::Negative;
    result = nearest > std::numeric_limits<qint16>::max() ? std::numeric_limits<qint16>::max() : qint16(nearest);
    return Reading::Accepted;
}

Refusal inputError(const QString &text)
{
    return {text, Refusal::Icon::Error};
}

// A field that is a number of the locale is read here, or refused: zero (or a
// fraction that rounds to it) with its own message, a negative number as
// unreadable.
std::optional<Refusal> readNumericField(const std::optional<double> &number, qint16 &result)
{
    if (!number)
        return std::nullopt;
    switch (readNumber(*number, result)) {
    case Reading::Zero:
        return inputError(InputMessages::Zero);
    case Reading::Negative:
        return inputError(InputMessages::Unreadable);
    case Reading::Accepted:
        break;
    }
    return std::nullopt;
}

// A field that is no number must be a Hebrew-letter numeral, or it is refused
// as unreadable.
std::optional<Refusal> readNumeralField(const QString &text, const std::optional<double> &number, qint16 &result,
                                        bool &inLetters)
{
    if (number)
        return std::nullopt;
    if (!ParseHebNumeral(text, result))
        return inputError(InputMessages::Unreadable);
    inLetters = true;
    return std::nullopt;
}

} // namespace

std::variant<TypedInput, Refusal> ReadInput(const QString &txtSdr, const QString &txtPsk, const QLocale &locale)
{
    if (txtSdr.isEmpty())
        return inputError(InputMessages::EmptyUnit);
    if (txtPsk.isEmpty())
        return inputError(InputMessages::EmptyVerse);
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
