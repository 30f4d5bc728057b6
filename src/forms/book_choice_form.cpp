// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_choice_form.h"

#include "annotations/init_tables.h"
#include "data/book_catalogue.h"

#include <utility>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Slot 0 is skipped, so an option's index is its book number. Names are fetched only for the list
// being shown; a hidden list keeps whatever text it had, and is disabled as well as made
// invisible.
template<std::size_t N>
void showList(std::array<BookChoiceForm::Option, N> &options, const std::u16string &(*name)(int), bool shown)
{
    for (std::size_t b = 1; b < N; ++b) {
        auto &option = options[b];
        if (shown)
            option.control.text = name(int(b));
        option.control.enabled = shown;
        option.control.visible = shown;
    }
}

// Checking one book option unchecks the other 62, hidden ones included.
void checkOnly(BookChoiceForm &form, Direction mode, int book)
{
    for (auto &option : form.optS_Books)
        option.checked = false;
    for (auto &option : form.optP_Books)
        option.checked = false;
    // The callers keep `book` within the list of `mode`.
    const auto index = std::size_t(book);
    if (mode == Direction::ModeSdrToPrk)
        form.optS_Books[index].checked = true;
    else
        form.optP_Books[index].checked = true;
}

// Gives the lowest checked book number, or 0 when none is checked. As books count from 1, callers
// can test the result directly as a condition.
template<std::size_t N> std::int16_t firstChecked(const std::array<BookChoiceForm::Option, N> &options)
{
    for (std::size_t b = 1; b < N; ++b) {
        if (options[b].checked)
            return std::int16_t(b);
    }
    return 0;
}

// Shows the book list of `mode` with its first book chosen, and marks the
// direction.
void FillBookOptions(BookChoiceForm &form, Direction mode)
{
    const bool sedarim = mode == Direction::ModeSdrToPrk;
    showList(form.optS_Books, SdrBookNames, sedarim);
    showList(form.optP_Books, PrkBookNames, !sedarim);
    checkOnly(form, mode, 1);
    form.optSdrToPrk.marked = sedarim;
    form.optPrkToSdr.marked = !sedarim;
}

} // namespace

void loadBookChoice(BookChoiceForm &form, ProgramState &state)
{
    InitTables();
    chooseDirection(form, state, Direction::ModeSdrToPrk);
}

// Also starts the choice over: even for the direction already in force, book 1 becomes the checked
// one. The selected books in `state` stay as they are until continueToVerses.
void chooseDirection(BookChoiceForm &form, ProgramState &state, Direction mode)
{
    FillBookOptions(form, mode);
    state.ConvMode = mode;
    form.optSdrToPrk.checked = state.ConvMode == Direction::ModeSdrToPrk;
    form.optPrkToSdr.checked = state.ConvMode == Direction::ModePrkToSdr;
}

// A number outside the list of `mode` leaves the present choice standing: book 40 of the 39
// chapter-books changes nothing. `mode` should be the direction shown, since checkOnly would
// otherwise check a hidden option and clear the visible one.
void selectBook(BookChoiceForm &form, Direction mode, int book)
{
    const int count = mode == Direction::ModeSdrToPrk ? SdrBookCount : PrkBookCount;
    if (book >= 1 && book <= count)
        checkOnly(form, mode, book);
}

void continueToVerses(const BookChoiceForm &form, ProgramState &state)
{
    // One option of the shown list is always checked; should none be, the
    // earlier choice stands.
    if (state.ConvMode == Direction::ModeSdrToPrk) {
        if (const std::int16_t book = firstChecked(form.optS_Books))
            state.SelSdrBook = book;
    } else if (const std::int16_t book = firstChecked(form.optP_Books)) {
        state.SelPrkBook = book;
    }
}

// The order matters: chooseDirection resets the choice to book 1, so the book is selected after
// it, and continueToVerses then reads the list of the new `ConvMode`. With `book` out of range,
// book 1 is therefore what gets stored.
void continueForUser(BookChoiceForm &form, ProgramState &state, Direction mode, int book)
{
    chooseDirection(form, state, mode);
    selectBook(form, mode, book);
    continueToVerses(form, state);
    form.chosenForUser = true;
}

std::optional<BackToList> backFromVerses(BookChoiceForm &form, const ProgramState &state)
{
    // Reading the flag clears it, so one continueForUser yields one answer here; a second call
    // returns nothing.
    if (!std::exchange(form.chosenForUser, false))
        return std::nullopt;
    const bool sedarim = state.ConvMode == Direction::ModeSdrToPrk;
    const BookChoiceForm::DirectionOption &direction = sedarim ? form.optSdrToPrk : form.optPrkToSdr;
    return BackToList{state.ConvMode, sedarim ? state.SelSdrBook : state.SelPrkBook, u"נבחר: "s + direction.caption};
}

ExitQuestion exitQuestionTexts()
{
    return {u" ? האם אתה בטוח שברצונך לצאת מהתוכנית"s, u" Kavmelo"s};
}

} // namespace Kavmelo
