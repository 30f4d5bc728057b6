// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/tanakh_yomi_form.h"

#include "annotations/hebrew_date_text.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "text/strings.h"

#include <string>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Turns a date into the day's Tanakh Yomi reading and sends it through the verse window.
// todaysSeder gives either the numerals to type with their message or, without a reading, a text
// for a message box; showTodaysSeder types the former and presses Do as a user would. The press
// takes book and direction from the program state, not from the seder, so both must agree with
// sdrBook beforehand.
std::u16string trimmedSdrBookName(std::int16_t book)
{
    return plainSdrBookName(book);
}

// "יהושע ח, לב": the verse at which the reading ends, in `numbering` (no
// seder ends with a psalm's title).
std::u16string endText(const TanakhYomiReading &reading, Numbering numbering)
{
    const Position last = convert(Direction::ModeSdrToPrk, {reading.sdrBook, reading.lastSeder, reading.lastVerse});
    // One verse of the tables may be several in `numbering`; the last of them is where the reading
    // ends.
    const ChapterVerse there = referenceIn(numbering, last.book, last.unit, last.verse).last;
    return plainPrkBookName(last.book) + u' ' + chapterAndVerseInLetters(there.chapter, there.verse);
}

// Shabbat first, then the festival.
std::u16string noReadingReason(const CalendarDay &day)
{
    std::u16string holiday = hebrewHolidayName(day.holiday);
    if (isPostponedTishaBAv(day))
        holiday += u" (נדחה)"s;
    // On a weekday without a holiday name the reason is empty.
    if (day.weekday != Shabbat)
        return holiday;
    return holiday.empty() ? u"שבת"s : u"שבת, "s + holiday;
}

} // namespace

std::u16string readingName(const TanakhYomiReading &reading)
{
    const std::u16string book = trimmedSdrBookName(reading.sdrBook);
    const bool scroll = reading.sdrBook == SdrRuth || reading.sdrBook == SdrSongOfSongs;
    std::u16string name;
    if (reading.sdrBook == SdrLamentations)
        name = u"חמש הקינות (איכה)"s;
    else if (scroll)
        name = (reading.part ? u"מגילת "s : u"כל מגילת "s) + book;
    else
        name = u"סדר "s + HebNumerals(reading.seder).Text + u" ב"s + book;
    // Part 0 is the whole reading, 1 the first half, any other value the second; the suffix agrees
    // in gender with "מגילה" or "סדר".
    if (reading.part)
        name += scroll ? (reading.part == 1 ? u", חציה הראשון"s : u", חציה השני"s)
                       : (reading.part == 1 ? u", חציו הראשון"s : u", חציו השני"s);
    if (reading.secondRound)
        name += u", בפעם השנייה"s;
    return name;
}

std::variant<TodaysSeder, std::u16string> todaysSeder(CivilDate date, Numbering numbering)
{
    // Both bounds are inclusive, and dates outside them never reach tanakhYomiDay.
    if (date < CycleStart || date > CycleKnownUntil)
        return u"לתאריך של היום אין סדר בלוח של תנ״ך יומי."s;
    const TanakhYomiDay day = tanakhYomiDay(date);
    const std::u16string hebrewDate = hebrewDateText(day.calendar.hebrew);
    if (!day.reading) {
        std::u16string text =
            u"היום, "s + hebrewDate + u", אין קריאה בתנ״ך יומי: "s + noReadingReason(day.calendar) + u'.';
        if (const std::optional<TanakhYomiDay> next = nextReadingDay(date))
            text += u"\nהקריאה הבאה, ב"s + hebrewDateText(next->calendar.hebrew) + u": "s + readingName(*next->reading)
                + u'.';
        return text;
    }
    const TanakhYomiReading &reading = *day.reading;
    // Numerals in letters make the press show its result in letters too.
    return TodaysSeder{reading.sdrBook, HebNumerals(reading.seder).Text, HebNumerals(reading.firstVerse).Text,
                       u"תנ״ך יומי, "s + hebrewDate + u": "s + readingName(reading) + u", עד "s
                           + endText(reading, numbering)};
}

std::optional<Position> showTodaysSeder(VerseForm &form, const ProgramState &state, const TodaysSeder &seder,
                                        MessageBoxes &messages)
{
    // Ruth and Song of Songs have no seder to type: activation filled the
    // hidden unit.
    if (form.txtSdr.visible)
        form.txtSdr.text = seder.unitNumeral;
    form.txtPsk.text = seder.verseNumeral;
    const std::optional<Position> found = pressDo(form, state, messages);
    // Written after the press, which puts its own note in lblMsg; after a refusal the general note
    // of the reset window stays.
    if (found)
        form.lblMsg.text = seder.message;
    return found;
}

} // namespace Kavmelo
