// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/passage_answer.h"

#include "cli/fields.h"
#include "conversion/bible_references.h"

namespace Kavmelo {

namespace {

// The fields of a verse's place; empty where the tables do not count it.
Fields placeFields(const QString &osis, const std::optional<PassageVerse> &verse)
{
    // A missing verse gives an empty string under the same key, so each line keeps the same
    // fields, and a table row the same columns.
    const auto number = [&](const char *key, qint16 value) {
        return verse ? Field(key, value) : Field(key, QString());
    };
    // The default positions keep the calls below from reading an empty optional; their numbers are
    // never written, since `number` tests `verse` first.
    const Position sedarim = verse ? verse->sedarim : Position{};
    const Position chapters = verse ? verse->chapters : Position{};
    return {
        {"osis", osis},
        number("seder_book", sedarim.book),
        number("seder", sedarim.unit),
        number("seder_verse", sedarim.verse),
        number("book", chapters.book),
        number("chapter", chapters.unit),
        number("verse", chapters.verse),
    };
}

void appendLine(ByteBuffer &out, const Fields &fields, bool json)
{
    out.append(json ? toJsonLine(fields) : toTableRow(fields));
}

} // namespace

void appendPassageVerses(ByteBuffer &out, const std::vector<PassageVerse> &verses, TextForm form, bool json)
{
    for (const PassageVerse &verse : verses) {
        const Position &at = verse.chapters;
        Fields fields = placeFields(osisText(referenceIn(Numbering::Leningrad, at.book, at.unit, at.verse)), verse);
        QString text = verseText(verse.firstLine, form);
        for (int line = verse.firstLine + 1; line <= verse.lastLine; ++line)
            text += u' ' + verseText(line, form);
        fields += Field("text", text);
        appendLine(out, fields, json);
    }
}

// Starts from a line of the text, not a verse of the tables. The OSIS reference comes from the
// line itself, so it is written even where verseOfLine gives no place.
void appendVersesFound(ByteBuffer &out, const std::vector<VerseFound> &verses, TextForm form, bool json)
{
    for (const VerseFound &found : verses) {
        Fields fields = placeFields(QString::fromUtf8(verseOsisUtf8(found.line)), verseOfLine(found.line));
        const QString text = verseText(found.line, form);
        // The words are located in the text as written in `form`, because their offsets are used
        // to cut that same string below. The view points into `text`, which must stay unchanged
        // during the call.
        const std::vector<WordPlace> places =
            verseWords(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
        QStringList words;
        for (const int word : found.words) {
            // The word number is used as an index without a check, so verseWords must divide this
            // form into the words that the search counted.
            const WordPlace &place = places[std::size_t(word)];
            words += text.sliced(qsizetype(place.start), qsizetype(place.end - place.start));
        }
        fields += Field("text", text);
        fields += Field("found", words);
        appendLine(out, fields, json);
    }
}

} // namespace Kavmelo
