// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fields.h"

#include "cli/utf8_texts.h"

#include <cstdio>

namespace {

// The characters that JSON escapes are ASCII, and no byte of a longer UTF-8
// sequence is, so the UTF-8 of a text is escaped byte by byte.
QByteArray jsonEscape(char c)
{
    switch (c) {
    case '"':
        return "\\\"";
    case '\\':
        return "\\\\";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(static_cast<unsigned char>(c)));
    return escaped;
}

bool needsEscape(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// Runs of plain bytes are copied whole: the texts are long Hebrew notes with
// few characters to escape.
void appendJsonString(QByteArray &out, QByteArrayView utf8)
{
    out += '"';
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (!needsEscape(utf8[i]))
            continue;
        out += utf8.sliced(plainFrom, i - plainFrom);
        out += jsonEscape(utf8[i]);
        plainFrom = i + 1;
    }
    out += utf8.sliced(plainFrom);
    out += '"';
}

// The room for the texts converted as a row is made, kept from row to row.
QByteArrayView utf8(const QString &text, bool oneLine)
{
    thread_local QByteArray scratch;
    return Utf8(text, oneLine, scratch);
}

} // namespace

QByteArray ToJsonLine(const Fields &fields)
{
    QByteArray out = "{";
    out.reserve(1024);
    for (const Field &field : fields) {
        if (out.size() > 1)
            out += ", ";
        out += '"';
        out += field.key;
        out += "\": ";
        if (field.isNumber) {
            out += utf8(field.text, false);
        } else if (field.isList) {
            out += '[';
            for (qsizetype i = 0; i < field.list.size(); ++i) {
                if (i > 0)
                    out += ", ";
                appendJsonString(out, utf8(field.list[i], false));
            }
            out += ']';
        } else {
            appendJsonString(out, utf8(field.text, false));
        }
    }
    out += "}\n";
    return out;
}

// The lines of a seder opening are joined by CR LF. Plain text keeps each
// value on one line, so they stand there with a slash between them.
QByteArray ToFieldLines(const Fields &fields)
{
    QByteArray out;
    for (const Field &field : fields) {
        out += field.key;
        out += '\t';
        out += utf8(field.text, true);
        out += '\n';
    }
    return out;
}

QByteArray ToTableRow(const Fields &fields)
{
    QByteArray out;
    out.reserve(512);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += utf8(fields[i].text, true);
    }
    out += '\n';
    return out;
}

QByteArray ToTableHeading(const Fields &fields)
{
    QByteArrayList keys;
    for (const Field &field : fields)
        keys += field.key;
    return keys.join('\t') + '\n';
}
