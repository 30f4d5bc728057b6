// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/reading_text.h"

#include "conversion/bible_references.h"
#include "conversion/reference_text.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "forms/result_references.h"

#include <QStringBuilder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

QString numeral(int n)
{
    return HebNumerals(n).Text;
}

// A chapter and verse in letters, "כח א"; verse 0, a psalm's title in
// English Bibles, "ג כותרת".
QString written(ChapterVerse at)
{
    return numeral(at.chapter) + u' ' + (at.verse == 0 ? u"כותרת"_s : numeral(at.verse));
}

// A verse of the tables as `numbering` numbers it, in letters: "כח א", a
// verse that is several there "כ יג–טז", a psalm's title in English Bibles
// "ג כותרת".
QString chapterVerseIn(Numbering numbering, const Position &p)
{
    const BibleReference there = referenceIn(numbering, p.book, p.unit, p.verse);
    QString text = written(there.first);
    if (there.isTitle())
        return text;
    if (there.isRange()) {
        text += u'–';
        if (there.last.chapter != there.first.chapter)
            text += numeral(there.last.chapter) + u' ';
        text += numeral(there.last.verse);
    }
    return text;
}

// "בראשית לא נד – לב א": a passage from the first part of its first verse to
// the last part of its last, as `numbering` numbers them.
QString passageTitle(Numbering numbering, const Position &first, const Position &last)
{
    const BibleReference from = referenceIn(numbering, first.book, first.unit, first.verse);
    const BibleReference to = referenceIn(numbering, last.book, last.unit, last.verse);
    QString text = PrkBookNames(first.book).simplified() + u' ' + written(from.first);
    if (last.book != first.book || to.last != from.first) {
        text += u" – "_s;
        if (last.book != first.book)
            text += PrkBookNames(last.book).simplified() + u' ';
        text += written(to.last);
    }
    return text;
}

std::vector<WordPlace> wordsOf(const QString &text)
{
    return verseWords(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
}

bool isLetter(QChar c)
{
    return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA;
}

// The text of a verse's lines, joined by a blank, with its sized letters.
void addVerseText(ReadingParagraph &paragraph, const PassageVerse &verse, TextForm form)
{
    for (int line = verse.firstLine; line <= verse.lastLine; ++line) {
        if (line > verse.firstLine)
            paragraph.text += u' ';
        const QString text = Kavmelo::verseText(line, form);
        for (const auto &[at, size] : sizedLettersIn(line, text))
            paragraph.sized.emplace_back(paragraph.text.size() + at, size);
        paragraph.text += text;
    }
}

} // namespace

