// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/parasha_answer.h"

#include "annotations/hebrew_date_text.h"
#include "conversion/bible_references.h"
#include "data/versification.h"
#include "text/strings.h"
#include "text/utf8.h"

#include <string_view>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// A JSON string; the names and dates written hold no quotation mark,
// backslash or control character, but a quotation mark is escaped all the same.
std::string jsonString(std::u16string_view value)
{
    std::string out = "\"";
    for (const char c : toUtf8(value)) {
        // The test goes byte by byte over UTF-8: both characters are ASCII and cannot occur inside
        // a multi-byte letter, so a backslash put before them splits no Hebrew letter.
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// "Exod.20.13-Exod.20.23": the span's first verse's first verse in the
// Leningrad numbering to its last verse's last.
std::u16string osisSpan(const VerseSpan &span)
{
    // One verse of the tables can be several in the Leningrad numbering, so referenceIn gives a
    // range even for a single verse. Taking the first of the first range and the last of the last
    // keeps the outer verses in. Both ends share span.book, which is why %1 serves twice below.
    const BibleReference first = referenceIn(Numbering::Leningrad, span.book, span.firstChapter, span.firstVerse);
    const BibleReference last = referenceIn(Numbering::Leningrad, span.book, span.lastChapter, span.lastVerse);
    return arg(u"%1.%2.%3-%1.%4.%5",
               {osisBook(span.book), number(first.first.chapter), number(first.first.verse), number(last.last.chapter),
                number(last.last.verse)});
}

// "Exod 6:2-6:13" in the tables' numbering.
std::u16string tablesSpan(const VerseSpan &span)
{
    return arg(u"%1 %2:%3-%4:%5",
               {osisBook(span.book), number(span.firstChapter), number(span.firstVerse), number(span.lastChapter),
                number(span.lastVerse)});
}

std::string jsonSpan(const VerseSpan &span)
{
    // The chapters and verses here are the tables', while osis is in the Leningrad numbering, so
    // the two can differ within one object.
    return toUtf8(arg(u"{\"book\": %1, \"first_chapter\": %2, \"first_verse\": %3, \"last_chapter\": %4, "
                      u"\"last_verse\": %5, \"osis\": \"%6\"}",
                      {number(span.book), number(span.firstChapter), number(span.firstVerse), number(span.lastChapter),
                       number(span.lastVerse), osisSpan(span)}));
}

// The fields of an answer in order, each a key and its value as JSON and as
// plain text.
struct Answer
{
    bool json;
    std::string out;

    void field(const char *key, std::string_view jsonValue, std::u16string_view plain)
    {
        if (json) {
            // An empty out marks the first field, which opens the object; later ones begin with a
            // comma. The value must come as finished JSON, since it is appended as it is.
            out += out.empty() ? "{\"" : ", \"";
            out += key;
            out += "\": ";
            out += jsonValue;
        } else {
            out += key;
            out += '\t';
            out += toUtf8(plain);
            out += '\n';
        }
    }
    void string(const char *key, std::u16string_view value) { field(key, jsonString(value), value); }
    void spans(const char *key, std::span<const VerseSpan> spans)
    {
        std::string list = "[";
        std::vector<std::u16string> plain;
        for (const VerseSpan &span : spans) {
            if (span.empty())
                continue;
            // The length tells whether a span already stands after the bracket. The loop's
            // position would not do, as empty spans are skipped and the first one written may be
            // the third.
            list += (list.size() > 1 ? ", " : "") + jsonSpan(span);
            plain.push_back(tablesSpan(span) + u" " + osisSpan(span));
        }
        // With no span left the field is still written, as [] or an empty value, so its key does
        // not vanish.
        field(key, list + ']', join(plain, u"; "));
    }
    // The opening brace comes from the first field, so at least one must be written before this is
    // called.
    std::string finished() { return json ? out + "}\n" : out; }
};

// The reading's spans: the aliyot, maftir and haftarot; the weekday aliyot
// and the notes of a parasha beside them.
struct Reading
{
    // The aliyot and haftarot are borrowed, not copied, so what they come from must outlive the
    // Reading; both callers build it as an argument and it ends with the call.
    std::span<const VerseSpan> aliyot;
    VerseSpan maftir;
    const Haftarah &haftarah;
    const Haftarah &sephardi;
};

void readingFields(Answer &answer, const Reading &reading, const Parasha *parasha)
{
    answer.spans("aliyot", reading.aliyot);
    // The one span is passed as a list of one, so an empty maftir becomes an empty list.
    answer.spans("maftir", std::span(&reading.maftir, 1));
    if (parasha)
        answer.spans("weekday", parasha->weekday);
    answer.spans("haftarah", reading.haftarah);
    answer.spans("haftarah_sephardi", reading.sephardi);
    // Without a parasha, as on a festival, weekday and some_sources are left out altogether rather
    // than written empty.
    if (!parasha)
        return;
    std::string notes = "[";
    std::vector<std::u16string> plain;
    for (const AliyahNote &note : parasha->notes) {
        if (note.aliyah == 0)
            continue;
        notes += notes.size() > 1 ? ", " : "";
        notes += "{\"aliyah\": " + toUtf8(number(note.aliyah)) + ", \"some_sources\": " + jsonSpan(note.span) + '}';
        plain.push_back(arg(u"%1 %2", {number(note.aliyah), tablesSpan(note.span)}));
    }
    answer.field("some_sources", notes + ']', join(plain, u"; "));
}

} // namespace

std::string shabbatReadingAnswer(const ShabbatReading &reading, bool diaspora, bool json)
{
    Answer answer{json, {}};
    answer.string("date", isoText(reading.shabbat));
    answer.string("hebrew_date", hebrewDateText(reading.calendar.hebrew));
    answer.string("place", diaspora ? u"abroad" : u"Israel");
    if (reading.parasha) {
        answer.string("name", reading.parasha->name);
        answer.string("name_he", reading.parasha->nameHe);
        if (reading.special) {
            answer.string("special", reading.special->key);
            answer.string("special_he", specialNameHe(reading.special));
        }
    } else {
        answer.string("festival", festivalName(reading.festival));
        answer.string("festival_he", festivalNameHe(reading.festival));
    }
    readingFields(answer, {reading.aliyot, reading.maftir, reading.haftarah, reading.sephardi}, reading.parasha);
    return answer.finished();
}

std::string parashaAnswer(const Parasha &parasha, bool json)
{
    Answer answer{json, {}};
    answer.string("name", parasha.name);
    answer.string("name_he", parasha.nameHe);
    readingFields(answer, {parasha.aliyot, parasha.maftir, parasha.haftarot[0], sephardiHaftarah(parasha.haftarot)},
                  &parasha);
    return answer.finished();
}

} // namespace Kavmelo
