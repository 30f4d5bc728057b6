// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/book_choice_form.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class FrmAbout;
class FrmInputPsk;
class QButtonGroup;
class QRadioButton;

// The book choice window frmChooseSefer, the program's start-up window. Its
// construction is the load of the window: it fills every table of the
// program.
class FrmChooseSefer : public QMainWindow
{
    Q_OBJECT

public:
    FrmChooseSefer(ProgramState &state, MessageBoxes &messages);
    ~FrmChooseSefer() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void addDirectionFrame(QWidget &client);
    void addBookFrame(QWidget &client);
    void addBookOptions(QWidget &client);
    void addButtons(QWidget &client);
    void chooseDirection(Direction mode);
    void selectBook(int id);
    void continueToVerses();
    void showAbout();
    void mirror();

    BookChoiceForm m_form;
    ProgramState &m_state;
    MessageBoxes &m_messages;
    // The 63 book options form one group: ids 1 to 24 the seder-books, 25 to
    // 63 the chapter-books. Element 0 of each array stays empty.
    QButtonGroup *m_books = nullptr;
    std::array<QRadioButton *, SdrBookCount + 1> m_optS_Books{};
    std::array<QRadioButton *, PrkBookCount + 1> m_optP_Books{};
    QRadioButton *m_optSdrToPrk = nullptr;
    QRadioButton *m_optPrkToSdr = nullptr;
    // Created on the first continue, then only hidden and shown.
    std::unique_ptr<FrmInputPsk> m_verses;
    QPointer<FrmAbout> m_about;
};
