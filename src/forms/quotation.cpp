// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/quotation.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

bool isInvisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

void appendEscape(QString &out, char32_t c)
{
    if (c <= 0xFFFF)
        out += u"\\u%1"_s.arg(uint(c), 4, 16, QChar(u'0'));
    else
        out += u"\\U%1"_s.arg(uint(c), 8, 16, QChar(u'0'));
}

// Escapes the invisible characters of `text` into `out`, and backslashes
// where `backslashes`.
void appendVisible(QString &out, QStringView text, bool backslashes)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (isInvisible(c))
            appendEscape(out, c);
        else if (backslashes && c == u'\\')
            out += u"\\\\"_s;
        else
            out += text.sliced(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
}

} // namespace

QString withVisibleControls(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendVisible(out, text, false);
    return out;
}

QString quoted(QStringView text)
{
    constexpr qsizetype longest = 40;
    QString out = u"'"_s;
    if (text.size() <= longest) {
        appendVisible(out, text, true);
        return out + u'\'';
    }
    // The last edge of a character at or before the 40th unit.
    QTextBoundaryFinder edges(QTextBoundaryFinder::Grapheme, text.toString());
    edges.setPosition(longest);
    const qsizetype cut = edges.isAtBoundary() ? longest : edges.toPreviousBoundary();
    appendVisible(out, text.first(cut), true);
    return out + u"\u2026'"_s;
}

} // namespace Kavmelo
