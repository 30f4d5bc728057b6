// SPDX-License-Identifier: GPL-3.0-or-later
#include "press_invariants.h"

#include "conversion/conversion_core.h"
#include "conversion/input_reading.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"
#include "fuzz_check.h"
#include "qt/core_strings.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Compares the text with each numeral the table gives for 1 to MaxHebNumeral. The match is exact
// and nothing is trimmed, so digits such as "12" give false.
bool isNumeral(const QString &text)
{
    for (int n = 1; n <= MaxHebNumeral; ++n) {
        if (toQString(HebNumerals(n).Text) == text)
            return true;
    }
    return false;
}

QString position(const Position &c)
{
    return u"%1 %2:%3"_s.arg(c.book).arg(c.unit).arg(c.verse);
}

// A result in the other division: a chapter-book position from sedarim, a
// seder-book position from chapters.
bool existsInTables(Direction typedMode, const Position &result)
{
    const bool chapters = typedMode == Direction::ModeSdrToPrk;
    const int books = chapters ? PrkBookCount : SdrBookCount;
    // The order of the checks matters: the book is proved in range before its units are counted,
    // and the unit before its verses are counted, so no count is asked for an index outside the
    // tables.
    if (result.book < 1 || result.book > books)
        return false;
    const int units = chapters ? PrkCount(result.book) : SdrCount(result.book);
    if (result.unit < 1 || result.unit > units)
        return false;
    const int verses = chapters ? PskInPrk(result.book, result.unit) : PskInSdr(result.book, result.unit);
    return result.verse >= 1 && result.verse <= verses;
}

QString asShown(qint16 number, bool inLetters)
{
    return inLetters ? toQString(HebNumerals(number).Text) : QString::number(number);
}

// The typed position as the fields read, with the two verses of other
// editions lowered to the last verse of their chapter, as they are converted.
Position typedPosition(const TypedPress &typed)
{
    // The fields are read afresh with the locale of the press, so the starting point does not
    // depend on what the window showed.
    const std::variant<TypedInput, Refusal> read = ReadInput(toCore(typed.txtSdr), toCore(typed.txtPsk), *typed.locale);
    const TypedInput *input = std::get_if<TypedInput>(&read);
    require(input != nullptr, "the fields of an accepted press read again", typed.txtSdr + u'|' + typed.txtPsk);
    Position position{typed.book, input->unit, input->verse};
    // Genesis 32:33 becomes 32:32 here, and Nehemiah 7:73 becomes 7:72. Only positions typed as
    // chapters are lowered; the same numbers typed as a seder stay as they are.
    if (typed.mode == Direction::ModePrkToSdr
        && ((position.book == PrkGenesis && position.unit == 32 && position.verse == 33)
            || (position.book == PrkNehemiah && position.unit == 7 && position.verse == 73)))
        --position.verse;
    return position;
}

} // namespace

// The existence check comes first because the later ones look up names and convert with the
// result's book, unit and verse.
void requireAcceptedPress(const TypedPress &typed, const ShownResult &shown)
{
    const Position &result = shown.result;
    require(existsInTables(typed.mode, result), "the result exists in the tables", position(result));
    // Unit and verse are judged each by its own field, so a numeral typed beside digits must give
    // one label in letters and the other in digits.
    require(shown.lblPrkRes == asShown(result.unit, isNumeral(typed.txtSdr)),
            "the result unit is shown in letters exactly when its field was a numeral", shown.lblPrkRes);
    require(shown.lblPskRes == asShown(result.verse, isNumeral(typed.txtPsk)),
            "the result verse is shown in letters exactly when its field was a numeral", shown.lblPskRes);
    const QString name =
        toQString(typed.mode == Direction::ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book));
    // Containment is enough, since the label may hold more than the bare name.
    require(shown.lblBookName.contains(name), "the result book is named", shown.lblBookName);
    const Position start = typedPosition(typed);
    // The result is converted in the direction opposite to the typed one, which must lead back to
    // the start.
    const Position back =
        convert(typed.mode == Direction::ModeSdrToPrk ? Direction::ModePrkToSdr : Direction::ModeSdrToPrk, result);
    require(back == start, "the result converts back to the typed position",
            position(start) + u" -> "_s + position(back));
}

} // namespace Kavmelo
