// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/utf8_texts.h"

#include "annotations/init_tables.h"
#include "annotations/notes.h"
#include "annotations/seder_openings.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"

#include <QHash>

#include <cstdio>
#include <cstring>

namespace {

struct Converted
{
    qsizetype size = 0; // in UTF-16 code units, as a second check of identity
    QByteArray utf8;
    QByteArray oneLine;
    QByteArray json;
};

QByteArray onOneLine(QByteArray utf8)
{
    return utf8.replace("\r\n", " / ");
}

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
QByteArray jsonString(QByteArrayView utf8)
{
    QByteArray out;
    out.reserve(utf8.size() + 2);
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
    return out;
}

// Keyed by the characters of the table's own text. The tables are never
// written after they are filled, so a text that shares those characters is
// that text: any change to a shared text would have copied it first.
const Converted *tableText(const QString &text)
{
    static const QHash<const QChar *, Converted> texts = [] {
        FillTablesOnce();
        QHash<const QChar *, Converted> all;
        const auto add = [&all](const QString &entry) {
            if (!entry.isEmpty())
                all.insert(entry.constData(),
                           {entry.size(), entry.toUtf8(), onOneLine(entry.toUtf8()), jsonString(entry.toUtf8())});
        };
        for (int book = 1; book <= SdrBookCount; ++book)
            add(SdrBookNames(book));
        for (int book = 1; book <= PrkBookCount; ++book)
            add(PrkBookNames(book));
        for (const MsgNote note :
             {NoteGeneral, NoteRuth, NoteSongOfSongs, NoteLamentations, NoteNeh7Of72, NoteNeh7Of73})
            add(MsgNotes(note));
        for (int slot = 1; slot <= SdrOpeningSlots; ++slot)
            add(SdrOpenings(slot));
        for (int n = 1; n <= MaxHebNumeral; ++n)
            add(HebNumerals(n).Text);
        return all;
    }();
    const auto found = texts.constFind(text.constData());
    return found != texts.cend() && found->size == text.size() ? &*found : nullptr;
}

// Printable ASCII, the numbers and OSIS references of every answer, is
// copied as it stands, unless JSON escapes one of its characters. Such a text
// is its own UTF-8 and JSON string, on one line, whether or not it is also a
// table's text, so it is tried first.
bool appendPrintableAscii(QByteArray &out, const QString &text, bool json)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x80 || (json && (u == u'"' || u == u'\\')))
            return false;
    }
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *to = out.data() + at;
    for (const QChar c : text)
        *to++ = char(c.unicode());
    return true;
}

} // namespace

void AppendBytes(QByteArray &out, QByteArrayView bytes)
{
    const qsizetype at = out.size();
    out.resize(at + bytes.size());
    std::memcpy(out.data() + at, bytes.data(), std::size_t(bytes.size()));
}

void AppendUtf8(QByteArray &out, const QString &text, bool oneLine)
{
    if (appendPrintableAscii(out, text, false))
        return;
    if (const Converted *found = tableText(text))
        AppendBytes(out, oneLine ? found->oneLine : found->utf8);
    else
        AppendBytes(out, oneLine ? onOneLine(text.toUtf8()) : text.toUtf8());
}

void AppendJsonString(QByteArray &out, const QString &text)
{
    out += '"';
    if (appendPrintableAscii(out, text, true)) {
        out += '"';
        return;
    }
    out.chop(1);
    if (const Converted *found = tableText(text))
        AppendBytes(out, found->json);
    else
        AppendBytes(out, jsonString(text.toUtf8()));
}
