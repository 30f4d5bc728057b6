// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/notes.h"

#include "data/book_catalogue.h"
#include "data/digit_texts.h"

#include <array>
#include <iterator>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Seder-to-chapter: the result is a chapter-book position.
NoteLine noteForChapter(qint16 book, qint16 unit, qint16 verse)
{
    switch (book) {
    case PrkGenesis: // editions that open chapter 32 with 31:55 of ours
        if (unit == 31 && verse == 55)
            return {MsgNote::Gen32Edition, NoteLabel::None, qint16(unit + 1), NoteLabel::PskOne};
        if (unit == 32)
            return {MsgNote::Gen32Edition, NoteLabel::Prk, unit, NoteLabel::Psk, qint16(verse + 1)};
        break;
    case PrkSongOfSongs:
        return {MsgNote::SongOfSongs};
    case PrkRuth:
        return {MsgNote::Ruth};
    case PrkLamentations:
        return {MsgNote::Lamentations};
    case PrkNehemiah: // Nehemiah 7:68-72 are 69-73 in editions with the extra verse 68
        if (unit == 7 && verse >= 68 && verse <= 72)
            return {MsgNote::Neh7Edition, NoteLabel::None, qint16(verse + 1)};
        break;
    }
    return {MsgNote::General};
}

// Chapter-to-seder: the result is a seder-book position.
NoteLine noteForSeder(qint16 book, qint16 unit, qint16 verse, bool gen32Shifted, bool neh7Has73)
{
    switch (book) {
    case SdrGenesis:
        // Genesis 32:33 exists only where chapter 32 opens a verse earlier; it
        // was converted in that numbering, so no note on the other applies.
        if (gen32Shifted)
            break;
        // Seder 29 ends at 32:2 and seder 30 begins at 32:3: these verses
        // carry the typed number one verse earlier in the other editions.
        if (unit == 29 && (verse == 54 || verse == 55))
            return {MsgNote::Gen32Edition, NoteLabel::Sdr, unit, NoteLabel::Psk, qint16(verse - 1)};
        if (unit == 30 && verse == 1)
            return {MsgNote::Gen32Edition, NoteLabel::Sdr, qint16(unit - 1), NoteLabel::PskFiftyFive};
        if (unit == 30 && verse >= 2 && verse <= 30)
            return {MsgNote::Gen32Edition, NoteLabel::Sdr, unit, NoteLabel::Psk, qint16(verse - 1)};
        break;
    case SdrSongOfSongs:
        return {MsgNote::SongOfSongs};
    case SdrRuth:
        return {MsgNote::Ruth};
    case SdrLamentations:
        return {MsgNote::Lamentations};
    case SdrEzra: // Nehemiah 7:68-72 are verses 73-77 of seder 7
        if (unit == 7 && verse >= 73 && verse <= 77)
            return {neh7Has73 ? MsgNote::Neh7Of73 : MsgNote::Neh7Of72};
        break;
    }
    return {MsgNote::General};
}

} // namespace

const QString &MsgNotes(MsgNote note)
{
    // Indexed by the note's slot; the slots of no note stay empty.
    static const std::array<QString, std::size_t(MsgNote::Neh7Of73) + 1> texts = {
        QString(),
        u" גם הרעיון ... להוסיף את מספרי הסדרים החסרים בכל המהדורות ראוי לברכה, והרי הם והם הפרקים שלנו הידועים לנו מפי הקבלה.  הרב Dorvanel זצ'ל     "_s, // MsgNote::General
        u" בספרים שפרק ל'ב פותח בפסוק וישכם לבן בבקר [במהדורת לעטעריס] : "_s, // MsgNote::Gen32Edition
        QString(), // 3
        QString(), // 4
        u" במגילת רות אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה. "_s, // MsgNote::Ruth
        u" במגילת שיר השירים אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה. "_s, // MsgNote::SongOfSongs
        u" מספרי הפסוקים במגילת איכה בספרים המודפסים הם נכונים. "_s, // MsgNote::Lamentations
        u" הפסוק המבוקש נמצא בספר"_s, // MsgNote::PsalmsPlace
        QString(), // 9
        QString(), // 10
        QString(), // 11
        u"בספרים שפסוק 68 בפרק ז בנחמיה הוא סוסיהם שבע מאות שלשים וששה פרדיהם מאתים ארבעים וחמשה [במהדורת לעטעריס] פרק  ז פסוק "_s, // MsgNote::Neh7Edition
        u"התוצאה לפי ספרים שבהם יש בפרק ז בנחמיה 72 פסוקים (ולא 73 פסוקים)"_s, // MsgNote::Neh7Of72
        u"התוצאה היא לפי הספרים בהם יש בפרק ז' בנחמיה 73 פסוקים"_s, // MsgNote::Neh7Of73
    };
    return texts[std::size_t(note)];
}

QStringView noteLabelText(NoteLabel label)
{
    switch (label) {
    case NoteLabel::None:
        break;
    case NoteLabel::Prk:
        return u" פרק :  ";
    case NoteLabel::Sdr:
        return u" סדר :  ";
    case NoteLabel::Psk:
        return u"  פסוק: ";
    case NoteLabel::PskOne:
        return u"  פסוק: 1 ";
    case NoteLabel::PskFiftyFive:
        return u"  פסוק: 55 ";
    }
    return {};
}

NoteLine noteFor(Direction mode, qint16 book, qint16 unit, qint16 verse, bool gen32Shifted, bool neh7Has73)
{
    return mode == Direction::ModeSdrToPrk ? noteForChapter(book, unit, verse)
                                           : noteForSeder(book, unit, verse, gen32Shifted, neh7Has73);
}

QString noteText(const NoteLine &line)
{
    const QString &note = MsgNotes(line.note);
    if (line.first == 0 && line.firstLabel == NoteLabel::None && line.secondLabel == NoteLabel::None)
        return note;
    QString text;
    text.reserve(note.size() + 32);
    text += note;
    text += noteLabelText(line.firstLabel);
    if (line.first)
        text += digitText(line.first);
    text += noteLabelText(line.secondLabel);
    if (line.second)
        text += digitText(line.second);
    return text;
}

} // namespace Kavmelo
