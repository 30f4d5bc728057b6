// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the program's start-up: the book choice window as the user
// first sees it, built by the window's own construction code with the
// program's fonts and texts, and nothing else: no tables, no logic behind
// the controls, no verse window.
#include "data/book_catalogue.h"
#include "ui/application.h"
#include "ui/book_choice_widgets.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QMainWindow>
#include <QRadioButton>

using namespace Kavmelo;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    // What the load of the window shows: the seder-books, Genesis chosen,
    // the direction from sedarim marked.
    BookChoiceForm form;
    for (int book = 1; book <= SdrBookCount; ++book)
        form.optS_Books[std::size_t(book)].control.text = SdrBookNames(book);
    for (BookChoiceForm::Option &option : form.optP_Books)
        option.control.visible = false;
    form.optS_Books[1].checked = true;
    form.optSdrToPrk.checked = true;
    form.optSdrToPrk.marked = true;

    QMainWindow window(nullptr, MainWindowFlags);
    BookChoiceWidgets widgets = buildBookChoiceWidgets(window, form);
    mirrorBookChoice(widgets, form);
    widgets.optS_Books[1]->setFocus();
    window.show();
    return app.exec();
}
