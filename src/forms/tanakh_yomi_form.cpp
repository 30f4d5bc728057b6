// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/tanakh_yomi_form.h"

#include "annotations/hebrew_date_text.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

QString trimmedSdrBookName(qint16 book)
{
    return SdrBookNames(book).trimmed();
}

// "יהושע ח, לב": the verse at which the reading ends, in `numbering` (no
// seder ends with a psalm's title).
QString endText(const TanakhYomiReading &reading, Numbering numbering)
{
    const Position last = convert(Direction::ModeSdrToPrk, {reading.sdrBook, reading.lastSeder, reading.lastVerse});
    const ChapterVerse there = referenceIn(numbering, last.book, last.unit, last.verse).last;
    return PrkBookNames(last.book).trimmed() % u' ' % HebNumerals(there.chapter).Text % u", "_s
        % HebNumerals(there.verse).Text;
}

// Shabbat first, then the festival.
QString noReadingReason(const CalendarDay &day)
{
    QString holiday = hebrewHolidayName(day.holiday);
    if (day.holiday == Holiday::TishaBAv && day.hebrew.day == 10)
        holiday += u" (נדחה)"_s;
    if (day.weekday != Shabbat)
        return holiday;
    return holiday.isEmpty() ? u"שבת"_s : u"שבת, "_s % holiday;
}

} // namespace

QString readingName(const TanakhYomiReading &reading)
{
    const QString book = trimmedSdrBookName(reading.sdrBook);
    const bool scroll = reading.sdrBook == SdrRuth || reading.sdrBook == SdrSongOfSongs;
    QString name;
    if (reading.sdrBook == SdrLamentations)
        name = u"חמש הקינות (איכה)"_s;
    else if (scroll)
        name = (reading.part ? u"מגילת "_s : u"כל מגילת "_s) % book;
    else
        name = u"סדר "_s % HebNumerals(reading.seder).Text % u" ב"_s % book;
    if (reading.part)
        name += scroll ? (reading.part == 1 ? u", חציה הראשון"_s : u", חציה השני"_s)
                       : (reading.part == 1 ? u", חציו הראשון"_s : u", חציו השני"_s);
    if (reading.secondRound)
        name += u", בפעם השנייה"_s;
    return name;
}

std::variant<TodaysSeder, QString> todaysSeder(QDate date, Numbering numbering)
{
    if (date < CycleStart || date > CycleKnownUntil)
        return u"לתאריך של היום אין סדר בלוח של תנ״ך יומי."_s;
    const TanakhYomiDay day = tanakhYomiDay(date);
    const QString hebrewDate = hebrewDateText(day.calendar.hebrew);
    if (!day.reading) {
        QString text = u"היום, "_s % hebrewDate % u", אין קריאה בתנ״ך יומי: "_s % noReadingReason(day.calendar) % u'.';
        if (const std::optional<TanakhYomiDay> next = nextReadingDay(date))
            text += u"\nהקריאה הבאה, ב"_s % hebrewDateText(next->calendar.hebrew) % u": "_s
                % readingName(*next->reading) % u'.';
        return text;
    }
    const TanakhYomiReading &reading = *day.reading;
    return TodaysSeder{reading.sdrBook, HebNumerals(reading.seder).Text, HebNumerals(reading.firstVerse).Text,
                       u"תנ״ך יומי, "_s % hebrewDate % u": "_s % readingName(reading) % u", עד "_s
                           % endText(reading, numbering)};
}

std::optional<Position> showTodaysSeder(VerseForm &form, const ProgramState &state, const TodaysSeder &seder,
                                        MessageBoxes &messages)
{
    // Ruth and Song of Songs have no seder to type: activation filled the
    // hidden unit.
    if (form.txtSdr.visible)
        form.txtSdr.text = seder.unitText;
    form.txtPsk.text = seder.verseText;
    const std::optional<Position> found = pressDo(form, state, messages);
    if (found)
        form.lblMsg.text = seder.message;
    return found;
}

} // namespace Kavmelo
