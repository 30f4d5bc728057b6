// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/book_choice_form.h"

#include <array>

class QAction;
class QButtonGroup;
class QGroupBox;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Kavmelo {

// The controls of the book choice window frmChooseSefer, placed and
// captioned as its layout gives them. Building them does nothing else: the
// window connects what they do.
struct BookChoiceWidgets
{
    QAction *mnuAbout = nullptr;
    QAction *mnuTanakhYomi = nullptr; // beside mnuAbout: the day's seder
    QAction *mnuWeeklyPortion = nullptr; // this week's parasha
    QAction *mnuRead = nullptr; // the reading view of a passage
    QAction *mnuSearch = nullptr; // the search by words
    QWidget *client = nullptr;
    QRadioButton *optSdrToPrk = nullptr;
    QRadioButton *optPrkToSdr = nullptr;
    QGroupBox *frameBooks = nullptr;
    // The 63 book options form one group: ids 1 to 24 the seder-books, 25 to
    // 63 the chapter-books. Element 0 of each array stays empty, and so do
    // the chapter-books until they are first shown.
    QButtonGroup *books = nullptr;
    std::array<QRadioButton *, SdrBookCount + 1> optS_Books{};
    std::array<QRadioButton *, PrkBookCount + 1> optP_Books{};
    QPushButton *cmdGoToChoosePasuk = nullptr;
    QPushButton *cmdEnd = nullptr;
};

// Names and titles `window`, centres it when shown and builds into it the
// menu, the client area, both frames with their headings, the direction
// options, the seder-book options and the buttons. The chapter-book options,
// hidden at start-up, are left to mirrorBookChoice.
BookChoiceWidgets buildBookChoiceWidgets(QMainWindow &window, const BookChoiceForm &form);

// Copies what `form` shows into the controls, creating the chapter-book
// options the first time one of them is shown.
void mirrorBookChoice(BookChoiceWidgets &widgets, const BookChoiceForm &form);

} // namespace Kavmelo
