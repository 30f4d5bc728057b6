// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/fields.h"

using namespace Qt::StringLiterals;

namespace {

QString jsonEscape(QChar c)
{
    switch (c.unicode()) {
    case u'"':
        return u"\\\""_s;
    case u'\\':
        return u"\\\\"_s;
    case u'\n':
        return u"\\n"_s;
    case u'\r':
        return u"\\r"_s;
    case u'\t':
        return u"\\t"_s;
    }
    return u"\\u%1"_s.arg(int(c.unicode()), 4, 16, QChar(u'0'));
}

bool needsEscape(QChar c)
{
    return c == u'"' || c == u'\\' || c.unicode() < 0x20;
}

// Runs of plain characters are copied whole: the texts are long Hebrew notes
// with few characters to escape.
void appendJsonString(QString &out, QStringView text)
{
    out += u'"';
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!needsEscape(text[i]))
            continue;
        out += text.sliced(plainFrom, i - plainFrom);
        out += jsonEscape(text[i]);
        plainFrom = i + 1;
    }
    out += text.sliced(plainFrom);
    out += u'"';
}

// The lines of a seder opening are joined by CR LF. Plain text keeps each
// value on one line, so they stand there with a slash between them.
QString onOneLine(const QString &text)
{
    QString line = text;
    line.replace(u"\r\n"_s, u" / "_s);
    return line;
}

} // namespace

QByteArray ToJsonLine(const Fields &fields)
{
    QString out = u"{"_s;
    out.reserve(1024);
    for (const Field &field : fields) {
        if (out.size() > 1)
            out += u", "_s;
        out += u'"' + QLatin1StringView(field.key) + u"\": "_s;
        if (field.isNumber) {
            out += field.text;
        } else if (field.isList) {
            out += u'[';
            for (qsizetype i = 0; i < field.list.size(); ++i) {
                if (i > 0)
                    out += u", "_s;
                appendJsonString(out, field.list[i]);
            }
            out += u']';
        } else {
            appendJsonString(out, field.text);
        }
    }
    out += u"}\n"_s;
    return out.toUtf8();
}

QByteArray ToFieldLines(const Fields &fields)
{
    QString out;
    for (const Field &field : fields)
        out += QLatin1StringView(field.key) + u'\t' + onOneLine(field.text) + u'\n';
    return out.toUtf8();
}

QByteArray ToTableRow(const Fields &fields)
{
    QStringList values;
    for (const Field &field : fields)
        values += onOneLine(field.text);
    return (values.join(u'\t') + u'\n').toUtf8();
}

QByteArray ToTableHeading(const Fields &fields)
{
    QByteArrayList keys;
    for (const Field &field : fields)
        keys += field.key;
    return keys.join('\t') + '\n';
}
