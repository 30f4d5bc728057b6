// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/parashot.h"

#include "data/numeral_marks.h"
#include "data/verse_counts.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace Kavmelo {

namespace {

// Lookups over two constant tables, the parashot and the special readings, whose rows come from
// included files. A parasha is found by number as an index, by name through a comparison that
// evens out spellings, or by verse through a list of aliyah starts built at the first request.
// That last search relies on the aliyot following one another without gap or overlap, which
// parashotFaults checks by stepping from verse to verse. The pointers handed out lead into these
// tables and stay valid for the whole run.
constexpr Parasha Table[] = {
#include "data/parashot_table.inc"
};
// Keeps every number that parashaNumbered accepts inside the table.
static_assert(std::size(Table) == CombinedParashotEnd);

constexpr SpecialReading Specials[] = {
#include "data/special_readings.inc"
};

constexpr std::u16string_view Ordinals[] = {u"ראשונה", u"שנייה", u"שלישית", u"רביעית", u"חמישית", u"שישית", u"שביעית"};

struct Verse
{
    int book, chapter, verse;
    friend bool operator==(const Verse &, const Verse &) = default;
    // In the order of the book: clang's defaulted <=> compares with a literal
    // 0, which the warning set refuses.
    friend bool operator<(const Verse &a, const Verse &b)
    {
        return std::tie(a.book, a.chapter, a.verse) < std::tie(b.book, b.chapter, b.verse);
    }
};

Verse firstOf(const VerseSpan &span)
{
    return {span.book, span.firstChapter, span.firstVerse};
}

Verse lastOf(const VerseSpan &span)
{
    return {span.book, span.lastChapter, span.lastVerse};
}

bool exists(const Verse &at)
{
    return at.chapter >= 1 && at.chapter <= PrkCount(at.book) && at.verse >= 1
        && at.verse <= PskInPrk(at.book, at.chapter);
}

// The verse after `at` in the Torah's order, across chapters and books.
Verse next(const Verse &at)
{
    if (at.verse < PskInPrk(at.book, at.chapter))
        return {at.book, at.chapter, at.verse + 1};
    if (at.chapter < PrkCount(at.book))
        return {at.book, at.chapter + 1, 1};
    // After the last verse of Deuteronomy this gives 6, 1, 1, the end mark that parashotFaults
    // looks for.
    return {at.book + 1, 1, 1};
}

std::string where(const Parasha &parasha, int aliyah)
{
    // Each UTF-16 unit is narrowed to one char, so the English names have to be ASCII to come out
    // whole.
    return std::string(parasha.name.begin(), parasha.name.end()) + " " + std::to_string(aliyah);
}

// The letters of a name that tell it apart: blanks, hyphens, maqaf and
// apostrophes (any mark of a geresh) left out, a doubled vav or yod of the
// full spelling as one ("תצווה", "תצוה"), English in small letters.
std::u16string letters(std::u16string_view name)
{
    std::u16string kept;
    for (char16_t c : name) {
        if (c == u' ' || c == u'-' || c == u'\u05BE' || isGeresh(c))
            continue;
        // Compared with the last letter kept, not the last one read, so a blank or hyphen between
        // two vavs does not keep them apart.
        if ((c == u'ו' || c == u'י') && !kept.empty() && kept.back() == c)
            continue;
        kept += c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    }
    return kept;
}

} // namespace

std::span<const Parasha> parashot()
{
    return Table;
}

const Parasha *parashaNumbered(int number)
{
    return number >= 1 && number <= CombinedParashotEnd ? &Table[number - 1] : nullptr;
}

const Parasha *parashaNamed(std::u16string_view name)
{
    const std::u16string wanted = letters(name);
    // A name of nothing but blanks and marks would otherwise equal any table name that is empty
    // too.
    if (wanted.empty())
        return nullptr;
    for (const Parasha &parasha : Table) {
        if (letters(parasha.name) == wanted || letters(parasha.nameHe) == wanted)
            return &parasha;
        for (std::u16string_view other : parasha.otherNamesHe) {
            if (!other.empty() && letters(other) == wanted)
                return &parasha;
        }
    }
    return nullptr;
}

