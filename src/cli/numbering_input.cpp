// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/numbering_input.h"

#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "forms/book_names.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Turns a chapter and verse typed in a chosen numbering into a press decision or into an English
// sentence that says why there is none. decideInNumbering leaves the lookup to decideNumbered and
// calls englishRefusalText when that returns a NumberingRefusal; any other decision passes through
// as it is. elsewhereHint is a separate step that takes the same read fields and tells where other
// numberings have the typed verse. Nothing is kept between calls.
QString englishRefusalText(Numbering numbering, qint16 book, qint16 chapter, qint16 verse,
                           const NumberingRefusal &refusal)
{
    const QString english = namesOf(Direction::ModePrkToSdr, book).english;
    // One psalm of the book of Psalms.
    const QString chapterOf = book == PrkPsalms ? u"Psalm"_s : english;
    const QString name = numberingName(numbering);
    switch (refusal.reason) {
    case NumberingRefusal::Reason::NoSuchChapter:
        // The last arg call takes two strings and fills the two lowest places left, %3 and %4: a
        // count of 1 gives "has 1 chapter", a count of 50 "has 50 chapters".
        return u"%1 has %2 %3 in the %4 numbering"_s.arg(english)
            .arg(refusal.count)
            .arg(refusal.count == 1 ? u"chapter"_s : u"chapters"_s, name);
    case NumberingRefusal::Reason::NoSuchVerse:
        return u"%1 %2 has %3 %4 in the %5 numbering"_s.arg(chapterOf)
            .arg(chapter)
            .arg(refusal.count)
            .arg(refusal.count == 1 ? u"verse"_s : u"verses"_s, name);
    // Leaves the switch for the sentence after it, which also ends the function for a value
    // outside the enumeration.
    case NumberingRefusal::Reason::NotInTables:
        break;
    }
    return u"%1 %2:%3 in the %4 numbering is not counted in the tables"_s.arg(chapterOf).arg(chapter).arg(verse).arg(
        name);
}

// The numbering as a hint names it: "the tables'", "the Leningrad".
QString numberingInWords(Numbering numbering)
{
    switch (numbering) {
    case Numbering::Tables:
        break;
    case Numbering::Leningrad:
        return u"the Leningrad"_s;
    case Numbering::English:
        return u"the English"_s;
    }
    return u"the tables'"_s;
}

} // namespace

QString elsewhereHint(Numbering numbering, Direction mode, qint16 book, const std::variant<TypedInput, Refusal> &read)
{
    const TypedInput *typed = std::get_if<TypedInput>(&read);
    // A hint needs a chapter and verse that were read, so a refusal gives an empty string, as does
    // a press from sedarim.
    if (mode != Direction::ModePrkToSdr || !typed)
        return {};
    const std::vector<VerseElsewhere> found = verseElsewhere(numbering, book, typed->unit, typed->verse);
    if (found.empty())
        return {};
    QString hint = u"%1 %2:%3 is not in %4 numbering"_s.arg(osisBook(book))
                       .arg(typed->unit)
                       .arg(typed->verse)
                       .arg(numberingInWords(numbering));
    // For the first entry the range searched below is empty, so it is written whenever anything
    // was found.
    for (auto there = found.begin(); there != found.end(); ++there) {
        // Each verse of the tables once, in the first numbering that has it.
        if (std::any_of(found.begin(), there,
                        [&](const VerseElsewhere &before) { return before.tables == there->tables; }))
            continue;
        hint += u"; in %1 numbering (--numbering %2) it is the tables' %3:%4"_s
                    .arg(numberingInWords(there->numbering), numberingName(there->numbering))
                    .arg(there->tables.unit)
                    .arg(there->tables.verse);
    }
    return hint;
}

std::variant<PressDecision, QString> decideInNumbering(Numbering numbering, Direction mode, qint16 book,
                                                       const std::variant<TypedInput, Refusal> &read)
{
    auto decided = decideNumbered(numbering, mode, book, read);
    if (const NumberingRefusal *refusal = std::get_if<NumberingRefusal>(&decided)) {
        // Throws std::bad_variant_access if the fields were refused, so this counts on
        // decideNumbered giving a NumberingRefusal for read fields alone.
        const TypedInput &typed = std::get<TypedInput>(read);
        return englishRefusalText(numbering, book, typed.unit, typed.verse, *refusal);
    }
    return std::get<PressDecision>(decided);
}

} // namespace Kavmelo
