// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_choose_sefer.h"

#include "forms/tanakh_yomi_form.h"
#include "qt/core_strings.h"
#include "ui/frm_about.h"
#include "ui/frm_input_psk.h"
#include "ui/frm_weekly_portion.h"
#include "ui/numbering_menu.h"
#include "ui/program_end.h"
#include "ui/reading_window.h"
#include "ui/search_window.h"
#include "ui/spoken_notice.h"
#include "ui/version_info.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// The keys that move along a book list of themselves.
ListKey listKey(int key)
{
    switch (key) {
    case Qt::Key_Down:
        return ListKey::Down;
    case Qt::Key_Up:
        return ListKey::Up;
    case Qt::Key_Home:
        return ListKey::Home;
    case Qt::Key_End:
        return ListKey::End;
    default:
        return ListKey::Other;
    }
}

} // namespace

FrmChooseSefer::FrmChooseSefer(ProgramState &state, MessageBoxes &messages)
    : QMainWindow(nullptr, MainWindowFlags), m_state(state), m_messages(messages)
{
    m_widgets = buildBookChoiceWidgets(*this, m_form);
    connect(m_widgets.mnuAbout, &QAction::triggered, this, &FrmChooseSefer::mnuAboutTriggered);
    connect(m_widgets.mnuTanakhYomi, &QAction::triggered, this, &FrmChooseSefer::mnuTanakhYomiTriggered);
    addNumberingMenu(*this, m_state, m_choices);
    connect(m_widgets.mnuWeeklyPortion, &QAction::triggered, this, &FrmChooseSefer::mnuWeeklyPortionTriggered);
    connect(m_widgets.mnuRead, &QAction::triggered, this, &FrmChooseSefer::mnuReadTriggered);
    connect(m_widgets.mnuSearch, &QAction::triggered, this, &FrmChooseSefer::mnuSearchTriggered);
    connect(m_widgets.optSdrToPrk, &QRadioButton::clicked, this, [this] { directionClicked(Direction::ModeSdrToPrk); });
    connect(m_widgets.optPrkToSdr, &QRadioButton::clicked, this, [this] { directionClicked(Direction::ModePrkToSdr); });
    connect(m_widgets.books, &QButtonGroup::idClicked, this, &FrmChooseSefer::bookClicked);
    connect(m_widgets.cmdGoToChoosePasuk, &QPushButton::clicked, this, &FrmChooseSefer::cmdGoToChoosePasukClicked);
    connect(m_widgets.cmdEnd, &QPushButton::clicked, this, [this] { askToEndProgram(m_messages); });
    addWindowKeys(
        *this, [this] { askToEndProgram(m_messages); }, [this] { mnuAboutTriggered(); });

    m_notice = new SpokenNotice(this);
    loadBookChoice(m_form, m_state);
    mirror();
    m_widgets.optS_Books[1]->setFocus();
    m_clock.start();
}

