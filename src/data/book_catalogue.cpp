// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/book_catalogue.h"

#include "data/verse_counts.h"

#include <array>
#include <string>
#include <string_view>

namespace Kavmelo {

namespace {

// The blanks are part of each name and are shown as they stand. Jeremiah and
// Ezekiel carry their own blanks as seder-books.
constexpr std::u16string_view SdrNames[SdrBookCount] = {
    u" בראשית  ", // 1
    u" שמות  ", // 2
    u" ויקרא  ", // 3
    u" במדבר  ", // 4
    u" דברים  ", // 5
    u" יהושע  ", // 6
    u" שופטים  ", // 7
    u" שמואל  ", // 8
    u" מלכים  ", // 9
    u"ירמיה   ", // 10
    u"  יחזקאל ", // 11
    u" ישעיה  ", // 12
    u" שנים עשר  ", // 13
    u" רות  ", // 14
    u" תהילים  ", // 15
    u" איוב  ", // 16
    u" משלי  ", // 17
    u" קהלת  ", // 18
    u" שיר השירים  ", // 19
    u" קינות (איכה)  ", // 20
    u" דניאל  ", // 21
    u" אסתר  ", // 22
    u" עזרא  ", // 23
    u" דברי הימים  ", // 24
};

// Book b stands at index b - 1, so the order must agree with the Prk constants and with
// PrkBooksOfSdrBook. It is not the seder order: Isaiah is 12 in both lists, but here it precedes
// Jeremiah, 13, while there it follows Jeremiah, 10, and Ezekiel, 11.
constexpr std::u16string_view PrkNames[PrkBookCount] = {
    u" בראשית  ", // 1
    u" שמות  ", // 2
    u" ויקרא  ", // 3
    u" במדבר  ", // 4
    u" דברים  ", // 5
    u" יהושע  ", // 6
    u" שופטים  ", // 7
    u" שמואל א'  ", // 8
    u" שמואל ב'  ", // 9
    u" מלכים א'  ", // 10
    u" מלכים ב'  ", // 11
    u" ישעיה  ", // 12
    u" ירמיה  ", // 13
    u" יחזקאל  ", // 14
    u" הושע  ", // 15
    u" יואל  ", // 16
    u" עמוס  ", // 17
    u" עובדיה  ", // 18
    u" יונה  ", // 19
    u" מיכה  ", // 20
    u" נחום  ", // 21
    u" חבקוק  ", // 22
    u" צפניה  ", // 23
    u" חגי  ", // 24
    u" זכריה  ", // 25
    u" מלאכי  ", // 26
    u" תהילים  ", // 27
    u" משלי  ", // 28
    u" איוב  ", // 29
    u" שיר השירים  ", // 30
    u" רות  ", // 31
    u" איכה  ", // 32
    u" קהלת  ", // 33
    u" אסתר  ", // 34
    u" דניאל  ", // 35
    u" עזרא  ", // 36
    u" נחמיה  ", // 37
    u" דברי הימים א'  ", // 38
    u" דברי הימים ב'  ", // 39
};

// The names as texts made once from the literals above.
template<std::size_t N> std::array<std::u16string, N + 1> namesFrom(const std::u16string_view (&names)[N])
{
    // Slot 0 stays empty so that a book number is its own index; N comes from the literal table,
    // which keeps the two sizes in step.
    std::array<std::u16string, N + 1> texts;
    for (std::size_t b = 1; b <= N; ++b)
        texts[b] = names[b - 1];
    return texts;
}

// The names without the blanks at their ends, which pad them for the
// window's labels; the tables' names have single blanks within.
template<std::size_t N> std::array<std::u16string, N + 1> plainNamesFrom(const std::u16string_view (&names)[N])
{
    std::array<std::u16string, N + 1> texts;
    for (std::size_t b = 1; b <= N; ++b) {
        const std::u16string_view name = names[b - 1];
        // Each name needs a character other than a blank: without one, first would be npos and
        // substr would throw. For Ruth, one blank, three letters and two blanks, first is 1 and
        // the last letter is at 3, so the length is 3 + 1 - 1 = 3.
        const std::size_t first = name.find_first_not_of(u' ');
        texts[b] = name.substr(first, name.find_last_not_of(u' ') + 1 - first);
    }
    return texts;
}

// The accessors return references, so the empty name has to outlive the call, as their tables do.
const std::u16string NoName;

} // namespace

const std::u16string &SdrBookNames(int book)
{
    // Built at the first call and kept until the program ends, so callers may hold the reference;
    // later calls only index.
    static const std::array<std::u16string, SdrBookCount + 1> names = namesFrom(SdrNames);
    // Numbers outside 1 to 24, the 0 of a book not yet chosen included, give the empty name
    // instead of an index.
    return book >= 1 && book <= SdrBookCount ? names[std::size_t(book)] : NoName;
}

const std::u16string &PrkBookNames(int book)
{
    static const std::array<std::u16string, PrkBookCount + 1> names = namesFrom(PrkNames);
    return book >= 1 && book <= PrkBookCount ? names[std::size_t(book)] : NoName;
}

const std::u16string &plainSdrBookName(int book)
{
    // A table apart from the padded one, since both forms are handed out by reference.
    static const std::array<std::u16string, SdrBookCount + 1> names = plainNamesFrom(SdrNames);
    return book >= 1 && book <= SdrBookCount ? names[std::size_t(book)] : NoName;
}

const std::u16string &plainPrkBookName(int book)
{
    // Only the ends are trimmed: book 8 keeps the blank between its name and its letter.
    static const std::array<std::u16string, PrkBookCount + 1> names = plainNamesFrom(PrkNames);
    return book >= 1 && book <= PrkBookCount ? names[std::size_t(book)] : NoName;
}

} // namespace Kavmelo
