// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tanakh_yomi_answer.h"

#include "annotations/hebrew_date_text.h"
#include "cli/fields.h"
#include "cli/sedarim_table.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// The reading's fields, those of the sedarim table with the last seder, the
// part and the round beside them.
Fields readingFields(const TanakhYomiReading &reading)
{
    const SederRow row =
        sederSpan(reading.sdrBook, {reading.seder, reading.firstVerse}, {reading.lastSeder, reading.lastVerse});
    Fields fields = sederFields(row);
    // Index 2 puts last_seder behind the first two fields, so this relies on the order in which
    // sederFields lists them.
    fields.insert(2, {"last_seder", reading.lastSeder});
    return fields;
}

Fields dateFields(const TanakhYomiDay &day)
{
    return {{"date", day.date.toString(Qt::ISODate)}, {"hebrew_date", hebrewDateText(day.calendar.hebrew)}};
}

} // namespace

QString noReadingReason(const TanakhYomiDay &day)
{
    if (day.reading)
        return {};
    QString holiday = englishHolidayName(day.calendar);
    // On a weekday the holiday's name stands alone, and is empty if there is none.
    if (day.calendar.weekday != Shabbat)
        return holiday;
    return holiday.isEmpty() ? u"Shabbat"_s : u"Shabbat, "_s + holiday;
}

namespace {

// A row of the plain table; a day without a reading leaves the reading's
// cells empty.
Fields tableFields(const TanakhYomiDay &day)
{
    Fields fields = dateFields(day);
    // A day without a reading borrows this one, so that readingFields still yields its columns;
    // the values are blanked below.
    const TanakhYomiReading reading = day.reading.value_or(TanakhYomiReading{6, 1, 1, 1, 1});
    const qsizetype readingStart = fields.size();
    fields += readingFields(reading);
    fields += Fields{{"part", reading.part ? QString::number(reading.part) : QString()},
                     {"round", reading.secondRound ? 2 : 1},
                     {"no_reading", noReadingReason(day)}};
    if (!day.reading) {
        // Blanks part and round too; the bound spares no_reading, which must therefore stay the
        // last field.
        for (qsizetype i = readingStart; i < fields.size() - 1; ++i)
            fields[i].text.clear();
    }
    return fields;
}

} // namespace

QByteArray tanakhYomiHeading()
{
    // Built by the same function as the rows, so that names and cells keep one order.
    return toTableHeading(tableFields({}));
}

QByteArray tanakhYomiRow(const TanakhYomiDay &day)
{
    return toTableRow(tableFields(day));
}

QByteArray tanakhYomiJsonLine(const TanakhYomiDay &day)
{
    QByteArray line = toJsonLine(dateFields(day));
    // Reopens the object, so that "reading" can follow the dates.
    line.chop(2); // "}\n"
    line += ", \"reading\": ";
    if (!day.reading) {
        QByteArray reason = toJsonLine({{"no_reading", noReadingReason(day)}});
        // Without its opening brace the reason continues the outer object, and its own "}\n"
        // closes the line: "reading": null, "no_reading": "Shabbat"}.
        return line + "null, " + reason.sliced(1);
    }
    Fields fields = readingFields(*day.reading);
    // Unlike the table, JSON omits a part of 0 and a first round.
    if (day.reading->part)
        fields += Field{"part", day.reading->part};
    if (day.reading->secondRound)
        fields += Field{"round", 2};
    QByteArray reading = toJsonLine(fields);
    // Drops only the line feed; the brace left closes the reading, the one appended next the day.
    reading.chop(1);
    return line + reading + "}\n";
}

} // namespace Kavmelo
