// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/numbering_note.h"

#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "text/strings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Kavmelo {

namespace {

// Words the Hebrew messages about verses that editions number differently. otherNumberings
// compares the reference in the shown numbering with those of the other numberings, and its list
// goes to numberingNote or spokenNumberingNote. Those two share one grouping routine and differ
// only in the function handed to it for writing a reference. elsewhereNote works from the opposite
// case, a chapter and verse the tables lack, and takes a list of its own. No state is kept between
// calls.
std::u16string digits(std::int16_t value)
{
    return number(value);
}

// A chapter and verse as Hebrew books write it, "כ, יז", and a run of verses
// "כ, יג–טז", across chapters "כה, יט–כו, א".
std::u16string written(const BibleReference &reference)
{
    // Tested before the range, so a title is given in words and its first and last are not read.
    if (reference.isTitle())
        return u"כותרת המזמור";
    const auto [first, last] = std::pair(reference.first, reference.last);
    std::u16string text = numeral(first.chapter) + u", " + numeral(first.verse);
    if (!reference.isRange())
        return text;
    if (last.chapter == first.chapter)
        return text + u'\u2013' + numeral(last.verse);
    return text + u'\u2013' + numeral(last.chapter) + u", " + numeral(last.verse);
}

// The same in digits after the words, as it is spoken.
std::u16string spoken(const BibleReference &reference)
{
    if (reference.isTitle())
        return u"כותרת המזמור";
    const auto [first, last] = std::pair(reference.first, reference.last);
    const std::u16string chapter = u"פרק " + digits(first.chapter);
    if (!reference.isRange())
        return chapter + u" פסוק " + digits(first.verse);
    if (last.chapter == first.chapter)
        return chapter + u" פסוקים " + digits(first.verse) + u" עד " + digits(last.verse);
    return chapter + u" פסוק " + digits(first.verse) + u" עד פרק " + digits(last.chapter) + u" פסוק "
        + digits(last.verse);
}

// The numberings of one chapter and verse named together, "בכתב יד לנינגרד
// ובתרגומים האנגליים", each group after the one before.
std::u16string note(const std::vector<OtherNumbering> &others, std::u16string (*reference)(const BibleReference &))
{
    std::u16string text;
    // Marks the entries already named in an earlier group. With Leningrad and English both at
    // 20:17, the first pass names both and sets named[1], so the second pass skips English and the
    // reference is written once.
    std::vector<bool> named(others.size());
    for (std::size_t i = 0; i < others.size(); ++i) {
        if (named[i])
            continue;
        if (!text.empty())
            text += u"; ";
        text += numberingInHebrew(others[i].numbering);
        for (std::size_t j = i + 1; j < others.size(); ++j) {
            if (others[j].reference == others[i].reference) {
                named[j] = true;
                // The vav has no space after it because it is a prefix of the next name, which
                // begins with its own "ב".
                text += u" ו";
                text += numberingInHebrew(others[j].numbering);
            }
        }
        text += u": " + reference(others[i].reference);
    }
    return text;
}

} // namespace

std::vector<OtherNumbering> otherNumberings(Numbering shown, std::int16_t book, std::int16_t chapter,
                                            std::int16_t verse)
{
    const BibleReference there = referenceIn(shown, book, chapter, verse);
    std::vector<OtherNumbering> others;
    // The order of this list is the order of the result, and so of the names in the notes.
    for (const Numbering numbering : {Numbering::Tables, Numbering::Leningrad, Numbering::English}) {
        if (numbering == shown)
            continue;
        const BibleReference other = referenceIn(numbering, book, chapter, verse);
        // Both ends are compared, since a range can begin at the very verse shown: 20:13 against
        // 20:13-16 differs in the last verse alone.
        if (other.first != there.first || other.last != there.last)
            others.push_back({numbering, other});
    }
    return others;
}

std::u16string numberingNote(const std::vector<OtherNumbering> &others)
{
    return note(others, written);
}

std::u16string spokenNumberingNote(const std::vector<OtherNumbering> &others)
{
    return note(others, spoken);
}

std::u16string elsewhereNote(std::int16_t book, std::int16_t chapter, std::int16_t verse,
                             const std::vector<VerseElsewhere> &elsewhere)
{
    std::u16string text;
    for (auto there = elsewhere.begin(); there != elsewhere.end(); ++there) {
        // Each verse of the tables once, in the first numbering that has it.
        if (std::any_of(elsewhere.begin(), there,
                        [&](const VerseElsewhere &before) { return before.tables == there->tables; }))
            continue;
        if (!text.empty())
            text += u"\n";
        // The chapter and verse here are the ones asked for; the tables' own numbers follow after
        // the colon.
        text += std::u16string(numberingInHebrew(there->numbering)) + u" יש פסוק " + plainPrkBookName(book) + u' '
            + chapterAndVerseInLetters(chapter, verse);
        // The tables' own verse needs no other name.
        if (there->numbering != Numbering::Tables)
            text += u": " + std::u16string(numberingInHebrew(Numbering::Tables)) + u" הוא "
                + numeral(there->tables.unit) + u", " + numeral(there->tables.verse);
    }
    return text;
}

std::u16string_view numberingInHebrew(Numbering numbering)
{
    // The names are indexed by the value of the enumerator, so their order must follow Numbering,
    // and a numbering added there needs a name here. The returned views outlive the array because
    // they point into string literals.
    constexpr std::array<std::u16string_view, 3> names{u"בלוחות התוכנה", u"בכתב יד לנינגרד", u"בתרגומים האנגליים"};
    return names[std::size_t(numbering)];
}

} // namespace Kavmelo
