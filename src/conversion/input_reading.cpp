// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_reading.h"

#include "data/hebrew_numerals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Whether the locale writes its digits as the ASCII ones; asked once for each
// locale in turn, as the same one comes with every press.
bool hasAsciiDigits(const QLocale &locale)
{
    thread_local QLocale asked = QLocale::c();
    thread_local bool ascii = true;
    if (!(locale == asked)) {
        asked = locale;
        ascii = locale.zeroDigit() == u"0"_s;
    }
    return ascii;
}

// One to nine ASCII digits and nothing else, as the locale reads them where
// its digits are the ASCII ones: what nearly every field holds, read without
// the locale's machinery.
std::optional<double> plainDigits(const QString &text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return double(value);
}

// A finite number has a digit, of the ASCII ones or of the locale's own
// (some of which lie beyond the 16-bit range): a text without one, such as
// a numeral, is no number in any locale.
bool mayHoldDigits(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() || c.isSurrogate(); });
}

// The whole text as one number of the locale, blanks around it allowed.
// Qt reads "inf" and "nan" as numbers; no position is infinite.
std::optional<double> numberIn(const QString &text, const QLocale &locale)
{
    if (const std::optional<double> digits = plainDigits(text); digits && hasAsciiDigits(locale))
        return digits;
    if (!mayHoldDigits(text))
        return std::nullopt;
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
