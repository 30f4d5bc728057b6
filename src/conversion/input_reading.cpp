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

// A field that is a number of the locale is read here, or refused: zero (or a
// fraction that rounds to it) with its own message, a negative number as
// unreadable.
bool readNumericField(const std::optional<double> &number, qint16 &result, MessageBoxes &messages)
{
    if (!number)
        return true;
    switch (readNumber(*number, result)) {
    case Reading::Zero:
        messages.showError(InputMessages::Zero);
        return false;
    case Reading::Negative:
        messages.showError(InputMessages::Unreadable);
        return false;
    case Reading::Accepted:
        break;
    }
    return true;
}

// A field that is no number must be a Hebrew-letter numeral, or it is refused
// as unreadable.
bool readNumeralField(const QString &text, const std::optional<double> &number, qint16 &result, bool &inLetters,
                      MessageBoxes &messages)
{
    if (number)
        return true;
    if (!ParseHebNumeral(text, result)) {
        messages.showError(InputMessages::Unreadable);
        return false;
    }
    inLetters = true;
    return true;
}

} // namespace

bool ReadInput(const QString &txtSdr, const QString &txtPsk, qint16 &unit, qint16 &verse, ProgramState &state,
               MessageBoxes &messages, const QLocale &locale)
{
    if (txtSdr.isEmpty()) {
        messages.showError(InputMessages::EmptyUnit);
        return false;
    }
    if (txtPsk.isEmpty()) {
        messages.showError(InputMessages::EmptyVerse);
        return false;
    }
    // Both numeric tests come before both numeral look-ups, so a zero verse is
    // reported before an unreadable unit.
    const std::optional<double> unitNumber = numberIn(txtSdr, locale);
    const std::optional<double> verseNumber = numberIn(txtPsk, locale);
    return readNumericField(unitNumber, unit, messages) && readNumericField(verseNumber, verse, messages)
        && readNumeralField(txtSdr, unitNumber, unit, state.UnitInLetters, messages)
        && readNumeralField(txtPsk, verseNumber, verse, state.PskInLetters, messages);
}
