// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/weekly_portion_form.h"

#include "annotations/hebrew_date_text.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "forms/weekly_portion_texts.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

QString numeral(int n)
{
    return HebNumerals(n).Text;
}

Position firstOf(const VerseSpan &span)
{
    return {span.book, span.firstChapter, span.firstVerse};
}

// The places of a haftarah's parts, one after another.
QString partsPlaces(const Haftarah &haftarah, Numbering numbering)
{
    QStringList parts;
    for (const VerseSpan &part : haftarah) {
        if (!part.empty())
            parts << spanPlaces(part, numbering);
    }
    return parts.join(u"; וגם "_s);
}

QString aliyahName(std::size_t index)
{
    // The eighth of Simchat Torah opens the Torah again.
    return index == 7 ? u"חתן בראשית"_s : u"עלייה "_s + qtText(aliyahOrdinalHe(int(index) + 1));
}

} // namespace

QString spanPlaces(const VerseSpan &span, Numbering numbering)
{
    const Position first = firstOf(span);
    const Position last{span.book, span.lastChapter, span.lastVerse};
    const Position firstSeder = convert(Direction::ModePrkToSdr, first);
    const Position lastSeder = convert(Direction::ModePrkToSdr, last);
    // A verse of the tables that is several of `numbering` opens with the
    // first of them and closes with the last.
    const ChapterVerse from = referenceIn(numbering, first.book, first.unit, first.verse).first;
    const ChapterVerse to = referenceIn(numbering, last.book, last.unit, last.verse).last;
    return PrkBookNames(span.book).trimmed() % u' ' % numeral(from.chapter) % u", "_s % numeral(from.verse) % u" – "_s
        % numeral(to.chapter) % u", "_s % numeral(to.verse) % u"; בסדרים: "_s % SdrBookNames(firstSeder.book).trimmed()
        % u", סדר "_s % numeral(firstSeder.unit) % u" פסוק "_s % numeral(firstSeder.verse) % u" – סדר "_s
        % numeral(lastSeder.unit) % u" פסוק "_s % numeral(lastSeder.verse);
}

WeeklyPortionForm weeklyPortionForm(QDate today, bool diaspora, Numbering numbering)
{
    const ShabbatReading reading = shabbatReading(today, diaspora);
    WeeklyPortionForm form;
    form.diaspora = diaspora;
    form.title = reading.parasha ? parashaTitle(*reading.parasha) : qtText(festivalNameHe(reading.festival));
    if (reading.parasha && reading.special)
        form.title += u", "_s + qtText(specialNameHe(reading.special));
    form.heading = u"שבת "_s % hebrewDateText(reading.calendar.hebrew) % u" ("_s % reading.shabbat.toString(Qt::ISODate)
        % u"): "_s % form.title;
    const auto add = [&form](const QString &name, const QString &places, const VerseSpan &first) {
        const PassageSpan span{Direction::ModePrkToSdr,
                               first.book,
                               {first.firstChapter, first.firstVerse},
                               {first.lastChapter, first.lastVerse}};
        form.entries.append({name, name % u": "_s % places, firstOf(first), span});
    };
    for (std::size_t i = 0; i < reading.aliyot.size(); ++i) {
        if (!reading.aliyot[i].empty())
            add(aliyahName(i), spanPlaces(reading.aliyot[i], numbering), reading.aliyot[i]);
    }
    if (!reading.maftir.empty())
        add(u"מפטיר"_s, spanPlaces(reading.maftir, numbering), reading.maftir);
    add(u"הפטרה"_s, partsPlaces(reading.haftarah, numbering), reading.haftarah[0]);
    if (reading.sephardi != reading.haftarah)
        add(u"הפטרה לספרדים"_s, partsPlaces(reading.sephardi, numbering), reading.sephardi[0]);
    return form;
}

TodaysSeder entryToOpen(const WeeklyPortionForm &form, const WeeklyPortionEntry &entry, Numbering numbering)
{
    // Typed from chapters: no seder-book.
    const ChapterVerse typed = referenceIn(numbering, entry.first.book, entry.first.unit, entry.first.verse).first;
    return {0, numeral(typed.chapter), numeral(typed.verse), form.title % u", "_s % entry.name};
}

} // namespace Kavmelo
