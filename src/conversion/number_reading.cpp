// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/number_reading.h"

#include "text/strings.h"
#include "text/unicode.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace Kavmelo {

namespace {

// The double that `number` (digits, a point, an exponent: nothing else)
// writes; none beyond a double's range. std::from_chars reads it whatever
// the C library's locale; where the library has no from_chars for doubles
// (the web page's), strtod does, in the "C" locale that a page never leaves.
std::optional<double> readDouble(const std::string &number)
{
#if defined(__cpp_lib_to_chars)
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
#else
    errno = 0;
    char *end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    if (errno == ERANGE || end != number.data() + number.size())
        return std::nullopt;
    return value;
#endif
}

// The text in ASCII, the minus sign U+2212 read as '-'; nothing for any other
// character beyond ASCII, which no number of the C locale holds.
std::optional<std::string> asciiOf(std::u16string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\u2212')
            ascii += '-';
        else if (c < 0x80)
            ascii += char(c);
        else
            return std::nullopt;
    }
    return ascii;
}

bool isSign(char c)
{
    return c == '+' || c == '-';
}

bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i]) != lower[i])
            return false;
    }
    return true;
}

// The digits before the point, the group separator ',' allowed between
// groups of three with one to three digits before the first; `digits`
// gets them without the separators.
bool readWhole(std::string_view whole, std::string &digits)
{
    std::size_t group = 0;
    bool grouped = false;
    for (const char c : whole) {
        if (c == ',') {
            if (grouped ? group != 3 : group < 1 || group > 3)
                return false;
            grouped = true;
            group = 0;
            continue;
        }
        if (!isAsciiDigit(c))
            return false;
        digits += c;
        ++group;
    }
    return !grouped || group == 3;
}

bool allDigits(std::string_view text)
{
    for (const char c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

class CReading final : public NumberReading
{
public:
    std::optional<double> toDouble(std::u16string_view text) const override
    {
        const std::optional<std::string> ascii = asciiOf(trimmed(text));
        if (!ascii)
            return std::nullopt;
        std::string_view rest = *ascii;

        // "nan" stands alone; "inf" may have a sign, and case counts for
        // neither.
        if (equalsIgnoringAsciiCase(rest, "nan"))
            return std::numeric_limits<double>::quiet_NaN();
        bool negative = false;
        if (!rest.empty() && isSign(rest.front())) {
            negative = rest.front() == '-';
            rest.remove_prefix(1);
        }
        if (equalsIgnoringAsciiCase(rest, "inf"))
            return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

        // [sign] whole [. fraction] [e|E [sign] digits], a digit before or
        // after the point.
        std::string number = negative ? "-" : "";
        const std::size_t exponentAt = rest.find_first_of("eE");
        const std::string_view mantissa = rest.substr(0, exponentAt);
        const std::size_t pointAt = mantissa.find('.');
        const std::string_view whole = mantissa.substr(0, pointAt);
        const std::string_view fraction =
            pointAt == std::string_view::npos ? std::string_view() : mantissa.substr(pointAt + 1);
        if (!readWhole(whole, number) || !allDigits(fraction) || (whole.empty() && fraction.empty()))
            return std::nullopt;
        number += '.';
        number += fraction;
        if (exponentAt != std::string_view::npos) {
            std::string_view exponent = rest.substr(exponentAt + 1);
            number += 'e';
            if (!exponent.empty() && isSign(exponent.front())) {
                number += exponent.front();
                exponent.remove_prefix(1);
            }
            if (exponent.empty() || !allDigits(exponent))
                return std::nullopt;
            number += exponent;
        }

        // A number beyond the range of a double, too large or too near zero
        // to be told from it, is none.
        return readDouble(number);
    }
};

} // namespace

const NumberReading &cNumberReading()
{
    static const CReading reading;
    return reading;
}

} // namespace Kavmelo
