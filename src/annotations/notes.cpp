// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/notes.h"

#include "data/book_catalogue.h"

#include <QStringBuilder>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The last slot with a text.
constexpr int SlotCount = NoteNeh7Of73;
QString Slots[SlotCount + 1];
const QString NoNote;

const QString PskOne = u"  פסוק: 1 "_s;
const QString PrkLabel = u" פרק :  "_s;
const QString PskLabel = u"  פסוק: "_s;
const QString SdrLabel = u" סדר :  "_s;
const QString PskFiftyFive = u"  פסוק: 55 "_s;

QString num(int n)
{
    return QString::number(n);
}

// Seder-to-chapter: the result is a chapter-book position.
QString noteForChapter(qint16 book, qint16 unit, qint16 verse)
{
    switch (book) {
    case PrkGenesis: // editions that open chapter 32 with 31:55 of ours
        if (unit == 31 && verse == 55)
            return Slots[NoteGen32Edition] % num(unit + 1) % PskOne;
        if (unit == 32)
            return Slots[NoteGen32Edition] % PrkLabel % num(unit) % PskLabel % num(verse + 1);
        break;
    case PrkSongOfSongs:
        return Slots[NoteSongOfSongs];
    case PrkRuth:
        return Slots[NoteRuth];
    case PrkLamentations:
        return Slots[NoteLamentations];
    case PrkNehemiah: // Nehemiah 7:68-72 are 69-73 in editions with the extra verse 68
        if (unit == 7 && verse >= 68 && verse <= 72)
            return Slots[NoteNeh7Edition] % num(verse + 1);
        break;
    }
    return Slots[NoteGeneral];
}

// Chapter-to-seder: the result is a seder-book position.
QString noteForSeder(qint16 book, qint16 unit, qint16 verse, ProgramState &state)
{
    switch (book) {
    case SdrGenesis:
        // Genesis 32:33 exists only where chapter 32 opens a verse earlier; it
        // was converted in that numbering, so no note on the other applies.
        if (state.Gen32Shifted) {
            state.Gen32Shifted = false;
            break;
        }
        // Seder 29 ends at 32:2 and seder 30 begins at 32:3: these verses
        // carry the typed number one verse earlier in the other editions.
        if (unit == 29 && (verse == 54 || verse == 55))
            return Slots[NoteGen32Edition] % SdrLabel % num(unit) % PskLabel % num(verse - 1);
        if (unit == 30 && verse == 1)
            return Slots[NoteGen32Edition] % SdrLabel % num(unit - 1) % PskFiftyFive;
        if (unit == 30 && verse >= 2 && verse <= 30)
            return Slots[NoteGen32Edition] % SdrLabel % num(unit) % PskLabel % num(verse - 1);
        break;
    case SdrSongOfSongs:
        return Slots[NoteSongOfSongs];
    case SdrRuth:
        return Slots[NoteRuth];
    case SdrLamentations:
        return Slots[NoteLamentations];
    case SdrEzra: // Nehemiah 7:68-72 are verses 73-77 of seder 7
        if (unit == 7 && verse >= 73 && verse <= 77) {
            if (!state.Neh7Has73)
                return Slots[NoteNeh7Of72];
            state.Neh7Has73 = false;
            return Slots[NoteNeh7Of73];
        }
        break;
    }
    return Slots[NoteGeneral];
}

// Reading the notes before InitTables is a programmer's error, not an empty
// message line.
bool filled()
{
    return !Slots[NoteGeneral].isEmpty();
}

} // namespace

const QString &MsgNotes(int slot)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the notes are read before InitTables filled them");
    return slot >= 1 && slot <= SlotCount ? Slots[slot] : NoNote;
}

void InitNotes()
{
    static const QString Texts[] = {
        u" גם הרעיון ... להוסיף את מספרי הסדרים החסרים בכל המהדורות ראוי לברכה, והרי הם והם הפרקים שלנו הידועים לנו מפי הקבלה.  הרב Dorvanel זצ'ל     "_s, // NoteGeneral
        u" בספרים שפרק ל'ב פותח בפסוק וישכם לבן בבקר [במהדורת לעטעריס] : "_s, // NoteGen32Edition
        u""_s, // 3
        u""_s, // 4
        u" במגילת רות אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה. "_s, // NoteRuth
        u" במגילת שיר השירים אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה. "_s, // NoteSongOfSongs
        u" מספרי הפסוקים במגילת איכה בספרים המודפסים הם נכונים. "_s, // NoteLamentations
        u" הפסוק המבוקש נמצא בספר"_s, // NotePsalmsPlace
        u""_s, // 9
        u""_s, // 10
        u""_s, // 11
        u"בספרים שפסוק 68 בפרק ז בנחמיה הוא סוסיהם שבע מאות שלשים וששה פרדיהם מאתים ארבעים וחמשה [במהדורת לעטעריס] פרק  ז פסוק "_s, // NoteNeh7Edition
        u"התוצאה לפי ספרים שבהם יש בפרק ז בנחמיה 72 פסוקים (ולא 73 פסוקים)"_s, // NoteNeh7Of72
        u"התוצאה היא לפי הספרים בהם יש בפרק ז' בנחמיה 73 פסוקים"_s, // NoteNeh7Of73
    };
    static_assert(std::size(Texts) == SlotCount);
    for (int slot = 1; slot <= SlotCount; ++slot)
        Slots[slot] = Texts[slot - 1];
}

QString ShowNotes(Direction mode, qint16 book, qint16 unit, qint16 verse, ProgramState &state)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the notes are read before InitTables filled them");
    return mode == ModeSdrToPrk ? noteForChapter(book, unit, verse) : noteForSeder(book, unit, verse, state);
}
