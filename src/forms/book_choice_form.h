// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"
#include "data/verse_counts.h"
#include "forms/form_control.h"

#include <array>
#include <optional>
#include <string>

namespace Kavmelo {

// The book choice window frmChooseSefer: the direction and the two book lists.
struct BookChoiceForm
{
    struct Option
    {
        FormControl control;
        bool checked = false;
    };
    // The chosen direction is marked by a bold caption on the 3-D light
    // background, the other by the button face.
    struct DirectionOption
    {
        std::u16string caption;
        bool checked = false;
        bool marked = false;
    };

    // Indexed from 1 by book number; element 0 is not shown. All 63 book
    // options form one group: exactly one of them is checked.
    std::array<Option, SdrBookCount + 1> optS_Books;
    std::array<Option, PrkBookCount + 1> optP_Books;
    DirectionOption optSdrToPrk{u"להפוך מחלוקה יהודית לפרק"};
    DirectionOption optPrkToSdr{u"להפוך מפרק לחלוקה יהודית"};
    // The verse window was entered for a direction and book that the program
    // chose on the user's behalf (the day's seder), not from the list.
    bool chosenForUser = false;
};

inline const std::u16string BookChoiceCaption = u"Kavmelo -תוכנה למציאת החלוקה היהודית של פסוקי התנ\"ך";

// The load of the window at program start: fills every table, shows the
// seder-books with Genesis chosen and sets the direction.
void loadBookChoice(BookChoiceForm &form, ProgramState &state);

// A click on a direction option.
void chooseDirection(BookChoiceForm &form, ProgramState &state, Direction mode);

// The user chose book `book` of the list of `mode`.
void selectBook(BookChoiceForm &form, Direction mode, int book);

// The continue button: records the chosen book of the current direction.
void continueToVerses(const BookChoiceForm &form, ProgramState &state);

// The verse window entered for `book` of the list of `mode` without the
// list: the direction and book chosen as a user would, then continued.
void continueForUser(BookChoiceForm &form, ProgramState &state, Direction mode, int book);

// Where back from the verse window lands after an entry that did not start
// from the list: on the chosen book of the shown list, which takes the focus,
// with the direction said as now chosen ("נבחר: להפוך מחלוקה יהודית לפרק").
// After an entry from the list the focus returns to where it was.
struct BackToList
{
    Direction mode;
    int book;
    std::u16string notice;
};
std::optional<BackToList> backFromVerses(BookChoiceForm &form, const ProgramState &state);

// The exit question of both main windows, with the title of its box.
struct ExitQuestion
{
    std::u16string text;
    std::u16string title;
};
ExitQuestion exitQuestionTexts();

} // namespace Kavmelo
