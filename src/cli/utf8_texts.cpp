// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/utf8_texts.h"

#include "annotations/notes.h"
#include "annotations/seder_openings.h"
#include "cli/tables_once.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"

#include <QHash>

namespace {

struct Converted
{
    qsizetype size = 0; // in UTF-16 code units, as a second check of identity
    QByteArray utf8;
    QByteArray oneLine;
};

QByteArray onOneLine(QByteArray utf8)
{
    return utf8.replace("\r\n", " / ");
}

// Keyed by the characters of the table's own text. The tables are never
// written after they are filled, so a text that shares those characters is
// that text: any change to a shared text would have copied it first.
const QHash<const QChar *, Converted> &converted()
{
    static const QHash<const QChar *, Converted> texts = [] {
        FillTablesOnce();
        QHash<const QChar *, Converted> all;
        const auto add = [&all](const QString &text) {
            if (!text.isEmpty())
                all.insert(text.constData(), {text.size(), text.toUtf8(), onOneLine(text.toUtf8())});
        };
        for (int book = 1; book <= SdrBookCount; ++book)
            add(SdrBookNames(book));
        for (int book = 1; book <= PrkBookCount; ++book)
            add(PrkBookNames(book));
        for (int slot = 1; slot <= MsgNoteSlots; ++slot)
            add(MsgNotes(slot));
        for (int slot = 1; slot <= SdrOpeningSlots; ++slot)
            add(SdrOpenings(slot));
        for (int n = 1; n <= MaxHebNumeral; ++n)
            add(HebNumerals(n).Text);
        return all;
    }();
    return texts;
}

// Printable ASCII, the numbers and OSIS references of every answer, is
// copied as it stands; anything else goes through the converter.
bool copyPrintableAscii(const QString &text, QByteArray &scratch)
{
    scratch.resize(text.size());
    char *to = scratch.data();
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x80)
            return false;
        *to++ = char(c.unicode());
    }
    return true;
}

} // namespace

QByteArrayView Utf8(const QString &text, bool oneLine, QByteArray &scratch)
{
    const auto &texts = converted();
    if (const auto found = texts.constFind(text.constData()); found != texts.cend() && found->size == text.size())
        return oneLine ? found->oneLine : found->utf8;
    if (!copyPrintableAscii(text, scratch)) {
        scratch = text.toUtf8();
        if (oneLine)
            scratch.replace("\r\n", " / ");
    }
    return scratch;
}
