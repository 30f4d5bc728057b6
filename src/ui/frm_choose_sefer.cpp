// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_choose_sefer.h"

#include "forms/tanakh_yomi_form.h"
#include "ui/frm_about.h"
#include "ui/frm_input_psk.h"
#include "ui/program_end.h"
#include "ui/reading_window.h"
#include "ui/search_window.h"
#include "ui/version_info.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

using namespace Qt::StringLiterals;

namespace Kavmelo {

FrmChooseSefer::FrmChooseSefer(ProgramState &state, MessageBoxes &messages)
    : QMainWindow(nullptr, MainWindowFlags), m_state(state), m_messages(messages)
{
    m_widgets = buildBookChoiceWidgets(*this, m_form);
    connect(m_widgets.mnuAbout, &QAction::triggered, this, &FrmChooseSefer::mnuAboutTriggered);
    connect(m_widgets.mnuTanakhYomi, &QAction::triggered, this, &FrmChooseSefer::mnuTanakhYomiTriggered);
    connect(m_widgets.mnuRead, &QAction::triggered, this, &FrmChooseSefer::mnuReadTriggered);
    connect(m_widgets.mnuSearch, &QAction::triggered, this, &FrmChooseSefer::mnuSearchTriggered);
    connect(m_widgets.optSdrToPrk, &QRadioButton::clicked, this, [this] { directionClicked(Direction::ModeSdrToPrk); });
    connect(m_widgets.optPrkToSdr, &QRadioButton::clicked, this, [this] { directionClicked(Direction::ModePrkToSdr); });
    connect(m_widgets.books, &QButtonGroup::idClicked, this, &FrmChooseSefer::bookClicked);
    connect(m_widgets.cmdGoToChoosePasuk, &QPushButton::clicked, this, &FrmChooseSefer::cmdGoToChoosePasukClicked);
    connect(m_widgets.cmdEnd, &QPushButton::clicked, this, [this] { askToEndProgram(m_messages); });

    loadBookChoice(m_form, m_state);
    mirror();
    m_widgets.optS_Books[1]->setFocus();
    m_clock.start();
}

FrmChooseSefer::~FrmChooseSefer()
{
    delete m_about;
}

void FrmChooseSefer::closeEvent(QCloseEvent *event)
{
    // The window has no close box, but a window manager may still offer one.
    event->ignore();
    askToEndProgram(m_messages);
}

void FrmChooseSefer::keyPressEvent(QKeyEvent *event)
{
    // Enter on a book goes on with it, as the continue button does: the
    // option itself leaves Enter to its window. Escape still does nothing.
    auto *book = qobject_cast<QAbstractButton *>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && book && book->group() == m_widgets.books) {
        if (!book->isChecked())
            book->click();
        cmdGoToChoosePasukClicked();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool FrmChooseSefer::eventFilter(QObject *watched, QEvent *event)
{
    auto *option = qobject_cast<QAbstractButton *>(watched);
    if (event->type() == QEvent::KeyPress && option && option->group() == m_widgets.books)
        return bookKeyPressed(*option, static_cast<const QKeyEvent &>(*event));
    return QMainWindow::eventFilter(watched, event);
}

// The arrows, Home, End and letters move through the shown list in its own
// order; the book reached is chosen, then focused, as the arrows of a group
// of options do.
bool FrmChooseSefer::bookKeyPressed(QAbstractButton &option, const QKeyEvent &key)
{
    const int id = m_widgets.books->id(&option);
    const Direction mode = id <= SdrBookCount ? Direction::ModeSdrToPrk : Direction::ModePrkToSdr;
    const int first = mode == Direction::ModeSdrToPrk ? 1 : SdrBookCount + 1;
    const std::optional<int> book =
        bookForKey(m_letters, mode, id - first + 1, key.key(), key.modifiers(), key.text(), m_clock.elapsed());
    if (!book)
        return false;
    QAbstractButton *reached = m_widgets.books->button(first + *book - 1);
    if (reached != &option) {
        reached->click();
        reached->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void FrmChooseSefer::directionClicked(Direction mode)
{
    chooseDirection(m_form, m_state, mode);
    mirror();
}

void FrmChooseSefer::bookClicked(int id)
{
    if (id <= SdrBookCount)
        selectBook(m_form, Direction::ModeSdrToPrk, id);
    else
        selectBook(m_form, Direction::ModePrkToSdr, id - SdrBookCount);
    mirror();
}

void FrmChooseSefer::cmdGoToChoosePasukClicked()
{
    continueToVerses(m_form, m_state);
    hide();
    if (!m_verses)
        m_verses = std::make_unique<FrmInputPsk>(m_state, m_messages, *this);
    // The about box goes over to the verse window before that appears, so
    // that the window manager gives the keyboard to the window, not the box.
    if (m_about)
        standOver(*m_about, *m_verses);
    showActive(*m_verses);
}

void FrmChooseSefer::showEvent(QShowEvent *event)
{
    // Shown again from the verse window: an open about box comes along.
    if (!event->spontaneous() && m_about)
        standOver(*m_about, *this);
    QMainWindow::showEvent(event);
}

void FrmChooseSefer::mnuAboutTriggered()
{
    // The menu bar keeps the item current after it was chosen, and a screen
    // reader is told that the current item has the focus, beside the control
    // that really has it.
    menuBar()->setActiveAction(nullptr);
    // Not modal; choosing it while open shows the same box again.
    if (!m_about) {
        m_about = new FrmAbout(programVersionInfo());
        standOver(*m_about, *this);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

// The day's seder as if chosen here, typed in the verse window and Do
// pressed; on a day without a reading a message box says so.
void FrmChooseSefer::mnuTanakhYomiTriggered()
{
    menuBar()->setActiveAction(nullptr);
    const QDate date = civilDate(QDateTime::currentDateTime(), QTimeZone::systemTimeZone());
    const auto today = todaysSeder(date);
    if (const QString *noReading = std::get_if<QString>(&today)) {
        m_messages.showPlain(*noReading);
        return;
    }
    const TodaysSeder &seder = std::get<TodaysSeder>(today);
    chooseDirection(m_form, m_state, Direction::ModeSdrToPrk);
    selectBook(m_form, Direction::ModeSdrToPrk, seder.sdrBook);
    mirror();
    cmdGoToChoosePasukClicked();
    m_verses->showTodaysSeder(seder, tanakhYomiDay(date).reading);
}

void FrmChooseSefer::mnuReadTriggered()
{
    menuBar()->setActiveAction(nullptr);
    if (!m_reading)
        m_reading = std::make_unique<ReadingWindow>(m_messages);
    showActive(*m_reading);
    m_reading->reference()->setFocus();
}

// A verse found opens the verse window at it, from chapters in its
// chapter-book, as if chosen here, typed and Do pressed.
void FrmChooseSefer::mnuSearchTriggered()
{
    menuBar()->setActiveAction(nullptr);
    if (!m_search) {
        const auto open = [this](qint16 book, qint16 chapter, qint16 verse) {
            chooseDirection(m_form, m_state, Direction::ModePrkToSdr);
            selectBook(m_form, Direction::ModePrkToSdr, book);
            mirror();
            cmdGoToChoosePasukClicked();
            m_verses->showFoundVerse(chapter, verse);
        };
        const auto chosenBook = [this]() -> std::optional<LineRange> {
            if (m_state.book() == 0)
                return std::nullopt;
            return m_state.ConvMode == Direction::ModePrkToSdr ? chapterBookLines(m_state.book())
                                                               : sederBookLines(m_state.book());
        };
        m_search = std::make_unique<SearchWindow>(open, chosenBook);
    }
    showActive(*m_search);
    m_search->words()->setFocus();
}

void FrmChooseSefer::mirror()
{
    mirrorBookChoice(m_widgets, m_form);
    // The chapter-book options are created when first shown.
    for (QAbstractButton *option : m_widgets.books->buttons())
        option->installEventFilter(this);
}

} // namespace Kavmelo
