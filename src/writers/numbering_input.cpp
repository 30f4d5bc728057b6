// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/numbering_input.h"

#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "forms/book_names.h"
#include "text/strings.h"

#include <algorithm>
#include <string_view>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Decides a verse typed in a chosen numbering, and writes answers that point to other numberings
// where a verse is refused. decideInNumbering words a numbering's own refusal as text, while a
// refusal of the press stays inside the PressDecision. appendTypedAnswer decides from mode, book
// and input alone; the numbering serves it just for the hint.
std::u16string englishRefusalText(Numbering numbering, std::int16_t book, std::int16_t chapter, std::int16_t verse,
                                  const NumberingRefusal &refusal)
{
    const std::u16string &english = namesOf(Direction::ModePrkToSdr, book).english;
    // One psalm of the book of Psalms.
    const std::u16string_view chapterOf = book == PrkPsalms ? u"Psalm"sv : std::u16string_view(english);
    const std::u16string name = numberingName(numbering);
    switch (refusal.reason) {
    case NumberingRefusal::Reason::NoSuchChapter:
        return arg(u"%1 has %2 %3 in the %4 numbering",
                   {english, number(refusal.count), refusal.count == 1 ? u"chapter" : u"chapters", name});
    case NumberingRefusal::Reason::NoSuchVerse:
        return arg(
            u"%1 %2 has %3 %4 in the %5 numbering",
            {chapterOf, number(chapter), number(refusal.count), refusal.count == 1 ? u"verse" : u"verses", name});
    // Has no count to report, so it leaves the switch for the text that names the verse itself.
    case NumberingRefusal::Reason::NotInTables:
        break;
    }
    return arg(u"%1 %2:%3 in the %4 numbering is not counted in the tables",
               {chapterOf, number(chapter), number(verse), name});
}

// The numbering as a hint names it: "the tables'", "the Leningrad".
std::u16string_view numberingInWords(Numbering numbering)
{
    switch (numbering) {
    case Numbering::Tables:
        break;
    case Numbering::Leningrad:
        return u"the Leningrad";
    case Numbering::English:
        return u"the English";
    }
    return u"the tables'";
}

} // namespace

// Looks the typed place up in other numberings and words what it finds. The result is empty in
// another mode, for input that was itself refused, or when nothing is found.
std::u16string elsewhereHint(Numbering numbering, Direction mode, std::int16_t book,
                             const std::variant<TypedInput, Refusal> &read)
{
    const TypedInput *typed = std::get_if<TypedInput>(&read);
    if (mode != Direction::ModePrkToSdr || !typed)
        return {};
    const std::vector<VerseElsewhere> found = verseElsewhere(numbering, book, typed->unit, typed->verse);
    if (found.empty())
        return {};
    std::u16string hint = arg(u"%1 %2:%3 is not in %4 numbering",
                              {osisBook(book), number(typed->unit), number(typed->verse), numberingInWords(numbering)});
    // Two numberings can lead to the same verse of the tables. If the first and second entries
    // both give 3:4, only the first is written: the search covers just the entries before `there`,
    // so it is empty for the first one.
    for (auto there = found.begin(); there != found.end(); ++there) {
        // Each verse of the tables once, in the first numbering that has it.
        if (std::any_of(found.begin(), there,
                        [&](const VerseElsewhere &before) { return before.tables == there->tables; }))
            continue;
        hint += arg(u"; in %1 numbering (--numbering %2) it is the tables' %3:%4",
                    {numberingInWords(there->numbering), numberingName(there->numbering), number(there->tables.unit),
                     number(there->tables.verse)});
    }
    return hint;
}

std::variant<PressDecision, std::u16string> decideInNumbering(Numbering numbering, Direction mode, std::int16_t book,
                                                              const std::variant<TypedInput, Refusal> &read)
{
    auto decided = decideNumbered(numbering, mode, book, read);
    if (const NumberingRefusal *refusal = std::get_if<NumberingRefusal>(&decided)) {
        // Relies on a NumberingRefusal arising only from input that was read as a TypedInput; with
        // a Refusal in `read`, std::get would throw.
        const TypedInput &typed = std::get<TypedInput>(read);
        return englishRefusalText(numbering, book, typed.unit, typed.verse, *refusal);
    }
    return std::get<PressDecision>(decided);
}

void appendTypedAnswer(ByteBuffer &out, Numbering numbering, Direction mode, std::int16_t book,
                       const std::variant<TypedInput, Refusal> &read, AnswerForm form, std::optional<TextForm> text)
{
    const PressDecision decision = decideTyped(mode, book, read);
    // The hint is looked up after the decision because only a refusal carries one; an answered
    // press passes an empty string.
    const bool refused = std::holds_alternative<Refusal>(decision);
    appendHintedPressAnswer(out, decision, form, text,
                            refused ? elsewhereHint(numbering, mode, book, read) : std::u16string());
}

} // namespace Kavmelo
