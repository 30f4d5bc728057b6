// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/refusal.h"

#include "conversion/input_reading.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Each fragment brings its own blanks, and so do the book names, so the message is joined without
// adding separators.
constexpr QStringView InBook = u" בספר ";
constexpr QStringView InSdr = u" בסדר ";
constexpr QStringView InPrk = u" בפרק ";
constexpr QStringView ThereAre = u"  יש  ";
constexpr QStringView Sedarim = u"  סדרים  ";
constexpr QStringView Perakim = u"  פרקים  ";
constexpr QStringView Psukim = u"  פסוקים  ";

} // namespace

QString refusalText(const Refusal &refusal)
{
    const bool sedarim = refusal.mode == Direction::ModeSdrToPrk;
    // Both look-ups return a reference to a text that outlives the call. A refusal of the input
    // fields leaves the book at 0, which gives the empty name, and its message does not use it.
    const QString &name = sedarim ? SdrBookNames(refusal.book) : PrkBookNames(refusal.book);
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
        return InBook % name % ThereAre % digitText(refusal.count) % (sedarim ? Sedarim : Perakim);
    case Refusal::Reason::VerseBeyondUnit:
        // For verse 32 of Genesis 1 the unit shown is 1 and the count 31. Both are in ASCII
        // digits, even when the fields were typed in Hebrew letters.
        return InBook % name % (sedarim ? InSdr : InPrk) % digitText(refusal.unit) % ThereAre % digitText(refusal.count)
            % Psukim;
    }
    // Reached only by a value that is none of the listed reasons; each of those returns above.
    return {};
}

} // namespace Kavmelo
