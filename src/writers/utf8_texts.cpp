// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/utf8_texts.h"

#include "annotations/psalms_locator.h"
#include "data/book_catalogue.h"
#include "data/versification.h"
#include "forms/logical_order.h"
#include "text/utf8.h"
#include "writers/byte_buffer.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace Kavmelo {

namespace {

// The characters that JSON escapes are ASCII, and no byte of a longer UTF-8
// sequence is, so the UTF-8 of a text is escaped byte by byte; the control
// characters of C1, U+0080 to U+009F, which a terminal may obey as well, are
// the two bytes C2 80 to C2 9F. A plain row writes every one as "\u" and
// four digits, as the messages write them.
void appendEscape(std::string &out, char32_t c, bool json)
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
std::size_t controlAt(std::string_view utf8, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (byte(at) < 0x20 || byte(at) == 0x7F)
        return 1;
    return byte(at) == 0xC2 && at + 1 < utf8.size() && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F ? 2 : 0;
}

// `utf8` with its control characters escaped, and for JSON its quotation
// marks and backslashes; the few bytes to escape among long Hebrew texts are
// found between runs copied whole.
std::string escaped(std::string_view utf8, bool json)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const std::size_t control = controlAt(utf8, i);
        if (control == 0 && !(json && (utf8[i] == '"' || utf8[i] == '\\')))
            continue;
        out += utf8.substr(plainFrom, i - plainFrom);
        appendEscape(out, control == 2 ? char32_t(static_cast<unsigned char>(utf8[i + 1])) : char32_t(utf8[i]), json);
        i += control == 2 ? 1 : 0;
        plainFrom = i + 1;
    }
    out += utf8.substr(plainFrom);
    return out;
}

// The chapters of every chapter-book in order, each with its OSIS beginning.
void fillOsisChapters(Utf8Texts &all)
{
    for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
        all.firstOsisChapter[std::size_t(book)] = all.osisChapters.size();
        const std::string &name = all.osisBooks[std::size_t(book)];
        for (std::int16_t chapter = 1; chapter <= PrkCount(book); ++chapter) {
            // Written byte by byte: nine hundred chapters at every start.
            const SmallNumber &number = SmallNumbers[std::size_t(chapter)];
            OsisChapter osis;
            assert(name.size() + number.size + 2 <= sizeof osis.text);
            char *at = std::copy(name.begin(), name.end(), osis.text);
            *at++ = '.';
            at = std::copy(number.text, number.text + number.size, at);
            *at++ = '.';
            osis.size = std::uint8_t(at - osis.text);
            all.osisChapters.push_back(osis);
        }
    }
    for (const RenumberedRun &run : renumberedRuns()) {
        const std::size_t at = all.firstOsisChapter[std::size_t(run.book)] + std::size_t(run.chapter) - 1;
        OsisChapter &chapter = all.osisChapters[at];
        const bool first = chapter.firstRenumbered > chapter.lastRenumbered;
        chapter.firstRenumbered = first ? run.first : std::min(chapter.firstRenumbered, run.first);
        chapter.lastRenumbered = first ? run.last : std::max(chapter.lastRenumbered, run.last);
    }
}

// The lines of `utf8` joined by " / ": a line end is CR LF or a line feed
// alone.
std::string onOneLine(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') {
            out += " / ";
            ++i;
        } else if (utf8[i] == '\n') {
            out += " / ";
        } else {
            out += utf8[i];
        }
    }
    return out;
}

template<std::size_t N, typename Text> void fill(std::array<Utf8Text, N> &texts, Text (*text)(int))
{
    for (std::size_t i = 1; i < N; ++i)
        texts[i] = toUtf8Text(text(int(i)));
}

} // namespace

std::string jsonEscaped(std::string_view utf8)
{
    return escaped(utf8, true);
}

std::string toOneLineUtf8(std::u16string_view text)
{
    return escaped(onOneLine(toUtf8(text)), false);
}

std::string toJsonUtf8(std::u16string_view text)
{
    return jsonEscaped(toUtf8(text));
}

Utf8Text toUtf8Text(std::u16string_view text)
{
    std::string utf8 = toUtf8(text);
    const std::string oneLine = escaped(onOneLine(utf8), false);
    std::string json = jsonEscaped(utf8);
    return {std::move(utf8), oneLine, std::move(json)};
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
    for (std::int16_t book = 1; book <= PrkBookCount; ++book)
        all.osisBooks[std::size_t(book)] = toUtf8(osisBook(book));
    fillOsisChapters(all);
    return all;
}

} // namespace Kavmelo
