// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/utf8_texts.h"

#include "annotations/psalms_locator.h"
#include "cli/byte_buffer.h"
#include "data/book_catalogue.h"
#include "data/versification.h"
#include "forms/logical_order.h"

#include <algorithm>
#include <cstdio>

namespace Kavmelo {

namespace {

// The characters that JSON escapes are ASCII, and no byte of a longer UTF-8
// sequence is, so the UTF-8 of a text is escaped byte by byte; the control
// characters of C1, U+0080 to U+009F, which a terminal may obey as well, are
// the two bytes C2 80 to C2 9F. A plain row writes every one as "\u" and
// four digits, as the messages write them.
void appendEscape(QByteArray &out, char32_t c, bool json)
{
    switch (json ? c : 0) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
    out += escaped;
}

// The size of the control character at `at`, 0 for any other.
qsizetype controlAt(QByteArrayView utf8, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(utf8[i]); };
    if (byte(at) < 0x20 || byte(at) == 0x7F)
        return 1;
    return byte(at) == 0xC2 && at + 1 < utf8.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F ? 2 : 0;
}

// `utf8` with its control characters escaped, and for JSON its quotation
// marks and backslashes; the few bytes to escape among long Hebrew texts are
// found between runs copied whole.
QByteArray escaped(QByteArrayView utf8, bool json)
{
    QByteArray out;
    out.reserve(utf8.size());
    qsizetype plainFrom = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const qsizetype control = controlAt(utf8, i);
        if (control == 0 && !(json && (utf8[i] == '"' || utf8[i] == '\\')))
            continue;
        out += utf8.sliced(plainFrom, i - plainFrom);
        appendEscape(out, control == 2 ? char32_t(static_cast<unsigned char>(utf8[i + 1])) : char32_t(utf8[i]), json);
        i += control == 2 ? 1 : 0;
        plainFrom = i + 1;
    }
    out += utf8.sliced(plainFrom);
    return out;
}

// The chapters of every chapter-book in order, each with its OSIS beginning.
void fillOsisChapters(Utf8Texts &all)
{
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        all.firstOsisChapter[std::size_t(book)] = qsizetype(all.osisChapters.size());
        const QByteArray &name = all.osisBooks[std::size_t(book)];
        for (qint16 chapter = 1; chapter <= PrkCount(book); ++chapter) {
            // Written byte by byte: nine hundred chapters at every start.
            const SmallNumber &number = SmallNumbers[std::size_t(chapter)];
            OsisChapter osis;
            Q_ASSERT(name.size() + number.size + 2 <= qsizetype(sizeof osis.text));
            char *at = std::copy(name.begin(), name.end(), osis.text);
            *at++ = '.';
            at = std::copy(number.text, number.text + number.size, at);
            *at++ = '.';
            // The size marks the end, as a text that fills the block has no zero after it:
            // "Gen.27." gives 7.
            osis.size = qint8(at - osis.text);
            all.osisChapters.push_back(osis);
        }
    }
    // Runs of different numberings are merged into one span per chapter, once the chapters exist
    // to be indexed. Runs 2-4 and 9-9 give 2 to 9, so keeps(6) is false although neither run holds
    // verse 6; a verse outside the span is in no run.
    for (const RenumberedRun &run : renumberedRuns()) {
        const qsizetype at = all.firstOsisChapter[std::size_t(run.book)] + run.chapter - 1;
        OsisChapter &chapter = all.osisChapters[std::size_t(at)];
        // The initial 1 and 0 are an empty span, which the first run replaces: merged with it, a
        // run 5-7 would give 1 to 7.
        const bool first = chapter.firstRenumbered > chapter.lastRenumbered;
        chapter.firstRenumbered = first ? run.first : std::min(chapter.firstRenumbered, run.first);
        chapter.lastRenumbered = first ? run.last : std::max(chapter.lastRenumbered, run.last);
    }
}

template<std::size_t N, typename Text> void fill(std::array<Utf8Text, N> &texts, Text (*text)(int))
{
    // Entry 0 stays empty, the tables being asked from 1.
    for (std::size_t i = 1; i < N; ++i)
        texts[i] = toUtf8Text(text(int(i)));
}

} // namespace

QByteArray jsonEscaped(QByteArrayView utf8)
{
    return escaped(utf8, true);
}

Utf8Text toUtf8Text(QStringView text)
{
    const QByteArray utf8 = text.toUtf8();
    return {utf8, escaped(QByteArray(utf8).replace("\r\n", " / ").replace('\n', " / "), false), jsonEscaped(utf8)};
}

Utf8Texts makeTableTexts()
{
    Utf8Texts all;
    fill(all.sdrBookNames, SdrBookNames);
    fill(all.prkBookNames, PrkBookNames);
    for (const MsgNote note : AllMsgNotes)
        all.notes[std::size_t(note)] = toUtf8Text(MsgNotes(note));
    // Stored for the window's left-to-right box, an opening is written as the
    // window copies it: in the order it is read, its lines joined by line feeds.
    for (int slot = 1; slot <= SdrOpeningSlots; ++slot)
        all.openings[std::size_t(slot)] = toUtf8Text(logicalOrder(SdrOpenings(slot)));
    for (std::size_t label = 0; label < all.noteLabels.size(); ++label)
        all.noteLabels[label] = toUtf8Text(noteLabelText(NoteLabel(label)));
    for (int n = 1; n <= MaxHebNumeral; ++n)
        all.numerals[std::size_t(n)] = toUtf8Text(HebNumerals(n).Text);
    fill(all.psalmsBooks, psalmsBookOrdinal);
    all.psalmIn = toUtf8Text(PsalmInText);
    all.psalmVerseIn = toUtf8Text(PsalmVerseInText);
    for (qint16 book = 1; book <= PrkBookCount; ++book)
        all.osisBooks[std::size_t(book)] = osisBook(book).toUtf8();
    fillOsisChapters(all);
    return all;
}

} // namespace Kavmelo
