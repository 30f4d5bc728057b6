// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/seder_openings.h"

#include "data/verse_counts.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Kavmelo {

namespace {

struct Opening
{
    std::int16_t sdrBook;
    std::int16_t seder;
    std::initializer_list<std::u16string_view> lines;
};

// A heading (seder N in book B opens) and the lines of the opening words, to
// be joined by CR LF. Each line is stored in the order the verse window's
// left-to-right box needs: a full stop, colon or the apostrophe of a divine
// name stands at the start of its line.
constexpr Opening Openings[SdrOpeningSlots] = {
    {1,
     24, // first verse 27:1
     {u"סדר כד בבראשית פותח", u"ויהי", u"כי-זקן יצחק"}},
    {1,
     38, // first verse 42:18
     {u"סדר לח בבראשית פותח", u"ויאמר אלהם יוסף", u".ביום השלישי"}},
    {2,
     10, // first verse 13:1
     {u"סדר י בשמות פותח", u"וידבר ה", u":אל-משה לאמר", u"קדש -לי", u".כל-בכור"}},
    {3,
     20, // first verse 25:14
     {u"סדר כ בויקרא פותח", u"וכי-תמכרו ממכר", u".לעמיתך"}},
    {5,
     12, // first verse 14:1
     {u"סדר יב בדברים פותח", u"בנים אתם", u".'לה' א"}},
    {6,
     3, // first verse 4:24
     {u"סדר ג ביהושע פותח", u"למען", u"דעת", u"כל-עמי הארץ", u".'את-יד ה"}},
    {6,
     11, // first verse 18:28
     {u"סדר יא ביהושע פותח", u"וצלע", u"האלף", u".והיבוסי היא ירושלם"}},
    {8,
     25, // first verse 2 Samuel 10:12
     {u"סדר כה בשמואל פותח", u"חזק ונתחזק", u"בעד עמנו", u"ובעד", u".'ערי א"}},
    {9,
     18, // first verse 1 Kings 21:17
     {u"סדר יח במלכים פותח", u"'ויהי דבר - ה", u"אל-אליהו התשבי", u":לאמר"}},
    {10,
     4, // first verse 6:2
     {u"סדר ד  בירמיה פותח", u"הנוה והמענגה", u":דמיתי בת - ציון"}},
    {10,
     10, // first verse 18:19
     {u"סדר י  בירמיה פותח", u"'הקשיבה ה", u".אלי"}},
    {11,
     27, // first verse 43:27
     {u"סדר כז ביחזקאל פותח", u".ויכלו את-הימים"}},
    {11,
     29, // first verse 47:12
     {u"סדר כט ביחזקאל פותח", u"ועל-הנחל יעלה", u"| על-שפתו מזה", u"| ומזה", u".כל-עץ מאכל"}},
    {12,
     11, // first verse 27:13
     {u"סדר יא בישעיה פותח", u"| והיה ", u"ביום ההוא", u"יתקע", u".בשופר גדול"}},
    {15,
     7, // first verse 49:19
     {u"סדר ז  בתהלים פותח", u"כי -נפשו", u".בחייו יברך"}},
    {15,
     17, // first verse 119:72
     {u"סדר יז בתהלים פותח", u"טוב -לי", u"תורת -פיך", u"מאלפי", u":זהב וכסף"}},
    {16,
     2, // first verse 5:27
     {u"סדר ב  באיוב פותח", u"הנה-זאת חקרנוה", u".כן-היא"}},
    {16,
     5, // first verse 22:30
     {u"סדר ה  באיוב פותח", u"ימלט אי - נקי", u"ונמלט", u":בבר כפיך"}},
    {16,
     6, // first verse 29:14
     {u"סדר ו  באיוב פותח", u"צדק לבשתי", u".וילבשני"}},
    {16,
     7, // first verse 33:33
     {u"סדר ז  באיוב פותח", u"אם -אין", u".אתה שמע-לי"}},
    {16,
     8, // first verse 38:35
     {u"סדר ח  באיוב פותח", u"התשלח ברקים וילכו", u":ויאמרו לך הננו"}},
    {17,
     2, // first verse 5:18
     {u"סדר ב  במשלי פותח", u"יהי-מקורך ברוך", u"ושמח", u":מאשת נעוריך"}},
    {17,
     3, // first verse 9:11
     {u"סדר ג  במשלי פותח", u"כי -בי", u"ירבו ימיך", u"ויוסיפו לך", u":שנות חיים"}},
    {17,
     6, // first verse 22:21
     {u"סדר ו  במשלי פותח", u"להודיעך קשט", u".אמרי אמת"}},
};

// The slot of each seder's opening, 0 for none, read by book and seder.
struct SlotOfSeder
{
    std::uint8_t slot[SdrBookCount + 1][MaxSdrInBook + 1] = {};

    constexpr SlotOfSeder()
    {
        for (int s = 1; s <= SdrOpeningSlots; ++s)
            slot[Openings[s - 1].sdrBook][Openings[s - 1].seder] = std::uint8_t(s);
    }
};
constexpr SlotOfSeder SlotsOfSedarim;

const std::u16string NoOpening;

} // namespace

const std::u16string &SdrOpenings(int slot)
{
    static const std::array<std::u16string, SdrOpeningSlots + 1> openings = [] {
        std::array<std::u16string, SdrOpeningSlots + 1> texts;
        for (int each = 1; each <= SdrOpeningSlots; ++each) {
            std::u16string &text = texts[std::size_t(each)];
            for (const std::u16string_view &line : Openings[each - 1].lines) {
                if (&line != Openings[each - 1].lines.begin())
                    text += u"\r\n";
                text += line;
            }
        }
        return texts;
    }();
    return slot >= 1 && slot <= SdrOpeningSlots ? openings[std::size_t(slot)] : NoOpening;
}

int sdrOpeningSlot(std::int16_t sdrBook, std::int16_t seder)
{
    if (sdrBook < 1 || sdrBook > SdrBookCount || seder < 1 || seder > MaxSdrInBook)
        return 0;
    return SlotsOfSedarim.slot[sdrBook][seder];
}

} // namespace Kavmelo
