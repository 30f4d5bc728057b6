// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/reading_text.h"

#include "conversion/bible_references.h"
#include "conversion/reference_text.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "forms/result_references.h"
#include "text/strings.h"
#include "text/unicode.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace std::literals;

namespace Kavmelo {

namespace {

// A chapter and verse in letters, "כח א"; verse 0, a psalm's title in
// English Bibles, "ג כותרת".
std::u16string written(ChapterVerse at)
{
    return numeral(at.chapter) + u' ' + (at.verse == 0 ? u"כותרת"s : numeral(at.verse));
}

// A verse of the tables as `numbering` numbers it, in letters: "כח א", a
// verse that is several there "כ יג–טז", a psalm's title in English Bibles
// "ג כותרת".
std::u16string chapterVerseIn(Numbering numbering, const Position &p)
{
    const BibleReference there = referenceIn(numbering, p.book, p.unit, p.verse);
    std::u16string text = written(there.first);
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
std::u16string passageTitle(Numbering numbering, const Position &first, const Position &last)
{
    const BibleReference from = referenceIn(numbering, first.book, first.unit, first.verse);
    const BibleReference to = referenceIn(numbering, last.book, last.unit, last.verse);
    std::u16string text = plainPrkBookName(first.book) + u' ' + written(from.first);
    if (last.book != first.book || to.last != from.first) {
        text += u" – "s;
        if (last.book != first.book)
            text += plainPrkBookName(last.book) + u' ';
        text += written(to.last);
    }
    return text;
}

// The text of a verse's lines, joined by a blank, with its sized letters.
void addVerseText(ReadingParagraph &paragraph, const PassageVerse &verse, TextForm form)
{
    for (int line = verse.firstLine; line <= verse.lastLine; ++line) {
        if (line > verse.firstLine)
            paragraph.text += u' ';
        const std::u16string text = Kavmelo::verseText(line, form);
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
        const std::int16_t chapter = chapterOf(verse.chapters);
        if (!previous || previous->sedarim.unit != verse.sedarim.unit)
            paragraph.headings.push_back(u"סדר "s + numeral(verse.sedarim.unit));
        if (!previous || previous->chapters.book != verse.chapters.book)
            paragraph.headings.push_back(plainPrkBookName(verse.chapters.book) + u" פרק "s + numeral(chapter));
        else if (chapterOf(previous->chapters) != chapter)
            paragraph.headings.push_back(u"פרק "s + numeral(chapter));
        paragraph.numbers =
            arg(u"(%1 | %2)", {numeral(verse.sedarim.verse), chapterVerseIn(numbering, verse.chapters)});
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

std::vector<std::pair<std::size_t, LetterSize>> sizedLettersIn(int line, std::u16string_view text)
{
    std::vector<std::pair<std::size_t, LetterSize>> found;
    std::u16string full;
    std::vector<WordPlace> fullWords;
    for (const SizedLetter &sized : sizedLetters()) {
        if (sized.line != line)
            continue;
        if (full.empty()) {
            full = Kavmelo::verseText(line, TextForm::Full);
            fullWords = verseWords(full);
        }
        // Its word and its place among the word's letters, which every form
        // of the text keeps.
        std::size_t at = 0;
        for (int letters = 0; at < full.size(); ++at) {
            if (isHebrewLetter(full[at]) && letters++ == sized.letter)
                break;
        }
        const auto word =
            std::find_if(fullWords.begin(), fullWords.end(), [&](const WordPlace &w) { return w.end > at; });
        if (word == fullWords.end())
            continue;
        int inWord = 0;
        for (std::size_t i = word->start; i < at; ++i)
            inWord += isHebrewLetter(full[i]) ? 1 : 0;
        const WordPlace shown = verseWords(text).at(std::size_t(word - fullWords.begin()));
        for (std::size_t i = shown.start; i < shown.end; ++i) {
            if (isHebrewLetter(text[i]) && inWord-- == 0) {
                found.emplace_back(i, sized.size);
                break;
            }
        }
    }
    return found;
}

std::vector<std::pair<std::size_t, LetterSize>> sizedLettersShown(const BibleReference &leningrad,
                                                                  std::u16string_view shown, TextForm form)
{
    std::vector<std::pair<std::size_t, LetterSize>> found;
    const TextLines lines = textLinesOf(leningrad);
    std::size_t from = 0;
    for (int line = lines.first; line <= lines.last; ++line) {
        const std::u16string text = replaced(Kavmelo::verseText(line, form), u" [", u"\u00A0[");
        const std::size_t at = shown.find(text, from);
        if (at == std::u16string_view::npos)
            break;
        for (const auto &[offset, size] : sizedLettersIn(line, text))
            found.emplace_back(at + offset, size);
        from = at + text.size();
    }
    return found;
}

std::u16string passageCopy(std::u16string_view selected, const ReadingText &reading)
{
    // The view keeps a verse's numbers and a ketiv with what follows them by
    // no-break spaces; a copy has plain blanks.
    std::u16string text(trimmed(selected));
    std::replace(text.begin(), text.end(), u'\u00A0', u' ');
    return text + u" ("s + reading.title + u')';
}

std::optional<Position> showFoundVerse(VerseForm &form, const ProgramState &state, std::int16_t chapter,
                                       std::int16_t verse, MessageBoxes &messages)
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

std::u16string foundVerseName(const VerseFound &found)
{
    const std::optional<PassageVerse> verse = verseOfLine(found.line);
    if (!verse)
        return {};
    const std::u16string text = Kavmelo::verseText(found.line, TextForm::Pointed);
    const std::vector<WordPlace> places = verseWords(text);
    std::vector<int> words = found.words;
    std::sort(words.begin(), words.end());
    // The verse with each run of words found between guillemets, which the
    // text itself never holds (its brackets are the qere's).
    std::u16string marked;
    std::size_t at = 0;
    for (std::size_t i = 0; i < words.size();) {
        std::size_t j = i;
        while (j + 1 < words.size() && words[j + 1] == words[j] + 1)
            ++j;
        const std::size_t start = places[std::size_t(words[i])].start;
        const std::size_t end = places[std::size_t(words[j])].end;
        marked += text.substr(at, start - at) + u'«' + text.substr(start, end - start) + u'»';
        at = end;
        i = j + 1;
    }
    marked += text.substr(at);
    return passageTitle(Numbering::Tables, verse->chapters, verse->chapters) + u" ("s
        + sederPosition(verse->sedarim, numeral(verse->sedarim.unit), numeral(verse->sedarim.verse)) + u"): "s + marked;
}

} // namespace Kavmelo
