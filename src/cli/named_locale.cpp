// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/named_locale.h"

#include "text/strings.h"
#include "text/unicode.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/uvernum.h>

namespace Kavmelo {

namespace {

// ICU's functions carry its major version in their names, as its headers
// rename them: "unum_open" is "unum_open_72".
#define KAVMELO_TEXT_OF(x) #x
#define KAVMELO_NAME_OF(x) KAVMELO_TEXT_OF(x)

// The few functions of ICU's C interface that give a locale's symbols,
// looked up in the library once it is loaded.
struct Icu
{
    decltype(&unum_open) open = nullptr;
    decltype(&unum_close) close = nullptr;
    decltype(&unum_getSymbol) getSymbol = nullptr;
    decltype(&unum_getAttribute) getAttribute = nullptr;
    decltype(&unum_setAttribute) setAttribute = nullptr;
    decltype(&unum_formatDouble) formatDouble = nullptr;
    decltype(&uloc_countAvailable) countAvailable = nullptr;
    decltype(&uloc_getAvailable) getAvailable = nullptr;
    decltype(&uloc_getLanguage) getLanguage = nullptr;
    decltype(&uloc_getCountry) getCountry = nullptr;
};

template<typename Function> bool lookUp(void *library, const char *name, Function &function)
{
    void *const address = dlsym(library, name);
    static_assert(sizeof(address) == sizeof(function));
    std::memcpy(&function, &address, sizeof(function));
    return address != nullptr;
}

const Icu *icu()
{
    static const std::optional<Icu> loaded = []() -> std::optional<Icu> {
        // The library of formats; its dependency, the common library, comes
        // with it, and the look-up finds the locale functions there.
        void *const library = dlopen("libicui18n.so." KAVMELO_NAME_OF(U_ICU_VERSION_MAJOR_NUM), RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return std::nullopt;
        Icu found;
        if (lookUp(library, KAVMELO_NAME_OF(unum_open), found.open)
            && lookUp(library, KAVMELO_NAME_OF(unum_close), found.close)
            && lookUp(library, KAVMELO_NAME_OF(unum_getSymbol), found.getSymbol)
            && lookUp(library, KAVMELO_NAME_OF(unum_getAttribute), found.getAttribute)
            && lookUp(library, KAVMELO_NAME_OF(unum_setAttribute), found.setAttribute)
            && lookUp(library, KAVMELO_NAME_OF(unum_formatDouble), found.formatDouble)
            && lookUp(library, KAVMELO_NAME_OF(uloc_countAvailable), found.countAvailable)
            && lookUp(library, KAVMELO_NAME_OF(uloc_getAvailable), found.getAvailable)
            && lookUp(library, KAVMELO_NAME_OF(uloc_getLanguage), found.getLanguage)
            && lookUp(library, KAVMELO_NAME_OF(uloc_getCountry), found.getCountry))
            return found;
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

// What a locale writes numbers with.
struct NumberSymbols
{
    std::u16string decimal, group, minus, plus, exponent;
    char32_t zero = U'0';
    // The digits of the last group, of each group before it, and the fewest
    // before the first separator.
    int lastGroup = 3, higherGroups = 3, firstGroupAtLeast = 1;
    // A few locales read an exponent after "E" but not after "e".
    bool lowercaseExponent = true;
};

// One character of a number as the C locale writes it: a digit, a sign, '.',
// 'e' of the exponent, ',' of a group, or a lowercase ASCII letter (of "inf"
// and "nan", and 'e' again); 0 for another character.
struct CChar
{
    char c = 0;
    bool letter = false;
};

bool equalIgnoringCase(char32_t c, std::u16string_view symbol)
{
    return !symbol.empty() && codeUnitCount(codePointAt(symbol, 0)) == symbol.size()
        && toCaseFolded(c) == toCaseFolded(codePointAt(symbol, 0));
}

CChar cCharOf(const NumberSymbols &symbols, std::u16string_view in)
{
    if (in == symbols.plus || in == u"+")
        return {'+'};
    if (in == symbols.minus || in == u"-" || in == u"\u2212")
        return {'-'};
    if (in == symbols.decimal)
        return {'.'};
    const char32_t c = codePointAt(in, 0);
    if (equalIgnoringCase(c, symbols.exponent))
        return {'e'};
    if (in == symbols.group)
        return {','};
    // A blank typed for a group separator that is a no-break space.
    if ((symbols.group == u"\u00A0" || symbols.group == u"\u202F") && in == u" ")
        return {','};
    // Suzhou's digits have their zero apart from the others.
    if (symbols.zero == U'\u3007') {
        if (c == symbols.zero)
            return {'0'};
        if (c > U'\u3020' && c <= U'\u3029')
            return {char('0' + (c - U'\u3020'))};
    } else if (c >= symbols.zero && c < symbols.zero + 10) {
        return {char('0' + (c - symbols.zero))};
    }
    if (isAsciiDigit(c))
        return {char(c)};
    if (c == U'e' && !symbols.lowercaseExponent)
        return {};
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
        return {char(c | 0x20), true};
    return {};
}

// A text read with a locale's symbols: blanks around it, digits in groups
// that the separator stands between, the decimal separator once and before
// any exponent. The number as the C locale writes it is then read as the C
// locale reads it.
class SymbolsReading final : public NumberReading
{
public:
    explicit SymbolsReading(NumberSymbols symbols) : m_symbols(std::move(symbols)) { }

    std::optional<double> toDouble(std::u16string_view typed) const override
    {
        const std::u16string_view text = trimmed(typed);
        if (text.empty())
            return std::nullopt;
        std::u16string c;
        c.reserve(text.size());
        bool digitsBegun = false, pointSeen = false, exponentSeen = false;
        bool grouping = false, endsInSeparator = false;
        int groupDigits = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t size = codeUnitCount(codePointAt(text, at));
            const CChar out = cCharOf(m_symbols, text.substr(at, size));
            at += size;
            endsInSeparator = false;
            if (out.c == 0)
                return std::nullopt;
            const bool exponent = out.c == 'e' && !out.letter;
            if (out.c == '.' && (pointSeen || exponentSeen))
                return std::nullopt;
            if (out.c == ',') {
                if (pointSeen || exponentSeen)
                    return std::nullopt;
                const bool fits = grouping ? groupDigits == m_symbols.higherGroups
                                           : digitsBegun && groupDigits >= m_symbols.firstGroupAtLeast
                        && groupDigits < m_symbols.higherGroups + m_symbols.firstGroupAtLeast;
                if (!fits)
                    return std::nullopt;
                grouping = endsInSeparator = true;
                groupDigits = 0;
                continue;
            }
            if (out.c == '.' || exponent) {
                // The groups end at the fraction or the exponent.
                if (grouping && groupDigits != m_symbols.lastGroup)
                    return std::nullopt;
                grouping = false;
            } else if (isAsciiDigit(out.c)) {
                digitsBegun = true;
                ++groupDigits;
            }
            pointSeen = pointSeen || out.c == '.';
            exponentSeen = exponentSeen || exponent;
            c += char16_t(out.c);
        }
        if (endsInSeparator || (grouping && groupDigits != m_symbols.lastGroup))
            return std::nullopt;
        return cNumberReading().toDouble(c);
    }

private:
    NumberSymbols m_symbols;
};

std::u16string symbolOf(const Icu &icu, const UNumberFormat *format, UNumberFormatSymbol which)
{
    std::array<UChar, 32> text{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t size = icu.getSymbol(format, which, text.data(), int32_t(text.size()), &status);
    if (U_FAILURE(status) || size < 0 || std::size_t(size) > text.size())
        return {};
    return {text.data(), std::size_t(size)};
}

// The fewest digits before the first separator: ICU writes no separator in
// a number with fewer, 1000 being "1000" in Spanish.
int firstGroupAtLeast(const Icu &icu, UNumberFormat *format, const NumberSymbols &symbols)
{
    icu.setAttribute(format, UNUM_MINIMUM_GROUPING_DIGITS, UNUM_MINIMUM_GROUPING_DIGITS_AUTO);
    double number = 1;
    for (int digits = 1; digits < symbols.lastGroup; ++digits)
        number *= 10;
    for (int before = 1; before <= 3; ++before) {
        number *= 10;
        std::array<UChar, 64> text{};
        UErrorCode status = U_ZERO_ERROR;
        const int32_t size = icu.formatDouble(format, number, text.data(), int32_t(text.size()), nullptr, &status);
        if (U_SUCCESS(status) && size > 0 && std::size_t(size) <= text.size()
            && std::u16string_view(text.data(), std::size_t(size)).find(symbols.group) != std::u16string_view::npos)
            return before;
    }
    return 1;
}

// The languages and places whose reading takes an exponent after "E" only:
// their exponent is written otherwise ("×10^"), and there "e" is no letter
// of a number.
bool takesUppercaseExponentOnly(std::string_view language, std::string_view country)
{
    constexpr std::array<std::string_view, 7> languages{"et", "kl", "ksh", "lt", "se", "sv", "uk"};
    return std::find(languages.begin(), languages.end(), language) != languages.end()
        || (language == "en" && country == "SE") || (language == "ur" && country == "IN");
}

// A part of a locale's name as ICU reads it, by one of its uloc_get…
// functions; empty for a part longer than any that ICU knows, which it would
// leave unterminated.
template<std::size_t Capacity, typename Part> std::string partOf(Part part, const char *locale)
{
    std::array<char, Capacity> text{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t size = part(locale, text.data(), int32_t(text.size()), &status);
    if (U_FAILURE(status) || size < 0 || std::size_t(size) >= text.size())
        return {};
    return std::string(text.data(), std::size_t(size));
}

std::string languageOf(const Icu &icu, const char *locale)
{
    return partOf<ULOC_LANG_CAPACITY>(icu.getLanguage, locale);
}

// Whether ICU has data for the language of `locale`.
bool isKnownLanguage(const Icu &icu, const std::string &language)
{
    if (language.empty())
        return false;
    for (int32_t i = 0, count = icu.countAvailable(); i < count; ++i) {
        if (languageOf(icu, icu.getAvailable(i)) == language)
            return true;
    }
    return false;
}

std::optional<NumberSymbols> symbolsOf(const Icu &icu, const std::string &locale)
{
    const std::string language = languageOf(icu, locale.c_str());
    if (!isKnownLanguage(icu, language))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat *const format = icu.open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status);
    if (U_FAILURE(status)) {
        if (format)
            icu.close(format);
        return std::nullopt;
    }
    NumberSymbols symbols;
    symbols.decimal = symbolOf(icu, format, UNUM_DECIMAL_SEPARATOR_SYMBOL);
    symbols.group = symbolOf(icu, format, UNUM_GROUPING_SEPARATOR_SYMBOL);
    symbols.minus = symbolOf(icu, format, UNUM_MINUS_SIGN_SYMBOL);
    symbols.plus = symbolOf(icu, format, UNUM_PLUS_SIGN_SYMBOL);
    symbols.exponent = symbolOf(icu, format, UNUM_EXPONENTIAL_SYMBOL);
    if (const std::u16string zero = symbolOf(icu, format, UNUM_ZERO_DIGIT_SYMBOL); !zero.empty())
        symbols.zero = codePointAt(zero, 0);
    symbols.lastGroup = icu.getAttribute(format, UNUM_GROUPING_SIZE);
    const int higher = icu.getAttribute(format, UNUM_SECONDARY_GROUPING_SIZE);
    symbols.higherGroups = higher > 0 ? higher : symbols.lastGroup;
    symbols.firstGroupAtLeast = firstGroupAtLeast(icu, format, symbols);
    icu.close(format);
    symbols.lowercaseExponent =
        !takesUppercaseExponentOnly(language, partOf<ULOC_COUNTRY_CAPACITY>(icu.getCountry, locale.c_str()));
    return symbols;
}

} // namespace

std::shared_ptr<const NumberReading> namedLocaleReading(std::string_view name)
{
    if (name == "C" || name == "POSIX" || name == "C.UTF-8" || name == "C.utf8")
        return {std::shared_ptr<const NumberReading>(), &cNumberReading()};
    // The C library's charset and modifier say nothing of numbers; ICU
    // writes the parts of a name with "_".
    std::string locale(name.substr(0, name.find_first_of(".@")));
    std::replace(locale.begin(), locale.end(), '-', '_');
    const Icu *const loaded = icu();
    if (!loaded)
        return nullptr;
    std::optional<NumberSymbols> symbols = symbolsOf(*loaded, locale);
    if (!symbols)
        return nullptr;
    return std::make_shared<const SymbolsReading>(std::move(*symbols));
}

std::string userLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        if (const char *value = std::getenv(variable); value && *value)
            return value;
    }
    return "C";
}

namespace {

class UserLocaleReading final : public NumberReading
{
public:
    std::optional<double> toDouble(std::u16string_view text) const override
    {
        if (!m_reading) {
            m_reading = namedLocaleReading(userLocaleName());
            if (!m_reading)
                m_reading =
                    std::shared_ptr<const NumberReading>(std::shared_ptr<const NumberReading>(), &cNumberReading());
        }
        return m_reading->toDouble(text);
    }

private:
    mutable std::shared_ptr<const NumberReading> m_reading;
};

} // namespace

const NumberReading &userLocaleReading()
{
    static const UserLocaleReading reading;
    return reading;
}

} // namespace Kavmelo
