// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/book_choice_form.h"
#include "forms/book_list_keys.h"
#include "forms/message_boxes.h"
#include "forms/reading_text.h"
#include "ui/book_choice_widgets.h"
#include "ui/kept_choices.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QAbstractButton;

namespace Kavmelo {

class FrmAbout;
class FrmWeeklyPortion;
struct TodaysSeder;
class FrmInputPsk;
class SpokenNotice;
class ReadingWindow;
class SearchWindow;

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
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void directionClicked(Direction mode);
    void bookClicked(int id);
    void cmdGoToChoosePasukClicked();
    void showVerses();
    void mnuAboutTriggered();
    void mnuTanakhYomiTriggered();
    void mnuWeeklyPortionTriggered();
    void openTyped(Direction mode, qint16 book, const TodaysSeder &typed,
                   const std::optional<ReadingRequest> &toRead = std::nullopt);
    void openWhenActive(Direction mode, qint16 book, const TodaysSeder &typed, const ReadingRequest &toRead);
    void mnuReadTriggered();
    void mnuSearchTriggered();
    bool bookKeyPressed(QAbstractButton &option, const QKeyEvent &key);
    void mirror();

    BookChoiceForm m_form;
    ProgramState &m_state;
    MessageBoxes &m_messages;
    // The choices of every window kept for the next run.
    KeptChoices m_choices{m_messages};
    BookChoiceWidgets m_widgets;
    // Created on the first continue, then only hidden and shown.
    std::unique_ptr<FrmInputPsk> m_verses;
    QPointer<FrmAbout> m_about;
    QPointer<FrmWeeklyPortion> m_weeklyPortion;
    // Says the direction chosen on the user's behalf once the window is
    // back and has the keyboard.
    SpokenNotice *m_notice = nullptr;
    QString m_noticeOnActivation;
    // The reading view and the search, created when first chosen.
    std::unique_ptr<ReadingWindow> m_reading;
    std::unique_ptr<SearchWindow> m_search;
    // The letters typed in a book list, timed by the clock.
    LetterSearch m_letters;
    QElapsedTimer m_clock;
};

} // namespace Kavmelo
