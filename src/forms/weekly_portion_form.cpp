// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/weekly_portion_form.h"

#include "annotations/hebrew_date_text.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "forms/weekly_portion_texts.h"
#include "text/strings.h"

#include <string>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Only the opening verse is kept, as the position that both the conversion to sedarim and the
// renumbering take.
Position firstOf(const VerseSpan &span)
{
    return {span.book, span.firstChapter, span.firstVerse};
}

// The places of a haftarah's parts, one after another.
std::u16string partsPlaces(const Haftarah &haftarah, Numbering numbering)
{
    std::vector<std::u16string> parts;
    // Empty parts are passed over, so a haftarah with a single part is written without the joining
    // words.
    for (const VerseSpan &part : haftarah) {
        if (!part.empty())
            parts.push_back(spanPlaces(part, numbering));
    }
    return join(parts, u"; וגם ");
}

// The index counts from zero and the ordinals from one: index 2 gives "עלייה שלישית".
std::u16string aliyahName(std::size_t index)
{
    // The eighth of Simchat Torah opens the Torah again.
    return index == 7 ? u"חתן בראשית"s : u"עלייה "s + qtText(aliyahOrdinalHe(int(index) + 1));
}

} // namespace

std::u16string spanPlaces(const VerseSpan &span, Numbering numbering)
{
    const Position first = firstOf(span);
    const Position last{span.book, span.lastChapter, span.lastVerse};
    // The sedarim are worked out from the span's own verses, not from the renumbered ones below,
    // so they come out the same whichever `numbering` is asked for.
    const Position firstSeder = convert(Direction::ModePrkToSdr, first);
    const Position lastSeder = convert(Direction::ModePrkToSdr, last);
    // A verse of the tables that is several of `numbering` opens with the
    // first of them and closes with the last.
    const ChapterVerse from = referenceIn(numbering, first.book, first.unit, first.verse).first;
    const ChapterVerse to = referenceIn(numbering, last.book, last.unit, last.verse).last;
    return plainPrkBookName(span.book) + u' ' + chapterAndVerseInLetters(from.chapter, from.verse) + u" – "s
        + chapterAndVerseInLetters(to.chapter, to.verse) + u"; בסדרים: "s + plainSdrBookName(firstSeder.book)
        + u", סדר "s + numeral(firstSeder.unit) + u" פסוק "s + numeral(firstSeder.verse) + u" – סדר "s
        + numeral(lastSeder.unit) + u" פסוק "s + numeral(lastSeder.verse);
}

WeeklyPortionForm weeklyPortionForm(CivilDate today, bool diaspora, Numbering numbering)
{
    const ShabbatReading reading = shabbatReading(today, diaspora);
    WeeklyPortionForm form;
    form.diaspora = diaspora;
    // Without a parasha the festival names the reading. A special day is added only beside a
    // parasha, so a festival's title stands alone.
    form.title = reading.parasha ? parashaTitle(*reading.parasha) : qtText(festivalNameHe(reading.festival));
    if (reading.parasha && reading.special)
        form.title += u", "s + qtText(specialNameHe(reading.special));
    // Built once the title is complete, since it takes a copy of it.
    form.heading =
        u"שבת "s + hebrewDateText(reading.calendar.hebrew) + u" ("s + isoText(reading.shabbat) + u"): "s + form.title;
    // `places` is already written in the numbering asked for, while the position and span stored
    // keep the verses of the tables; entryToOpen relies on this when it renumbers the position
    // itself.
    const auto add = [&form](const std::u16string &name, const std::u16string &places, const VerseSpan &first) {
        const PassageSpan span{Direction::ModePrkToSdr,
                               first.book,
                               {first.firstChapter, first.firstVerse},
                               {first.lastChapter, first.lastVerse}};
        form.entries.push_back({name, name + u": "s + places, firstOf(first), span});
    };
    // Names follow the place in the list, not a running count, so an empty aliyah that is skipped
    // does not shift the names after it.
    for (std::size_t i = 0; i < reading.aliyot.size(); ++i) {
        if (!reading.aliyot[i].empty())
            add(aliyahName(i), spanPlaces(reading.aliyot[i], numbering), reading.aliyot[i]);
    }
    if (!reading.maftir.empty())
        add(u"מפטיר"s, spanPlaces(reading.maftir, numbering), reading.maftir);
    // The text lists all the parts, but the entry opens at the first one, which therefore has to
    // be filled.
    add(u"הפטרה"s, partsPlaces(reading.haftarah, numbering), reading.haftarah[0]);
    // The comparison covers the whole haftarah, so a difference in a later part alone also gives a
    // second entry.
    if (reading.sephardi != reading.haftarah)
        add(u"הפטרה לספרדים"s, partsPlaces(reading.sephardi, numbering), reading.sephardi[0]);
    return form;
}

// `entry` should come from `form`, whose title goes into the message line. The renumbering happens
// here, once: a position already in `numbering` would be shifted twice.
TodaysSeder entryToOpen(const WeeklyPortionForm &form, const WeeklyPortionEntry &entry, Numbering numbering)
{
    // Typed from chapters: no seder-book.
    const ChapterVerse typed = referenceIn(numbering, entry.first.book, entry.first.unit, entry.first.verse).first;
    return {0, numeral(typed.chapter), numeral(typed.verse), form.title + u", "s + entry.name};
}

} // namespace Kavmelo
