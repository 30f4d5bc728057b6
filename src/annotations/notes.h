// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavmelo {

// The texts of the message line: the general note, the notes on edition
// differences (Genesis 31/32, Nehemiah 7), on the scrolls without sedarim and
// on Lamentations, and the lead-in of the Psalms location. Each keeps the
// number of its slot in the notes table the program inherited, which also
// held the Psalms locator's three working values (slots 9 to 11; they are the
// locator's own values now) and two slots that never held a text (3 and 4).
enum class MsgNote : std::uint8_t {
    General = 1,
    // Lead-in of the Genesis 31/32 note: editions whose chapter 32 opens at
    // our 31:55.
    Gen32Edition = 2,
    Ruth = 5,
    SongOfSongs = 6,
    Lamentations = 7,
    // Lead-in of the Psalms location.
    PsalmsPlace = 8,
    // Lead-in of the Nehemiah 7 note: editions with the extra verse 68.
    Neh7Edition = 12,
    // Nehemiah 7 converted as in editions of 72 verses, and of 73.
    Neh7Of72 = 13,
    Neh7Of73 = 14,
};

// Every note, in the order of their slots.
inline constexpr MsgNote AllMsgNotes[] = {
    MsgNote::General,     MsgNote::Gen32Edition, MsgNote::Ruth,     MsgNote::SongOfSongs, MsgNote::Lamentations,
    MsgNote::PsalmsPlace, MsgNote::Neh7Edition,  MsgNote::Neh7Of72, MsgNote::Neh7Of73,
};

// The text of a note.
const std::u16string &MsgNotes(MsgNote note);

// The labels that follow a note on edition differences, before or between
// its numbers.
enum class NoteLabel : std::uint8_t { None, Prk, Sdr, Psk, PskOne, PskFiftyFive };
std::u16string_view noteLabelText(NoteLabel label);

// The message line of a result as decided: a note, and after a note on
// edition differences its numbers, each with the label before it. The line
// reads: the note, firstLabel, first, secondLabel, second; a number 0 and
// the label None stand for nothing.
struct NoteLine
{
    MsgNote note = MsgNote::General;
    NoteLabel firstLabel = NoteLabel::None;
    std::int16_t first = 0;
    NoteLabel secondLabel = NoteLabel::None;
    std::int16_t second = 0;

    friend bool operator==(const NoteLine &, const NoteLine &) = default;
};

// The message line for a converted position: a chapter-book position in the
// seder-to-chapter direction, a seder-book position in the other.
// `gen32Shifted` and `neh7Has73`: the typed verse was Genesis 32:33 or
// Nehemiah 7:73 of other editions, converted as the last verse of its
// chapter.
NoteLine noteFor(Direction mode, std::int16_t book, std::int16_t unit, std::int16_t verse, bool gen32Shifted = false,
                 bool neh7Has73 = false);

// The text of a message line.
std::u16string noteText(const NoteLine &line);

} // namespace Kavmelo
