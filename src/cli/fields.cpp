// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fields.h"

#include "cli/utf8_texts.h"

namespace Kavmelo {

namespace {

void appendText(QByteArray &out, const QString &text, bool json)
{
    const Utf8Text converted = toUtf8Text(text);
    out += json ? converted.json : converted.oneLine;
}

void appendJsonString(QByteArray &out, const QString &text)
{
    out += '"';
    appendText(out, text, true);
    out += '"';
}

} // namespace

QByteArray toJsonLine(const Fields &fields)
{
    QByteArray out;
    out.reserve(1024);
    // Each key opens with what stands before it: a brace or a comma.
    QByteArrayView before = "{\"";
    if (fields.isEmpty())
        out += '{';
    for (const Field &field : fields) {
        out += before;
        before = ", \"";
        out += field.key;
        out += "\": ";
        if (field.isNumber) {
            out += field.text.toUtf8();
        } else if (field.isList) {
            out += '[';
            for (qsizetype i = 0; i < field.list.size(); ++i) {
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
QByteArray toTableRow(const Fields &fields)
{
    QByteArray out;
    out.reserve(512);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '\t';
        appendText(out, fields[i].text, false);
    }
    out += '\n';
    return out;
}

QByteArray toTableHeading(const Fields &fields)
{
    QByteArrayList keys;
    for (const Field &field : fields)
        keys += field.key;
    return keys.join('\t') + '\n';
}

} // namespace Kavmelo
