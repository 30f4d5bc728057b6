// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verse_field.h"

#include <QFocusEvent>
#include <QTimer>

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
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !text().isEmpty())
            selectAll();
    });
}
