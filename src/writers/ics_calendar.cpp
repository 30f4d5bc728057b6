// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/ics_calendar.h"

#include "annotations/hebrew_date_text.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/civil_date.h"
#include "data/english_names.h"
#include "text/strings.h"
#include "text/utf8.h"
#include "writers/sedarim_table.h"

#include <cstdint>
#include <cstdio>

using namespace std::literals;

namespace Kavmelo {

namespace {

constexpr std::size_t MaxLineOctets = 75;

// "Joshua 8:1–32", "Joshua 6:27–7:26", "1 Samuel 30:25–2 Samuel 2:6", in the
// English numbering, as an English Bible beside the calendar numbers them
// and as the description's English reference is: the first verse there of
// the seder's first verse and the last of its last (no seder opens or ends
// with a psalm's title, which English Bibles leave unnumbered).
std::u16string chaptersText(const SederRow &row)
{
    const ChapterVerse first = referenceIn(Numbering::English, row.firstBook, row.firstChapter, row.firstVerse).first;
    const ChapterVerse last = referenceIn(Numbering::English, row.lastBook, row.lastChapter, row.lastVerse).last;
    std::u16string text =
        arg(u"%1 %2:%3–", {englishPrkBookName(row.firstBook), number(first.chapter), number(first.verse)});
    if (row.lastBook != row.firstBook) {
        text += englishPrkBookName(row.lastBook);
        text += u' ';
    }
    if (row.lastBook != row.firstBook || last.chapter != first.chapter)
        text += number(last.chapter) + u':';
    return text + number(last.verse);
}

SederRow rowOf(const TanakhYomiReading &reading)
{
    return sederSpan(reading.sdrBook, {reading.seder, reading.firstVerse}, {reading.lastSeder, reading.lastVerse});
}

// A property of the event, "NAME:value", as the folded content line that
// carries it.
std::string contentLine(const char *name, std::string_view value)
{
    std::string line = name;
    line += ':';
    line += value;
    return foldedLine(line);
}

// A date as a DATE value: "20260901".
std::string dateValue(const CivilDate &date)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// A moment as a DATE-TIME value in UTC: "20270103T120000Z".
std::string utcValue(std::time_t moment)
{
    const std::int64_t seconds = moment;
    // The days since 1970-01-01 (Julian day 2440588), counted down before it.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    const std::int64_t ofDay = seconds - days * 86400;
    char timeOfDay[40];
    std::snprintf(timeOfDay, sizeof timeOfDay, "T%02d%02d%02dZ", int(ofDay / 3600), int(ofDay / 60 % 60),
                  int(ofDay % 60));
    return dateValue(civilDate(days + 2440588)) + timeOfDay;
}

} // namespace

std::string foldedLine(std::string_view line)
{
    std::string out;
    std::size_t start = 0;
    std::size_t room = MaxLineOctets;
    while (line.size() - start > room) {
        std::size_t end = start + room;
        // Back to the first byte of a UTF-8 sequence.
        while (end > start && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        out += line.substr(start, end - start);
        out += "\r\n ";
        start = end;
        room = MaxLineOctets - 1; // the blank that opens a continuation counts
    }
    out += line.substr(start);
    out += "\r\n";
    return out;
}

std::string escapedText(std::u16string_view text)
{
    std::string out;
    for (const char c : toUtf8(text)) {
        if (c == '\\' || c == ';' || c == ',')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out;
}

std::u16string readingSummary(const TanakhYomiReading &reading)
{
    std::u16string text(englishSdrBookName(reading.sdrBook));
    if (reading.lastSeder != reading.seder)
        text += arg(u", laments %1–%2", {number(reading.seder), number(reading.lastSeder)});
    else if (SdrCount(reading.sdrBook) > 1)
        text += arg(u", seder %1", {number(reading.seder)});
    if (reading.part)
        text += reading.part == 1 ? u", first half" : u", second half";
    if (reading.secondRound)
        text += u", second round";
    return text + u": " + chaptersText(rowOf(reading));
}

std::string icsBegin()
{
    return "BEGIN:VCALENDAR\r\n"
           "VERSION:2.0\r\n"
           "PRODID:-//Kavmelo//kavmelo-cli tanakh-yomi//EN\r\n"
           "CALSCALE:GREGORIAN\r\n"
           "X-WR-CALNAME:Tanakh Yomi\r\n";
}

std::string icsEvent(const TanakhYomiDay &day, std::time_t now)
{
    if (!day.reading)
        return {};
    const SederRow row = rowOf(*day.reading);
    const std::u16string description =
        arg(u"%1\nOSIS: %2-%3\nEnglish numbering: %4-%5",
            {hebrewDateText(day.calendar.hebrew), row.firstOsis, row.lastOsis, row.firstKjv, row.lastKjv});
    const std::string date = dateValue(day.date);
    return "BEGIN:VEVENT\r\n" + contentLine("UID", date + "-tanakh-yomi@kavmelo")
        + contentLine("DTSTAMP", utcValue(now)) + contentLine("DTSTART;VALUE=DATE", date)
        + contentLine("DTEND;VALUE=DATE", dateValue(civilDate(julianDay(day.date) + 1)))
        + contentLine("SUMMARY", escapedText(readingSummary(*day.reading)))
        + contentLine("DESCRIPTION", escapedText(description)) + "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

std::string icsEnd()
{
    return "END:VCALENDAR\r\n";
}

} // namespace Kavmelo