std::optional<TorahPortion> torahPortionOf(int book, int chapter, int verse)
{
    // The aliyot of the 54 in order, found by where each begins.
    struct Start
    {
        Verse first;
        TorahPortion portion;
    };
    static const std::vector<Start> starts = [] {
        std::vector<Start> all;
        // The pairs are left out: their verses are those of their halves, and each verse is to
        // have one answer.
        for (const Parasha &parasha : std::span(Table, ParashaCount)) {
            for (int aliyah = 1; aliyah <= 7; ++aliyah)
                all.push_back({firstOf(parasha.aliyot[std::size_t(aliyah - 1)]), {&parasha, aliyah}});
        }
        return all;
    }();
    const Verse at{book, chapter, verse};
    // The book is checked first, so the verse counts are asked only about the five books of the
    // Torah.
    if (book < 1 || book > 5 || !exists(at))
        return std::nullopt;
    // Finds the first aliyah that begins after the verse; the one before it holds the verse. For
    // Genesis 1:1 that is the second start, and stepping back gives the first, so there is always
    // one to step back to.
    const auto after = std::upper_bound(starts.begin(), starts.end(), at,
                                        [](const Verse &v, const Start &start) { return v < start.first; });
    return std::prev(after)->portion;
}

std::vector<std::string> parashotFaults(std::span<const Parasha> table)
{
    std::vector<std::string> faults;
    if (table.size() != std::size_t(CombinedParashotEnd))
        return {"the table does not hold 61 parashot"};
    Verse expected{1, 1, 1};
    for (const Parasha &parasha : table.first(ParashaCount)) {
        for (int aliyah = 1; aliyah <= 7; ++aliyah) {
            const VerseSpan &span = parasha.aliyot[std::size_t(aliyah - 1)];
            if (firstOf(span) != expected)
                faults.push_back(where(parasha, aliyah) + " does not begin where the aliyah before ends");
            if (!exists(firstOf(span)) || !exists(lastOf(span)) || lastOf(span) < firstOf(span)) {
                faults.push_back(where(parasha, aliyah) + " holds no verses of the tables");
                // No next verse can be reckoned from a span that is not in the tables, so the
                // check ends here with the faults found so far.
                return faults;
            }
            // Set from this aliyah's own end, so one gap is reported once and not again for every
            // aliyah after it.
            expected = next(lastOf(span));
        }
        if (!parasha.maftir.empty() && lastOf(parasha.maftir) != lastOf(parasha.aliyot[6]))
            faults.push_back(where(parasha, 8) + ", the maftir, does not end with aliyah 7");
    }
    if (expected != Verse{6, 1, 1})
        faults.emplace_back("the aliyot do not end with the Torah's last verse");
    for (const Parasha &pair : table.subspan(ParashaCount)) {
        const Parasha *first = parashaNumbered(pair.halves[0]);
        const Parasha *second = parashaNumbered(pair.halves[1]);
        // The null checks stand first because the later conditions read through both pointers.
        if (!first || !second || second->number != first->number + 1 || first->number > ParashaCount
            || firstOf(pair.aliyot[0]) != firstOf(first->aliyot[0])
            || lastOf(pair.aliyot[6]) != lastOf(second->aliyot[6]))
            faults.push_back(where(pair, 1) + " is not its two halves");
    }
    return faults;
}

const SpecialReading *specialReading(std::u16string_view key)
{
    for (const SpecialReading &special : Specials) {
        // The key must match exactly, in case and blanks too, unlike the names parashaNamed takes.
        if (special.key == key)
            return &special;
    }
    return nullptr;
}

std::u16string_view aliyahOrdinalHe(int aliyah)
{
    // Any number outside 1 to 7, not just 8, gives the maftir's name.
    return aliyah >= 1 && aliyah <= 7 ? Ordinals[aliyah - 1] : u"מפטיר";
}

} // namespace Kavmelo
