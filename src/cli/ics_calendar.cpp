// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ics_calendar.h"

#include "annotations/hebrew_date_text.h"
#include "cli/sedarim_table.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/english_names.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Builds the text of an iCalendar file in pieces that hold no state between calls: icsBegin, then
// icsEvent for each day, then icsEnd, joined in that order. An event turns its day's reading into
// a span of verses with rowOf, and both its summary and its description are written from such a
// span. Free text passes through escapedText first and then through property, which folds the line
// and ends it.
constexpr qsizetype MaxLineOctets = 75;

// "Joshua 8:1–32", "Joshua 6:27–7:26", "1 Samuel 30:25–2 Samuel 2:6", in the
// English numbering, as an English Bible beside the calendar numbers them
// and as the description's English reference is: the first verse there of
// the seder's first verse and the last of its last (no seder opens or ends
// with a psalm's title, which English Bibles leave unnumbered).
QString chaptersText(const SederRow &row)
{
    const ChapterVerse first = referenceIn(Numbering::English, row.firstBook, row.firstChapter, row.firstVerse).first;
    const ChapterVerse last = referenceIn(Numbering::English, row.lastBook, row.lastChapter, row.lastVerse).last;
    QString text = u"%1 %2:%3–"_s.arg(englishPrkBookName(row.firstBook)).arg(first.chapter).arg(first.verse);
    if (row.lastBook != row.firstBook)
        text += englishPrkBookName(row.lastBook).toString() + u' ';
    // A change of book repeats the chapter even where its number is the same. Within one chapter
    // only the verse is added, so 8:1 to 8:32 gives "8:1–32".
    if (row.lastBook != row.firstBook || last.chapter != first.chapter)
        text += QString::number(last.chapter) + u':';
    return text + QString::number(last.verse);
}

SederRow rowOf(const TanakhYomiReading &reading)
{
    return sederSpan(reading.sdrBook, {reading.seder, reading.firstVerse}, {reading.lastSeder, reading.lastVerse});
}

QByteArray property(const char *name, const QByteArray &value)
{
    return foldedLine(QByteArray(name) + ':' + value);
}

} // namespace

QByteArray foldedLine(const QByteArray &line)
{
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = MaxLineOctets;
    // An ASCII line of 160 octets is cut into 75, 74 and 11. What still fits is left to the append
    // after the loop, so a short line passes through whole.
    while (line.size() - start > room) {
        // More than `room` octets are left here, so line[end] is within the line.
        qsizetype end = start + room;
        // Back to the first byte of a UTF-8 sequence.
        while (end > start && (uchar(line[end]) & 0xC0) == 0x80)
            --end;
        out += line.sliced(start, end - start);
        out += "\r\n ";
        start = end;
        room = MaxLineOctets - 1; // the blank that opens a continuation counts
    }
    out += line.sliced(start);
    out += "\r\n";
    return out;
}

QByteArray escapedText(const QString &text)
{
    QByteArray out;
    // Going byte by byte is enough, as no byte of a multi-byte UTF-8 sequence equals an ASCII
    // character.
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == ';' || c == ',')
            out += '\\';
        // A raw line end would break the content line in two, so it becomes a backslash and the
        // letter n.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

QString readingSummary(const TanakhYomiReading &reading)
{
    QString text = englishSdrBookName(reading.sdrBook).toString();
    // A span of several sedarim is named by its first and last number; a single seder is numbered
    // only where its book has more than one.
    if (reading.lastSeder != reading.seder)
        text += u", laments %1–%2"_s.arg(reading.seder).arg(reading.lastSeder);
    else if (SdrCount(reading.sdrBook) > 1)
        text += u", seder %1"_s.arg(reading.seder);
    if (reading.part)
        text += reading.part == 1 ? u", first half"_s : u", second half"_s;
    if (reading.secondRound)
        text += u", second round"_s;
    return text + u": "_s + chaptersText(rowOf(reading));
}

QByteArray icsBegin()
{
    return "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Kavmelo//kavmelo-cli tanakh-yomi//EN\r\n"
           "CALSCALE:GREGORIAN\r\n"
           "X-WR-CALNAME:Tanakh Yomi\r\n";
}

QByteArray icsEvent(const TanakhYomiDay &day, const QDateTime &now)
{
    // A day without a reading adds nothing to the calendar.
    if (!day.reading)
        return {};
    const SederRow row = rowOf(*day.reading);
    const QString description = u"%1\nOSIS: %2-%3\nEnglish numbering: %4-%5"_s.arg(
        hebrewDateText(day.calendar.hebrew), row.firstOsis, row.lastOsis, row.firstKjv, row.lastKjv);
    const QByteArray date = day.date.toString(u"yyyyMMdd"_s).toLatin1();
    // DTEND is exclusive, so an all-day event ends on the following date. DTSTAMP is converted to
    // UTC because its format writes a literal Z.
    return "BEGIN:VEVENT\r\n" + property("UID", date + "-tanakh-yomi@kavmelo")
        + property("DTSTAMP", now.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s).toLatin1())
        + property("DTSTART;VALUE=DATE", date)
        + property("DTEND;VALUE=DATE", day.date.addDays(1).toString(u"yyyyMMdd"_s).toLatin1())
        + property("SUMMARY", escapedText(readingSummary(*day.reading)))
        + property("DESCRIPTION", escapedText(description)) + "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

QByteArray icsEnd()
{
    return "END:VCALENDAR\r\n";
}

} // namespace Kavmelo
