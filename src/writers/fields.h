// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/digit_texts.h"
#include "text/strings.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kavmelo {

// One named value of a row of the sedarim or books table.
struct Field
{
    Field(const char *name, std::u16string value) : key(name), text(std::move(value)) { }
    Field(const char *name, std::int64_t number) : key(name), text(digitText(number)), isNumber(true) { }
    Field(const char *name, const std::vector<std::u16string> &items)
        : key(name), text(join(items, u";")), list(items), isList(true)
    {
    }

    const char *key;
    std::u16string text; // a list's items joined by ";"
    std::vector<std::u16string> list;
    bool isNumber = false;
    bool isList = false;
};

// The fields in the order in which they are written.
using Fields = std::vector<Field>;

// Tables that kavmelo-cli prints, the rows of `sedarim` and `books`: the
// fields of a row.

// One JSON object on one line, keys in the order of `fields`, a list as an
// array of strings, UTF-8.
std::string toJsonLine(const Fields &fields);
// The values of one row of a table, separated by tabs, on one line; a list's
// items joined by ";".
std::string toTableRow(const Fields &fields);
// The keys of a table's rows as its heading line.
std::string toTableHeading(const Fields &fields);

} // namespace Kavmelo
