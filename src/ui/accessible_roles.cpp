// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_roles.h"

#include "ui/frm_input_psk.h"
#include "ui/spoken_notice.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>

namespace {

// The button box of a message box passes its focus on to a button, and Qt
// reports both as focused; only the button has the keyboard.
class ButtonBoxAccessible : public QAccessibleWidget
{
public:
    explicit ButtonBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::Grouping) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        return state;
    }
};

QAccessibleInterface *accessibleRole(const QString &, QObject *object)
{
    // Qt reads a top-level QWidget as a filler, and has no interface of its
    // own for a notification.
    if (auto *verses = qobject_cast<FrmInputPsk *>(object))
        return new QAccessibleWidget(verses, QAccessible::Window);
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto *buttons = qobject_cast<QDialogButtonBox *>(object))
        return new ButtonBoxAccessible(buttons);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(accessibleRole);
}
