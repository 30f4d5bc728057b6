// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_weekly_portion.h"

#include "annotations/tanakh_yomi.h"
#include "qt/core_strings.h"
#include "ui/fonts.h"
#include "ui/kept_choices.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Shows a WeeklyPortionForm computed for today's civil date. The constructor builds the controls,
// reads the kept place and calls mirror(); toggling the check box runs placeChosen(), which keeps
// the place, recomputes the form and mirrors it again. List rows follow the order of
// m_form.entries, so an activated row indexes straight into them. m_row carries the current entry
// across a loss of the keyboard.
const QString Israel = u"israel"_s, Abroad = u"abroad"_s;

} // namespace

FrmWeeklyPortion::FrmWeeklyPortion(const ProgramState &state, KeptChoices &choices, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_state(state), m_choices(choices)
{
    setObjectName(u"frmWeeklyPortion"_s);
    // Closing deletes the dialog, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(WeeklyPortionMenuCaption));
    setLayoutDirection(Qt::RightToLeft);
    centreWhenShown(*this);
    useWindowFont(*this);
    setFixedWidth(twips(*this, 8400));

    auto *layout = new QVBoxLayout(this);
    m_heading = new QLabel(this);
    m_heading->setObjectName(u"lblHeading"_s);
    m_heading->setFont(frankRuehl(true));
    m_heading->setWordWrap(true);
    layout->addWidget(m_heading);

    m_abroad = new QCheckBox(toQString(AbroadCaption), this);
    m_abroad->setObjectName(u"chkAbroad"_s);
    layout->addWidget(m_abroad);

    auto *listCaption = new QLabel(u"העליות וההפטרה:"_s, this);
    layout->addWidget(listCaption);
    m_entries = new QListWidget(this);
    m_entries->setObjectName(u"lstEntries"_s);
    m_entries->setWordWrap(true);
    m_entries->setFixedHeight(twips(*this, 3600));
    listCaption->setBuddy(m_entries);
    m_entries->setAccessibleName(u"העליות וההפטרה"_s);
    m_entries->setAccessibleDescription(u"Enter פותח את הפסוק הראשון בחלון הפסוק"_s);
    m_entries->installEventFilter(this);
    layout->addWidget(m_entries);

    auto *cmdClose = new QPushButton(u"סגור"_s, this);
    cmdClose->setObjectName(u"cmdClose"_s);
    layout->addWidget(cmdClose, 0, Qt::AlignLeft);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    connect(m_abroad, &QCheckBox::toggled, this, &FrmWeeklyPortion::placeChosen);
    connect(m_entries, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const WeeklyPortionEntry &entry = m_form.entries[std::size_t(m_entries->row(item))];
        emit entryChosen(entryToOpen(m_form, entry, m_state.numbering), entry.first.book,
                         ReadingRequest{entry.span, entry.first});
    });

    // Any value other than Abroad, and no kept value at all, means Israel.
    const bool diaspora = m_choices.value(PlaceKey) == Abroad;
    m_form = weeklyPortionForm(civilToday(), diaspora, m_state.numbering);
    mirror();
    m_entries->setFocus();
}

// The list has a current entry only while it has the keyboard: a screen
// reader takes the current entry of a list for the focus, and would speak
// the list while the check box has it. With the keyboard back, the entry
// current before (at first the first) is made current anew, after the view
// has made its first entry current of itself, so that it is heard.
bool FrmWeeklyPortion::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_entries && event->type() == QEvent::FocusOut && m_entries->currentRow() >= 0) {
        // Saved before the row is cleared. The test for a current row keeps a second loss of focus
        // from overwriting m_row with -1.
        m_row = m_entries->currentRow();
        m_entries->setCurrentRow(-1);
    } else if (watched == m_entries && event->type() == QEvent::FocusIn) {
        // Runs from the event loop, after the view has handled the focus event. The focus may have
        // moved on by then, hence the test inside.
        QTimer::singleShot(0, this, [this] {
            if (!m_entries->hasFocus() || m_entries->count() == 0)
                return;
            // Cleared first because setting the row that is already current would signal no
            // change.
            m_entries->setCurrentRow(-1);
            m_entries->setCurrentRow(std::max(m_row, 0));
        });
    }
    return QDialog::eventFilter(watched, event);
}

void FrmWeeklyPortion::placeChosen(bool diaspora)
{
    // mirror() sets the check box from m_form, and the toggled signal that follows leads back
    // here. The form already has that place, so nothing is kept or rebuilt a second time.
    if (diaspora == m_form.diaspora)
        return;
    m_choices.keep(PlaceKey, diaspora ? Abroad : Israel);
    m_form = weeklyPortionForm(civilToday(), diaspora, m_state.numbering);
    mirror();
    // The other place may have fewer entries: with m_row 9 and 8 entries left, m_row becomes 7. An
    // m_row of -1 stays -1 and later selects row 0.
    m_row = std::min(m_row, int(m_form.entries.size()) - 1);
}

void FrmWeeklyPortion::mirror()
{
    m_heading->setText(toQString(m_form.heading));
    m_abroad->setChecked(m_form.diaspora);
    m_entries->clear();
    for (const WeeklyPortionEntry &entry : m_form.entries)
        m_entries->addItem(toQString(entry.text));
}

} // namespace Kavmelo
