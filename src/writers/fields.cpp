// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/fields.h"

#include "text/utf8.h"
#include "writers/utf8_texts.h"

#include <string_view>

namespace Kavmelo {

namespace {

void appendText(std::string &out, std::u16string_view text, bool json)
{
    out += json ? toJsonUtf8(text) : toOneLineUtf8(text);
}

void appendJsonString(std::string &out, std::u16string_view text)
{
    out += '"';
    appendText(out, text, true);
    out += '"';
}

} // namespace

std::string toJsonLine(const Fields &fields)
{
    std::string out;
    out.reserve(1024);
    // Each key opens with what stands before it: a brace or a comma.
    std::string_view before = "{\"";
    if (fields.empty())
        out += '{';
    for (const Field &field : fields) {
        out += before;
        before = ", \"";
        out += field.key;
        out += "\": ";
        if (field.isNumber) {
            out += toUtf8(field.text);
        } else if (field.isList) {
            out += '[';
            for (std::size_t i = 0; i < field.list.size(); ++i) {
                if (i > 0)
                    out += ", ";
                appendJsonString(out, field.list[i]);
            }
            out += ']';
        } else {
            appendJsonString(out, field.text);
        }
    }
    out += "}\n";
    return out;
}

// The lines of a seder opening are joined by CR LF. Plain text keeps each
// value on one line, so they stand there with a slash between them.
std::string toTableRow(const Fields &fields)
{
    std::string out;
    out.reserve(512);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '\t';
        appendText(out, fields[i].text, false);
    }
    out += '\n';
    return out;
}

std::string toTableHeading(const Fields &fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += fields[i].key;
    }
    return out + '\n';
}

} // namespace Kavmelo
