// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/tanakh_yomi_answer.h"

#include "annotations/hebrew_date_text.h"
#include "text/strings.h"
#include "writers/fields.h"
#include "writers/sedarim_table.h"

#include <cstddef>
#include <string_view>

using namespace std::literals;

namespace Kavmelo {

namespace {

// The reading's fields, those of the sedarim table with the last seder, the
// part and the round beside them.
Fields readingFields(const TanakhYomiReading &reading)
{
    const SederRow row =
        sederSpan(reading.sdrBook, {reading.seder, reading.firstVerse}, {reading.lastSeder, reading.lastVerse});
    Fields fields = sederFields(row);
    // Index 2 is the place after "seder_book" and "seder", so "last_seder" comes before "size". A
    // change to the head of sederFields would move it.
    fields.insert(fields.begin() + 2, {"last_seder", reading.lastSeder});
    return fields;
}

Fields dateFields(const TanakhYomiDay &day)
{
    return {{"date", isoText(day.date)}, {"hebrew_date", hebrewDateText(day.calendar.hebrew)}};
}

} // namespace

std::u16string englishNoReadingReason(const TanakhYomiDay &day)
{
    if (day.reading)
        return {};
    std::u16string holiday = englishHolidayName(day.calendar);
    if (day.calendar.weekday != Shabbat)
        return holiday;
    // A festival on Shabbat gives both names, as "Shabbat, Yom Kippur"; a Shabbat without one
    // gives "Shabbat" alone.
    return holiday.empty() ? u"Shabbat"s : u"Shabbat, "s + holiday;
}

namespace {

// A row of the plain table; a day without a reading leaves the reading's
// cells empty.
Fields tableFields(const TanakhYomiDay &day)
{
    Fields fields = dateFields(day);
    // A day without a reading is also run through sederSpan, so that its row gets the same columns
    // as the others. The values must therefore name a seder that exists; their texts are cleared
    // below.
    const TanakhYomiReading reading = day.reading.value_or(TanakhYomiReading{6, 1, 1, 1, 1});
    const std::size_t readingStart = fields.size();
    const Fields readingCells = readingFields(reading);
    fields.insert(fields.end(), readingCells.begin(), readingCells.end());
    fields.push_back({"part", reading.part ? number(reading.part) : std::u16string()});
    fields.push_back({"round", reading.secondRound ? 2 : 1});
    fields.push_back({"no_reading", englishNoReadingReason(day)});
    if (!day.reading) {
        // Clears from the first cell after the two dates up to the one before the last, which
        // holds the reason. The fields themselves stay, so the columns still line up.
        for (std::size_t i = readingStart; i < fields.size() - 1; ++i)
            fields[i].text.clear();
    }
    return fields;
}

} // namespace

std::string tanakhYomiHeading()
{
    return toTableHeading(tableFields({}));
}

std::string tanakhYomiRow(const TanakhYomiDay &day)
{
    return toTableRow(tableFields(day));
}

std::string tanakhYomiJsonLine(const TanakhYomiDay &day)
{
    std::string line = toJsonLine(dateFields(day));
    line.resize(line.size() - 2); // "}\n"
    line += ", \"reading\": ";
    if (!day.reading) {
        const std::string reason = toJsonLine({{"no_reading", englishNoReadingReason(day)}});
        // Dropping the reason's own "{" lets its field continue the day's object, and its "}" and
        // line feed close the line: "reading": null, "no_reading": "Shabbat"}.
        return line + "null, " + reason.substr(1);
    }
    Fields fields = readingFields(*day.reading);
    // Part 0 and the first round are left out here, whereas the table writes an empty part and
    // round 1.
    if (day.reading->part)
        fields.push_back({"part", day.reading->part});
    if (day.reading->secondRound)
        fields.push_back({"round", 2});
    std::string reading = toJsonLine(fields);
    // Takes off the line feed only; the reading's "}" stays, and the day's own is added after it.
    reading.pop_back();
    return line + reading + "}\n";
}

} // namespace Kavmelo
