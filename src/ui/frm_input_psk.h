// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/reading_text.h"
#include "forms/tanakh_yomi_form.h"
#include "forms/verse_form.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLineEdit;

namespace Kavmelo {

class ReadingOrderLabel;
class ReadingWindow;
class SpokenNotice;
class VerseTextBox;
class KeptChoices;

// The verse window frmInputPsk. It turns its events into calls of the verse
// window's logic and copies what that decided into its controls.
class FrmInputPsk : public QWidget
{
    Q_OBJECT

public:
    FrmInputPsk(ProgramState &state, MessageBoxes &messages, KeptChoices &choices, QWidget &bookChoice);
    ~FrmInputPsk() override;

    // Just activated for its seder-book: the day's seder typed and Do
    // pressed, the focus on Do.
    // `toRead`: what the reading view opens at, where it is not the seder of
    // the verse found.
    void showTodaysSeder(const TodaysSeder &seder, const std::optional<ReadingRequest> &toRead);
    // Just activated for its chapter-book: a verse found typed and Do
    // pressed, the focus on Do.
    void showFoundVerse(qint16 chapter, qint16 verse);

signals:
    // F1: the about box, which the book choice window keeps.
    void aboutRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addLabels();
    QLineEdit *addField(VerseForm::Field shown, const char *name, int left);
    void addButtons();
    void addResultsToTabOrder();
    void addVerseText();
    ReadingOrderLabel *label(FormControl VerseForm::*control) const;
    void nameFieldsByPrompts();
    void offerReferences();
    void followFocus(QWindow *now);
    void windowActivated();
    void txtEdited(VerseForm::Field field, const QString &text);
    void txtReturnPressed(VerseForm::Field field);
    void cmdDoClicked();
    void readTriggered();
    void cmdReDoClicked();
    void cmdBackClicked();
    void cmdEndClicked();
    void repeatAnswer();
    void frameVerseTextFormChosen(TextForm form);
    void mirror();

    VerseForm m_form;
    ProgramState &m_state;
    MessageBoxes &m_messages;
    KeptChoices &m_choices;
    QWidget &m_bookChoice;
    std::vector<std::pair<FormControl VerseForm::*, ReadingOrderLabel *>> m_labels;
    QLineEdit *m_txtSdr = nullptr;
    QLineEdit *m_txtPsk = nullptr;
    // Says the result after each Do that found one.
    SpokenNotice *m_notice = nullptr;
    VerseTextBox *m_verseText = nullptr;
    // What Ctrl+R reads: the seder of the verse found, or the day's reading;
    // none while no result is shown.
    std::optional<ReadingRequest> m_toRead;
    std::unique_ptr<ReadingWindow> m_reading;
    // The result of a verse found, said once the window has the keyboard.
    QString m_sayWhenActive;
    // Whether the window that had the focus before was the about box: coming
    // back from it activates this window, coming back from another program
    // or from a message box does not.
    bool m_focusWasInAboutBox = false;
};

} // namespace Kavmelo
