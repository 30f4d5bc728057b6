// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/numeral_marks.h"
#include "text/unicode.h"

#include <string_view>
#include <utility>

namespace Kavmelo {

// What becomes of the geresh and gershayim when a name is folded: the book
// names keep them, as ' and ", since a spelling may differ by one ("אי'"); the
// letters typed in a book list leave them out, since a student types "שמואל ב"
// for "שמואל ב'".
enum class NumeralMarks { Plain, Dropped };

// A Latin capital as its small letter; any other character as it is.
constexpr char16_t latinLowered(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// A name as names are compared, typed or stored: Latin capitals as small
// letters, each run of blanks one space and none at the edges, the numeral
// marks as `marks` says. Each character of the folded name goes to `put`, so
// that the book names fold into a buffer of their own on every reference read.
template<typename Put> void foldName(std::u16string_view name, NumeralMarks marks, Put &&put)
{
    bool blank = false;
    bool any = false;
    for (const char16_t c : name) {
        if (isSpace(c)) {
            blank = true;
            continue;
        }
        if (marks == NumeralMarks::Dropped && isNumeralMark(c))
            continue;
        if (std::exchange(blank, false) && any)
            put(u' ');
        put(plainMark(latinLowered(c)));
        any = true;
    }
}

} // namespace Kavmelo
