// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/reading_text.h"

#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

QString numeral(int n)
{
    return HebNumerals(n).Text;
}

QString chapterVerse(const Position &p)
{
    return numeral(p.unit) + u' ' + numeral(p.verse);
}

QString hebrewReference(const Position &first, const Position &last)
{
    QString text = PrkBookNames(first.book).simplified() + u' ' + chapterVerse(first);
    if (last != first) {
        text += u" – "_s;
        if (last.book != first.book)
            text += PrkBookNames(last.book).simplified() + u' ';
        text += chapterVerse(last);
    }
    return text;
}

QString verseText(const PassageVerse &verse, TextForm form)
{
    QString text = Kavmelo::verseText(verse.firstLine, form);
    for (int line = verse.firstLine + 1; line <= verse.lastLine; ++line)
        text += u' ' + Kavmelo::verseText(line, form);
    return text;
}

} // namespace

ReadingText readingText(const std::vector<PassageVerse> &verses, TextForm form, std::optional<Position> asked)
{
    ReadingText reading;
    if (verses.empty())
        return reading;
    reading.title = hebrewReference(verses.front().chapters, verses.back().chapters);
    const PassageVerse *previous = nullptr;
    for (const PassageVerse &verse : verses) {
        ReadingParagraph paragraph;
        if (!previous || previous->sedarim.unit != verse.sedarim.unit)
            paragraph.headings += u"סדר "_s + numeral(verse.sedarim.unit);
        if (!previous || previous->chapters.book != verse.chapters.book)
            paragraph.headings +=
                PrkBookNames(verse.chapters.book).simplified() + u" פרק "_s + numeral(verse.chapters.unit);
        else if (previous->chapters.unit != verse.chapters.unit)
            paragraph.headings += u"פרק "_s + numeral(verse.chapters.unit);
        paragraph.numbers = u"(%1 | %2)"_s.arg(numeral(verse.sedarim.verse), chapterVerse(verse.chapters));
        paragraph.text = verseText(verse, form);
        paragraph.asked = asked && *asked == verse.chapters;
        reading.paragraphs.push_back(paragraph);
        previous = &verse;
    }
    return reading;
}

ReadingRequest sederReadingOf(Direction mode, const Position &result)
{
    const Position chapters = mode == Direction::ModeSdrToPrk ? result : convert(Direction::ModeSdrToPrk, result);
    const PassageVerse verse = passageVerse(chapters.book, chapters.unit, chapters.verse);
    return {wholeSeder(verse.sedarim.book, verse.sedarim.unit), chapters};
}

ReadingRequest dayReadingOf(const TanakhYomiReading &reading)
{
    const PassageSpan span = dayReading(reading);
    return {span, passageVerses({span.mode, span.book, span.first, span.first}).front().chapters};
}

QString passageCopy(const QString &selected, const ReadingText &reading)
{
    // The view keeps a verse's numbers and a ketiv with what follows them by
    // no-break spaces; a copy has plain blanks.
    QString text = selected.trimmed();
    text.replace(QChar(0x00A0), u' ');
    return text + u" ("_s + reading.title + u')';
}

std::optional<Position> showFoundVerse(VerseForm &form, const ProgramState &state, qint16 chapter, qint16 verse,
                                       MessageBoxes &messages)
{
    form.txtSdr.text = numeral(chapter);
    form.txtPsk.text = numeral(verse);
    return pressDo(form, state, messages);
}

QString foundVerseName(const VerseFound &found)
{
    const std::optional<PassageVerse> verse = verseOfLine(found.line);
    if (!verse)
        return {};
    const QString text = Kavmelo::verseText(found.line, TextForm::Pointed);
    const std::vector<WordPlace> places =
        verseWords(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
    QStringList words;
    for (const int word : found.words) {
        const WordPlace &place = places[std::size_t(word)];
        words += text.sliced(qsizetype(place.start), qsizetype(place.end - place.start));
    }
    return hebrewReference(verse->chapters, verse->chapters) + u": "_s + words.join(u' ');
}

} // namespace Kavmelo
