// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/parasha_answer.h"

#include "annotations/hebrew_date_text.h"
#include "conversion/bible_references.h"
#include "data/versification.h"
#include "forms/weekly_portion_texts.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// A JSON string; the names and dates written hold no quotation mark,
// backslash or control character, but a quotation mark is escaped all the same.
QByteArray quoted(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    // The backslashes must be doubled first: in the other order the backslash put before a
    // quotation mark would itself be doubled, and the mark would end the string.
    bytes.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + bytes + '"';
}

// "Exod.20.13-Exod.20.23": the span's first verse's first verse in the
// Leningrad numbering to its last verse's last.
QString osisSpan(const VerseSpan &span)
{
    const BibleReference first = referenceIn(Numbering::Leningrad, span.book, span.firstChapter, span.firstVerse);
    const BibleReference last = referenceIn(Numbering::Leningrad, span.book, span.lastChapter, span.lastVerse);
    const QString book = osisBook(span.book).toString();
    // %1 stands twice in the pattern and one arg call fills both, so the book is passed once.
    return u"%1.%2.%3-%1.%4.%5"_s.arg(book)
        .arg(first.first.chapter)
        .arg(first.first.verse)
        .arg(last.last.chapter)
        .arg(last.last.verse);
}

// "Exod 6:2-6:13" in the tables' numbering.
QString tablesSpan(const VerseSpan &span)
{
    return u"%1 %2:%3-%4:%5"_s.arg(osisBook(span.book).toString())
        .arg(span.firstChapter)
        .arg(span.firstVerse)
        .arg(span.lastChapter)
        .arg(span.lastVerse);
}

// The chapter and verse numbers are the tables' own while "osis" is in the Leningrad numbering, so
// the two can differ within one object. The book is written as its number, not its name.
QByteArray jsonSpan(const VerseSpan &span)
{
    return u"{\"book\": %1, \"first_chapter\": %2, \"first_verse\": %3, \"last_chapter\": %4, \"last_verse\": %5, "
           u"\"osis\": \"%6\"}"_s.arg(span.book)
               .arg(span.firstChapter)
               .arg(span.firstVerse)
               .arg(span.lastChapter)
               .arg(span.lastVerse)
               .arg(osisSpan(span))
               .toUtf8();
}

// The fields of an answer in order, each a key and its value as JSON and as
// plain text.
struct Answer
{
    // Set once for the whole answer; a change between fields would mix the two forms in one
    // output.
    bool json;
    QByteArray out;

    // Takes the value in both forms and writes the one that `json` chooses. `jsonValue` must
    // already be valid JSON, with strings quoted by the caller, and the key is written without
    // escaping.
    void field(const char *key, const QByteArray &jsonValue, const QString &plain)
    {
        if (json) {
            // An empty buffer marks the first field, which opens the object; later fields begin
            // with a comma.
            out += out.isEmpty() ? "{\"" : ", \"";
            out += key;
            out += "\": " + jsonValue;
        } else {
            out += key;
            out += '\t' + plain.toUtf8() + '\n';
        }
    }
    void string(const char *key, const QString &value) { field(key, quoted(value), value); }
    // Empty spans are left out of both forms, so a list of nothing but empty spans still writes
    // its key, with [] in JSON and no text in plain form.
    void spans(const char *key, std::span<const VerseSpan> spans)
    {
        QByteArray list = "[";
        QStringList plain;
        for (const VerseSpan &span : spans) {
            if (span.empty())
                continue;
            // The list starts as "[", so a size above 1 means that a span is already there and a
            // comma is due.
            list += (list.size() > 1 ? ", " : "") + jsonSpan(span);
            plain += tablesSpan(span) + u" "_s + osisSpan(span);
        }
        field(key, list + ']', plain.join(u"; "_s));
    }
    // Closes the JSON object in a copy and leaves `out` open. At least one field must come before
    // it, because the first field writes the opening brace.
    QByteArray finished() { return json ? out + "}\n" : out; }
};

// The reading's spans: the aliyot, maftir and haftarot; the weekday aliyot
// and the notes of a parasha beside them.
struct Reading
{
    // A view, like the two references below: the object they come from must outlive this one. The
    // maftir alone is held as a copy.
    std::span<const VerseSpan> aliyot;
    VerseSpan maftir;
    const Haftarah &haftarah;
    const Haftarah &sephardi;
};

// Writes the fields shared by both kinds of answer, in a fixed order. `parasha` may be null, and
// then "weekday" and "some_sources" are absent rather than empty.
void readingFields(Answer &answer, const Reading &reading, const Parasha *parasha)
{
    answer.spans("aliyot", reading.aliyot);
    // Passed as a list of one so that an empty maftir is dropped by the same test as the other
    // spans and gives an empty list.
    answer.spans("maftir", std::span(&reading.maftir, 1));
    if (parasha)
        answer.spans("weekday", parasha->weekday);
    answer.spans("haftarah", reading.haftarah);
    answer.spans("haftarah_sephardi", reading.sephardi);
    if (!parasha)
        return;
    QByteArray notes = "[";
    QStringList plain;
    for (const AliyahNote &note : parasha->notes) {
        // A note for aliyah 0 names no aliyah, so it is skipped.
        if (note.aliyah == 0)
            continue;
        // The pattern opens an object that the '}' after the span closes; the span is appended as
        // bytes because it is already JSON.
        notes += (notes.size() > 1 ? ", " : "") + u"{\"aliyah\": %1, \"some_sources\": "_s.arg(note.aliyah).toUtf8()
            + jsonSpan(note.span) + '}';
        plain += u"%1 %2"_s.arg(note.aliyah).arg(tablesSpan(note.span));
    }
    answer.field("some_sources", notes + ']', plain.join(u"; "_s));
}

} // namespace

QByteArray shabbatReadingAnswer(const ShabbatReading &reading, bool diaspora, bool json)
{
    Answer answer{json, {}};
    answer.string("date", reading.shabbat.toString(Qt::ISODate));
    answer.string("hebrew_date", hebrewDateText(reading.calendar.hebrew));
    answer.string("place", diaspora ? u"abroad"_s : u"Israel"_s);
    // A null parasha means a festival reading: "festival" then takes the place of "name", and no
    // "special" fields are written.
    if (reading.parasha) {
        answer.string("name", qtText(reading.parasha->name));
        answer.string("name_he", qtText(reading.parasha->nameHe));
        if (reading.special) {
            answer.string("special", qtText(reading.special->key));
            answer.string("special_he", qtText(specialNameHe(reading.special)));
        }
    } else {
        answer.string("festival", qtText(festivalName(reading.festival)));
        answer.string("festival_he", qtText(festivalNameHe(reading.festival)));
    }
    readingFields(answer, {reading.aliyot, reading.maftir, reading.haftarah, reading.sephardi}, reading.parasha);
    return answer.finished();
}

QByteArray parashaAnswer(const Parasha &parasha, bool json)
{
    Answer answer{json, {}};
    answer.string("name", qtText(parasha.name));
    answer.string("name_he", qtText(parasha.nameHe));
    // The first haftarah of the list is the main one; sephardiHaftarah is given the whole list to
    // choose from.
    readingFields(answer, {parasha.aliyot, parasha.maftir, parasha.haftarot[0], sephardiHaftarah(parasha.haftarot)},
                  &parasha);
    return answer.finished();
}

} // namespace Kavmelo
