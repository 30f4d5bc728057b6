// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verse_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

#include <utility>

namespace Kavmelo {

VerseField::VerseField(QWidget *parent) : QLineEdit(parent) { }

void VerseField::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QLineEdit selects all on these reasons inside the focus event, before
    // the focus is reported when the event returns.
    QFocusEvent unselected(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselected);
    m_selectPending = true;
    QTimer::singleShot(0, this, [this] { selectPending(); });
}

void VerseField::focusOutEvent(QFocusEvent *event)
{
    m_selectPending = false;
    QLineEdit::focusOutEvent(event);
}

// Keys typed at once after Tab can come in the same turn of the event loop as
// the focus, before the selection; by then the focus has been reported.
void VerseField::keyPressEvent(QKeyEvent *event)
{
    selectPending();
    QLineEdit::keyPressEvent(event);
}

void VerseField::selectPending()
{
    if (!std::exchange(m_selectPending, false))
        return;
    if (hasFocus() && !text().isEmpty())
        selectAll();
}

} // namespace Kavmelo
