// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/refusal.h"

#include "conversion/input_reading.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"

#include <string_view>

namespace Kavmelo {

namespace {

// Assembles a message from fixed Hebrew pieces, a padded book name and the refusal's numbers. The
// pieces carry their own blanks, so they are appended without separators.
constexpr std::u16string_view InBook = u" בספר ";
constexpr std::u16string_view InSdr = u" בסדר ";
constexpr std::u16string_view InPrk = u" בפרק ";
constexpr std::u16string_view ThereAre = u"  יש  ";
constexpr std::u16string_view Sedarim = u"  סדרים  ";
constexpr std::u16string_view Perakim = u"  פרקים  ";
constexpr std::u16string_view Psukim = u"  פסוקים  ";

} // namespace

std::u16string refusalText(const Refusal &refusal)
{
    const bool sedarim = refusal.mode == Direction::ModeSdrToPrk;
    // Input refusals leave the book at 0, for which the look-up gives an empty name, and their
    // cases return before the text is used.
    const std::u16string &name = sedarim ? SdrBookNames(refusal.book) : PrkBookNames(refusal.book);
    std::u16string text(InBook);
    text += name;
    switch (refusal.reason) {
    case Refusal::Reason::EmptyUnit:
        return InputMessages::EmptyUnit;
    case Refusal::Reason::EmptyVerse:
        return InputMessages::EmptyVerse;
    case Refusal::Reason::Zero:
        return InputMessages::Zero;
    case Refusal::Reason::Unreadable:
        return InputMessages::Unreadable;
    case Refusal::Reason::UnitBeyondBook:
        text += ThereAre;
        text += digitText(refusal.count);
        text += sedarim ? Sedarim : Perakim;
        return text;
    // For verse 40 of Genesis 32, the unit and the count are both 32: the message names the
    // chapter, then how many verses it has.
    case Refusal::Reason::VerseBeyondUnit:
        text += sedarim ? InSdr : InPrk;
        text += digitText(refusal.unit);
        text += ThereAre;
        text += digitText(refusal.count);
        text += Psukim;
        return text;
    }
    // Reached just by a value outside the enumeration; each named reason returns above.
    return {};
}

} // namespace Kavmelo
