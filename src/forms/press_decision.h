// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/notes.h"
#include "annotations/psalms_locator.h"
#include "conversion/conversion_core.h"
#include "conversion/input_reading.h"
#include "conversion/number_reading.h"
#include "conversion/refusal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Kavmelo {

// What a press of the Do button decides, in plain values: the converted
// position and how each part of it is shown. The verse window turns it into
// the texts of its controls; kavmelo-cli into its answer.
struct PressResult
{
    Direction mode = Direction::ModePrkToSdr;
    // As converted: Genesis 32:33 and Nehemiah 7:73 of other editions are
    // lowered to the last verse of their chapter.
    Position typed;
    Position result;
    bool unitInLetters = false;
    bool verseInLetters = false;
    // The typed verse was one of those two of other editions.
    bool gen32Shifted = false;
    bool neh7Has73 = false;
    NoteLine note;
    // For Psalms the place of the verse, which the message line shows in
    // place of the note.
    std::optional<PsalmPlace> psalmPlace;
    int opening = 0; // slot of SdrOpenings, 0 for none

    // The chapter-and-verse side and the seder side of the press.
    const Position &chapters() const { return mode == Direction::ModeSdrToPrk ? result : typed; }
    const Position &sedarim() const { return mode == Direction::ModeSdrToPrk ? typed : result; }

    friend bool operator==(const PressResult &, const PressResult &) = default;
};

using PressDecision = std::variant<PressResult, Refusal>;

// Where the typed input goes: the two field texts, ReadInput (digits or
// numerals), CheckRange (inside the book, the two edition verses lowered),
// `convert`, then the note, the Psalms place and the seder opening of the
// result. `book` is of the list of `mode`.
PressDecision decidePress(Direction mode, std::int16_t book, std::u16string_view txtSdr, std::u16string_view txtPsk,
                          const NumberReading &locale);

// The same from the fields as read.
PressDecision decideTyped(Direction mode, std::int16_t book, const TypedInput &input);

// The same from what ReadInput read, or the refusal it gave.
inline PressDecision decideTyped(Direction mode, std::int16_t book, const std::variant<TypedInput, Refusal> &read)
{
    if (const Refusal *refusal = std::get_if<Refusal>(&read))
        return *refusal;
    return decideTyped(mode, book, std::get<TypedInput>(read));
}

// The text of a refusal, as its message box shows it. A unit beyond the one
// of Ruth or Song of Songs from sedarim, which only the command line can
// give (the window's unit field is hidden there), is answered with the
// scroll's note that it has no sedarim, not with a count of "1 sedarim".
std::u16string refusalMessage(const Refusal &refusal);

} // namespace Kavmelo