FrmChooseSefer::~FrmChooseSefer()
{
    delete m_about;
    delete m_weeklyPortion;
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
    // Enter on a direction goes on to its list, at the chosen book.
    if (enter && (focusWidget() == m_widgets.optSdrToPrk || focusWidget() == m_widgets.optPrkToSdr)) {
        if (QAbstractButton *chosen = m_widgets.books->checkedButton())
            chosen->setFocus(Qt::TabFocusReason);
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
    const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const std::optional<int> book =
        bookForKey(m_letters, mode, id - first + 1, listKey(key.key()), command, toCore(key.text()), m_clock.elapsed());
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
    showVerses();
}

void FrmChooseSefer::showVerses()
{
    hide();
    if (!m_verses) {
        m_verses = std::make_unique<FrmInputPsk>(m_state, m_messages, m_choices, *this);
        connect(m_verses.get(), &FrmInputPsk::aboutRequested, this, &FrmChooseSefer::mnuAboutTriggered);
    }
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
    // Back after the day's seder: on its book, which the user did not reach
    // through the list, and the focus away from the menu bar that chose it.
    if (const auto back = backFromVerses(m_form, m_state); back && !event->spontaneous()) {
        const auto book = std::size_t(back->book);
        (back->mode == Direction::ModeSdrToPrk ? m_widgets.optS_Books[book] : m_widgets.optP_Books[book])
            ->setFocus(Qt::OtherFocusReason);
        m_noticeOnActivation = toQString(back->notice);
    }
    QMainWindow::showEvent(event);
}

void FrmChooseSefer::changeEvent(QEvent *event)
{
    // Said after the window and its focused book, which a screen reader
    // speaks as the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_noticeOnActivation.isEmpty())
        m_notice->say(std::exchange(m_noticeOnActivation, {}));
    QMainWindow::changeEvent(event);
}

void FrmChooseSefer::mnuAboutTriggered()
{
    // The menu bar keeps the item current after it was chosen, and a screen
    // reader is told that the current item has the focus, beside the control
    // that really has it.
    menuBar()->setActiveAction(nullptr);
    // Not modal; choosing it while open shows the same box again.
    // F1 opens it from the verse window too, which it then stands over.
    if (!m_about) {
        m_about = new FrmAbout(programVersionInfo());
        standOver(*m_about, shownMainWindow() ? *shownMainWindow() : *this);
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
    const CivilDate date = civilToday();
    const auto today = todaysSeder(date, m_state.numbering);
    if (const std::u16string *noReading = std::get_if<std::u16string>(&today)) {
        m_messages.showPlain(*noReading);
        // Back on the chosen book, not on the menu bar that chose the entry.
        if (QAbstractButton *chosen = m_widgets.books->checkedButton())
            chosen->setFocus(Qt::OtherFocusReason);
        return;
    }
    const TodaysSeder &seder = std::get<TodaysSeder>(today);
    const std::optional<TanakhYomiReading> reading = tanakhYomiDay(date).reading;
    openTyped(Direction::ModeSdrToPrk, seder.sdrBook, seder,
              reading ? std::optional(dayReadingOf(*reading)) : std::nullopt);
}

// The position typed as if its book were chosen here, in the verse window,
// and Do pressed; `toRead` what the reading view then opens at, where it is
// not the seder of the verse found.
void FrmChooseSefer::openTyped(Direction mode, qint16 book, const TodaysSeder &typed,
                               const std::optional<ReadingRequest> &toRead)
{
    continueForUser(m_form, m_state, mode, book);
    mirror();
    showVerses();
    m_verses->showTodaysSeder(typed, toRead);
}

// The position typed as openTyped does, once this window has the keyboard
// back from a window closed over it: a screen reader speaks the verse
// window's result only as from this window.
void FrmChooseSefer::openWhenActive(Direction mode, qint16 book, const TodaysSeder &typed, const ReadingRequest &toRead)
{
    if (QGuiApplication::focusWindow() == windowHandle()) {
        openTyped(mode, book, typed, toRead);
        return;
    }
    auto *waiting = new QObject(this);
    const auto open = [this, waiting, mode, book, typed, toRead] {
        if (waiting->parent() != this)
            return;
        waiting->setParent(nullptr);
        waiting->deleteLater();
        openTyped(mode, book, typed, toRead);
    };
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, waiting, [this, open](QWindow *now) {
        if (now == windowHandle())
            open();
    });
    // A window manager that gives the keyboard to no window: not for ever.
    QTimer::singleShot(1000, waiting, open);
}

// This week's parasha in a window of its own; an entry chosen there opens in
// the verse window from chapters, the window staying open over it.
void FrmChooseSefer::mnuWeeklyPortionTriggered()
{
    menuBar()->setActiveAction(nullptr);
    if (!m_weeklyPortion) {
        m_weeklyPortion = new FrmWeeklyPortion(m_state, m_choices);
        connect(m_weeklyPortion, &FrmWeeklyPortion::entryChosen, this,
                [this](const TodaysSeder &typed, qint16 prkBook, const ReadingRequest &toRead) {
                    m_weeklyPortion->close();
                    openWhenActive(Direction::ModePrkToSdr, prkBook, typed, toRead);
                });
        standOver(*m_weeklyPortion, *this);
    }
    m_weeklyPortion->show();
    m_weeklyPortion->raise();
    m_weeklyPortion->activateWindow();
}

void FrmChooseSefer::mnuReadTriggered()
{
    menuBar()->setActiveAction(nullptr);
    if (!m_reading)
        m_reading = std::make_unique<ReadingWindow>(m_state, m_messages, m_choices);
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
            continueForUser(m_form, m_state, Direction::ModePrkToSdr, book);
            mirror();
            showVerses();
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
