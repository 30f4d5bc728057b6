// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/notes.h"

#include "data/book_catalogue.h"
#include "data/digit_texts.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace Kavmelo {

namespace {

// Seder-to-chapter: the result is a chapter-book position.
NoteLine noteForChapter(std::int16_t book, std::int16_t unit, std::int16_t verse)
{
    switch (book) {
    case PrkGenesis: // editions that open chapter 32 with 31:55 of ours
        if (unit == 31 && verse == 55)
            return {MsgNote::Gen32Edition, NoteLabel::None, std::int16_t(unit + 1), NoteLabel::PskOne};
        if (unit == 32)
            return {MsgNote::Gen32Edition, NoteLabel::Prk, unit, NoteLabel::Psk, std::int16_t(verse + 1)};
        break;
    case PrkSongOfSongs:
        return {MsgNote::SongOfSongs};
    case PrkRuth:
        return {MsgNote::Ruth};
    case PrkLamentations:
        return {MsgNote::Lamentations};
    case PrkNehemiah: // Nehemiah 7:68-72 are 69-73 in editions with the extra verse 68
        if (unit == 7 && verse >= 68 && verse <= 72)
            return {MsgNote::Neh7Edition, NoteLabel::None, std::int16_t(verse + 1)};
        break;
    }
    return {MsgNote::General};
}

// Chapter-to-seder: the result is a seder-book position.
NoteLine noteForSeder(std::int16_t book, std::int16_t unit, std::int16_t verse, bool gen32Shifted, bool neh7Has73)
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
            return {MsgNote::Gen32Edition, NoteLabel::Sdr, unit, NoteLabel::Psk, std::int16_t(verse - 1)};
        if (unit == 30 && verse == 1)
            return {MsgNote::Gen32Edition, NoteLabel::Sdr, std::int16_t(unit - 1), NoteLabel::PskFiftyFive};
        if (unit == 30 && verse >= 2 && verse <= 30)
            return {MsgNote::Gen32Edition, NoteLabel::Sdr, unit, NoteLabel::Psk, std::int16_t(verse - 1)};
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

const std::u16string &MsgNotes(MsgNote note)
{
    // Indexed by the note's slot; the slots of no note stay empty.
    static const std::array<std::u16string, std::size_t(MsgNote::Neh7Of73) + 1> texts = {
        std::u16string(),
        u" גם הרעיון ... להוסיף את מספרי הסדרים החסרים בכל המהדורות ראוי לברכה, והרי הם והם הפרקים שלנו הידועים לנו "
        u"מפי הקבלה.  הרב Dorvanel זצ'ל     ", // MsgNote::General
        u" בספרים שפרק ל'ב פותח בפסוק וישכם לבן בבקר [במהדורת לעטעריס] : ", // MsgNote::Gen32Edition
        std::u16string(), // 3
        std::u16string(), // 4
        u" במגילת רות אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה. ", // MsgNote::Ruth
        u" במגילת שיר השירים אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה. ", // MsgNote::SongOfSongs
        u" מספרי הפסוקים במגילת איכה בספרים המודפסים הם נכונים. ", // MsgNote::Lamentations
        u" הפסוק המבוקש נמצא בספר", // MsgNote::PsalmsPlace
        std::u16string(), // 9
        std::u16string(), // 10
        std::u16string(), // 11
        u"בספרים שפסוק 68 בפרק ז בנחמיה הוא סוסיהם שבע מאות שלשים וששה פרדיהם מאתים ארבעים וחמשה [במהדורת לעטעריס] פרק "
        u" ז פסוק ", // MsgNote::Neh7Edition
        u"התוצאה לפי ספרים שבהם יש בפרק ז בנחמיה 72 פסוקים (ולא 73 פסוקים)", // MsgNote::Neh7Of72
        u"התוצאה היא לפי הספרים בהם יש בפרק ז' בנחמיה 73 פסוקים", // MsgNote::Neh7Of73
    };
    return texts[std::size_t(note)];
}

std::u16string_view noteLabelText(NoteLabel label)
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

NoteLine noteFor(Direction mode, std::int16_t book, std::int16_t unit, std::int16_t verse, bool gen32Shifted,
                 bool neh7Has73)
{
    return mode == Direction::ModeSdrToPrk ? noteForChapter(book, unit, verse)
                                           : noteForSeder(book, unit, verse, gen32Shifted, neh7Has73);
}

std::u16string noteText(const NoteLine &line)
{
    const std::u16string &note = MsgNotes(line.note);
    if (line.first == 0 && line.firstLabel == NoteLabel::None && line.secondLabel == NoteLabel::None)
        return note;
    std::u16string text;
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
