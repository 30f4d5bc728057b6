// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fields.h"

#include "cli/utf8_texts.h"

void AppendJsonLine(QByteArray &out, const Fields &fields)
{
    // Each key opens with what stands before it, in one append.
    QByteArrayView before = "{\"";
    if (fields.isEmpty())
        out += '{';
    for (const Field &field : fields) {
        AppendBytes(out, before);
        before = ", \"";
        AppendBytes(out, field.key);
        AppendBytes(out, "\": ");
        if (field.isNumber) {
            AppendUtf8(out, field.text, false);
        } else if (field.isList) {
            out += '[';
            for (qsizetype i = 0; i < field.list.size(); ++i) {
                if (i > 0)
                    AppendBytes(out, ", ");
                AppendJsonString(out, field.list[i]);
            }
            out += ']';
        } else {
            AppendJsonString(out, field.text);
        }
    }
    AppendBytes(out, "}\n");
}

QByteArray ToJsonLine(const Fields &fields)
{
    QByteArray out;
    out.reserve(1024);
    AppendJsonLine(out, fields);
    return out;
}

// The lines of a seder opening are joined by CR LF. Plain text keeps each
// value on one line, so they stand there with a slash between them.
void AppendFieldLines(QByteArray &out, const Fields &fields)
{
    for (const Field &field : fields) {
        AppendBytes(out, field.key);
        out += '\t';
        AppendUtf8(out, field.text, true);
        out += '\n';
    }
}

QByteArray ToFieldLines(const Fields &fields)
{
    QByteArray out;
    AppendFieldLines(out, fields);
    return out;
}

void AppendTableRow(QByteArray &out, const Fields &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '\t';
        AppendUtf8(out, fields[i].text, true);
    }
    out += '\n';
}

QByteArray ToTableRow(const Fields &fields)
{
    QByteArray out;
    out.reserve(512);
    AppendTableRow(out, fields);
    return out;
}

QByteArray ToTableHeading(const Fields &fields)
{
    QByteArrayList keys;
    for (const Field &field : fields)
        keys += field.key;
    return keys.join('\t') + '\n';
}
