// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/press_decision.h"

#include "annotations/seder_openings.h"
#include "conversion/range_check.h"
#include "data/book_catalogue.h"

namespace Kavmelo {

// Decides a press: checks the typed position, converts it and gathers what is shown beside the
// result. decidePress reads the two texts and passes them to decideTyped, where a refusal from
// CheckRange ends the press before anything is converted. refusalMessage gives the words for such
// a refusal.
std::u16string refusalMessage(const Refusal &refusal)
{
    if (refusal.reason == Refusal::Reason::UnitBeyondBook && refusal.mode == Direction::ModeSdrToPrk) {
        if (refusal.book == SdrRuth)
            return MsgNotes(MsgNote::Ruth);
        if (refusal.book == SdrSongOfSongs)
            return MsgNotes(MsgNote::SongOfSongs);
    }
    return refusalText(refusal);
}

PressDecision decidePress(Direction mode, std::int16_t book, std::u16string_view txtSdr, std::u16string_view txtPsk,
                          const NumberReading &locale)
{
    return decideTyped(mode, book, ReadInput(txtSdr, txtPsk, locale));
}

PressDecision decideTyped(Direction mode, std::int16_t book, const TypedInput &input)
{
    const std::variant<InRange, Refusal> checked = CheckRange(mode, book, input.unit, input.verse);
    if (const Refusal *refusal = std::get_if<Refusal>(&checked))
        return *refusal;
    const InRange &inRange = std::get<InRange>(checked);

    PressResult press;
    press.mode = mode;
    // Takes the verse from the check, not from the input, so that a lowered verse is the one
    // converted.
    press.typed = {book, input.unit, inRange.verse};
    press.result = convert(mode, press.typed);
    press.unitInLetters = input.unitInLetters;
    press.verseInLetters = input.verseInLetters;
    press.gen32Shifted = inRange.gen32Shifted;
    press.neh7Has73 = inRange.neh7Has73;
    const Position &result = press.result;
    press.note = noteFor(mode, result.book, result.unit, result.verse, inRange.gen32Shifted, inRange.neh7Has73);
    // The locator takes a psalm and verse of the chapter division, the
    // opening a seder: typed or computed, as the direction has them.
    const bool fromSedarim = press.mode == Direction::ModeSdrToPrk;
    // The two directions number their books by different lists, so Psalms has a constant for each.
    if (book == (fromSedarim ? SdrPsalms : PrkPsalms))
        press.psalmPlace = locatePsalm(press.chapters().unit, press.chapters().verse);
    // sedarim() picks between `typed` and `result` by `mode`, so all three must be set by now.
    press.opening = sdrOpeningSlot(press.sedarim().book, press.sedarim().unit);
    return press;
}

} // namespace Kavmelo
