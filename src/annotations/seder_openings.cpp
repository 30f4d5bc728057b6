// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/seder_openings.h"

using namespace Qt::StringLiterals;

namespace {

struct Opening
{
    qint16 sdrBook;
    qint16 seder;
    QStringView text;
};

// A heading (seder N in book B opens) and the opening words, lines joined by
// CR LF. Each line is stored in the order the verse window's left-to-right
// box needs: a full stop, colon or the apostrophe of a divine name stands at
// the start of its line.
constexpr Opening Openings[SdrOpeningSlots] = {
    {1, 24, // first verse 27:1
     u"סדר כד בבראשית פותח"
     "\r\n"
     u"ויהי"
     "\r\n"
     u"כי-זקן יצחק"},
    {1, 38, // first verse 42:18
     u"סדר לח בבראשית פותח"
     "\r\n"
     u"ויאמר אלהם יוסף"
     "\r\n"
     u".ביום השלישי"},
    {2, 10, // first verse 13:1
     u"סדר י בשמות פותח"
     "\r\n"
     u"וידבר ה"
     "\r\n"
     u":אל-משה לאמר"
     "\r\n"
     u"קדש -לי"
     "\r\n"
     u".כל-בכור"},
    {3, 20, // first verse 25:14
     u"סדר כ בויקרא פותח"
     "\r\n"
     u"וכי-תמכרו ממכר"
     "\r\n"
     u".לעמיתך"},
    {5, 12, // first verse 14:1
     u"סדר יב בדברים פותח"
     "\r\n"
     u"בנים אתם"
     "\r\n"
     u".'לה' א"},
    {6, 3, // first verse 4:24
     u"סדר ג ביהושע פותח"
     "\r\n"
     u"למען"
     "\r\n"
     u"דעת"
     "\r\n"
     u"כל-עמי הארץ"
     "\r\n"
     u".'את-יד ה"},
    {6, 11, // first verse 18:28
     u"סדר יא ביהושע פותח"
     "\r\n"
     u"וצלע"
     "\r\n"
     u"האלף"
     "\r\n"
     u".והיבוסי היא ירושלם"},
    {8, 25, // first verse 2 Samuel 10:12
     u"סדר כה בשמואל פותח"
     "\r\n"
     u"חזק ונתחזק"
     "\r\n"
     u"בעד עמנו"
     "\r\n"
     u"ובעד"
     "\r\n"
     u".'ערי א"},
    {9, 18, // first verse 1 Kings 21:17
     u"סדר יח במלכים פותח"
     "\r\n"
     u"'ויהי דבר - ה"
     "\r\n"
     u"אל-אליהו התשבי"
     "\r\n"
     u":לאמר"},
    {10, 4, // first verse 6:2
     u"סדר ד  בירמיה פותח"
     "\r\n"
     u"הנוה והמענגה"
     "\r\n"
     u":דמיתי בת - ציון"},
    {10, 10, // first verse 18:19
     u"סדר י  בירמיה פותח"
     "\r\n"
     u"'הקשיבה ה"
     "\r\n"
     u".אלי"},
    {11, 27, // first verse 43:27
     u"סדר כז ביחזקאל פותח"
     "\r\n"
     u".ויכלו את-הימים"},
    {11, 29, // first verse 47:12
     u"סדר כט ביחזקאל פותח"
     "\r\n"
     u"ועל-הנחל יעלה"
     "\r\n"
     u"| על-שפתו מזה"
     "\r\n"
     u"| ומזה"
     "\r\n"
     u".כל-עץ מאכל"},
    {12, 11, // first verse 27:13
     u"סדר יא בישעיה פותח"
     "\r\n"
     u"| והיה "
     "\r\n"
     u"ביום ההוא"
     "\r\n"
     u"יתקע"
     "\r\n"
     u".בשופר גדול"},
    {15, 7, // first verse 49:19
     u"סדר ז  בתהלים פותח"
     "\r\n"
     u"כי -נפשו"
     "\r\n"
     u".בחייו יברך"},
    {15, 17, // first verse 119:72
     u"סדר יז בתהלים פותח"
     "\r\n"
     u"טוב -לי"
     "\r\n"
     u"תורת -פיך"
     "\r\n"
     u"מאלפי"
     "\r\n"
     u":זהב וכסף"},
    {16, 2, // first verse 5:27
     u"סדר ב  באיוב פותח"
     "\r\n"
     u"הנה-זאת חקרנוה"
     "\r\n"
     u".כן-היא"},
    {16, 5, // first verse 22:30
     u"סדר ה  באיוב פותח"
     "\r\n"
     u"ימלט אי - נקי"
     "\r\n"
     u"ונמלט"
     "\r\n"
     u":בבר כפיך"},
    {16, 6, // first verse 29:14
     u"סדר ו  באיוב פותח"
     "\r\n"
     u"צדק לבשתי"
     "\r\n"
     u".וילבשני"},
    {16, 7, // first verse 33:33
     u"סדר ז  באיוב פותח"
     "\r\n"
     u"אם -אין"
     "\r\n"
     u".אתה שמע-לי"},
    {16, 8, // first verse 38:35
     u"סדר ח  באיוב פותח"
     "\r\n"
     u"התשלח ברקים וילכו"
     "\r\n"
     u":ויאמרו לך הננו"},
    {17, 2, // first verse 5:18
     u"סדר ב  במשלי פותח"
     "\r\n"
     u"יהי-מקורך ברוך"
     "\r\n"
     u"ושמח"
     "\r\n"
     u":מאשת נעוריך"},
    {17, 3, // first verse 9:11
     u"סדר ג  במשלי פותח"
     "\r\n"
     u"כי -בי"
     "\r\n"
     u"ירבו ימיך"
     "\r\n"
     u"ויוסיפו לך"
     "\r\n"
     u":שנות חיים"},
    {17, 6, // first verse 22:21
     u"סדר ו  במשלי פותח"
     "\r\n"
     u"להודיעך קשט"
     "\r\n"
     u".אמרי אמת"},
};

QString Slots[SdrOpeningSlots + 1];
const QString NoOpening;

} // namespace

const QString &SdrOpenings(int slot)
{
    return slot >= 1 && slot <= SdrOpeningSlots ? Slots[slot] : NoOpening;
}

void InitSdrOpenings()
{
    for (int slot = 1; slot <= SdrOpeningSlots; ++slot)
        Slots[slot] = Openings[slot - 1].text.toString();
}

QString ShowSdrOpening(qint16 sdrBook, qint16 seder)
{
    for (int slot = 1; slot <= SdrOpeningSlots; ++slot) {
        if (Openings[slot - 1].sdrBook == sdrBook && Openings[slot - 1].seder == seder)
            return Slots[slot];
    }
    return {};
}