ReadingText readingText(const std::vector<PassageVerse> &verses, TextForm form, std::optional<Position> asked,
                        Numbering numbering)
{
    ReadingText reading;
    if (verses.empty())
        return reading;
    // The chapter in which `numbering` places a verse's first part.
    const auto chapterOf = [numbering](const Position &p) {
        return referenceIn(numbering, p.book, p.unit, p.verse).first.chapter;
    };
    reading.title = passageTitle(numbering, verses.front().chapters, verses.back().chapters);
    const PassageVerse *previous = nullptr;
    for (const PassageVerse &verse : verses) {
        ReadingParagraph paragraph;
        const qint16 chapter = chapterOf(verse.chapters);
        if (!previous || previous->sedarim.unit != verse.sedarim.unit)
            paragraph.headings += u"סדר "_s + numeral(verse.sedarim.unit);
        if (!previous || previous->chapters.book != verse.chapters.book)
            paragraph.headings += PrkBookNames(verse.chapters.book).simplified() + u" פרק "_s + numeral(chapter);
        else if (chapterOf(previous->chapters) != chapter)
            paragraph.headings += u"פרק "_s + numeral(chapter);
        paragraph.numbers = u"(%1 | %2)"_s.arg(numeral(verse.sedarim.verse), chapterVerseIn(numbering, verse.chapters));
        addVerseText(paragraph, verse, form);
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

std::vector<std::pair<qsizetype, LetterSize>> sizedLettersIn(int line, const QString &text)
{
    std::vector<std::pair<qsizetype, LetterSize>> found;
    QString full;
    std::vector<WordPlace> fullWords;
    for (const SizedLetter &sized : sizedLetters()) {
        if (sized.line != line)
            continue;
        if (full.isEmpty()) {
            full = Kavmelo::verseText(line, TextForm::Full);
            fullWords = wordsOf(full);
        }
        // Its word and its place among the word's letters, which every form
        // of the text keeps.
        qsizetype at = 0;
        for (int letters = 0; at < full.size(); ++at) {
            if (isLetter(full[at]) && letters++ == sized.letter)
                break;
        }
        const auto word =
            std::find_if(fullWords.begin(), fullWords.end(), [&](const WordPlace &w) { return qsizetype(w.end) > at; });
        if (word == fullWords.end())
            continue;
        int inWord = 0;
        for (qsizetype i = qsizetype(word->start); i < at; ++i)
            inWord += isLetter(full[i]) ? 1 : 0;
        const WordPlace shown = wordsOf(text).at(std::size_t(word - fullWords.begin()));
        for (qsizetype i = qsizetype(shown.start); i < qsizetype(shown.end); ++i) {
            if (isLetter(text[i]) && inWord-- == 0) {
                found.emplace_back(i, sized.size);
                break;
            }
        }
    }
    return found;
}

std::vector<std::pair<qsizetype, LetterSize>> sizedLettersShown(const BibleReference &leningrad, const QString &shown,
                                                                TextForm form)
{
    std::vector<std::pair<qsizetype, LetterSize>> found;
    const TextLines lines = textLinesOf(leningrad);
    qsizetype from = 0;
    for (int line = lines.first; line <= lines.last; ++line) {
        const QString text = Kavmelo::verseText(line, form).replace(u" ["_s, u"\u00A0["_s);
        const qsizetype at = shown.indexOf(text, from);
        if (at < 0)
            break;
        for (const auto &[offset, size] : sizedLettersIn(line, text))
            found.emplace_back(at + offset, size);
        from = at + text.size();
    }
    return found;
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
    // Typed in the numbering chosen, in which the window reads its fields;
    // a psalm's title, which English Bibles do not number, in the tables'.
    const BibleReference there = referenceIn(state.numbering, state.book(), chapter, verse);
    if (there.isTitle()) {
        ProgramState tables = state;
        tables.numbering = Numbering::Tables;
        form.txtSdr.text = numeral(chapter);
        form.txtPsk.text = numeral(verse);
        return pressDo(form, tables, messages);
    }
    form.txtSdr.text = numeral(there.first.chapter);
    form.txtPsk.text = numeral(there.first.verse);
    return pressDo(form, state, messages);
}

QString foundVerseName(const VerseFound &found)
{
    const std::optional<PassageVerse> verse = verseOfLine(found.line);
    if (!verse)
        return {};
    const QString text = Kavmelo::verseText(found.line, TextForm::Pointed);
    const std::vector<WordPlace> places = wordsOf(text);
    std::vector<int> words = found.words;
    std::sort(words.begin(), words.end());
    // The verse with each run of words found between guillemets, which the
    // text itself never holds (its brackets are the qere's).
    QString marked;
    qsizetype at = 0;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t j = i;
        while (j + 1 < words.size() && words[j + 1] == words[j] + 1)
            ++j;
        const auto start = qsizetype(places[std::size_t(words[i])].start);
        const auto end = qsizetype(places[std::size_t(words[j])].end);
        marked += text.sliced(at, start - at) % u'«' % text.sliced(start, end - start) % u'»';
        at = end;
        i = j + 1;
    }
    marked += text.sliced(at);
    return passageTitle(Numbering::Tables, verse->chapters, verse->chapters) % u" ("_s
        % sederPosition(verse->sedarim, numeral(verse->sedarim.unit), numeral(verse->sedarim.verse)) % u"): "_s
        % marked;
}

} // namespace Kavmelo
