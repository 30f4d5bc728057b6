// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_roles.h"

#include "ui/frm_input_psk.h"
#include "ui/spoken_notice.h"
#include "ui/verse_field.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>

namespace Kavmelo {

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

// A field of the verse window with its text as one run: Qt's own interface
// of a line edit reports a run of no characters at every offset, and Orca,
// which reads a line run by run, then speaks "כ" of "כד" and nothing of "ה".
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface
{
public:
    explicit FieldAccessible(QLineEdit *field) : QAccessibleWidget(field, QAccessible::EditableText) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? field()->text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text interface.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = *start + int(field()->selectedText().size());
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { field()->deselect(); }
    void setSelection(int, int start, int end) override { field()->setSelection(start, end - start); }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override { return field()->text().mid(start, end - start); }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The field centres its one line: the characters stand around the
        // middle of the field, each as wide as the font makes it.
        const QString text = field()->text();
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect box = field()->contentsRect();
        const int left = box.center().x() - metrics.horizontalAdvance(text) / 2;
        const QRect character(left + metrics.horizontalAdvance(text.left(offset)), box.top(),
                              metrics.horizontalAdvance(text.mid(offset, 1)), box.height());
        return character.translated(field()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // The editable text interface.
    void deleteText(int start, int end) override { field()->setText(field()->text().remove(start, end - start)); }
    void insertText(int offset, const QString &text) override
    {
        field()->setText(field()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString &text) override
    {
        field()->setText(field()->text().replace(start, end - start, text));
    }

private:
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
};

QAccessibleInterface *accessibleRole(const QString &, QObject *object)
{
    // Qt reads a top-level QWidget as a filler, and has no interface of its
    // own for a notification.
    if (auto *verses = qobject_cast<FrmInputPsk *>(object))
        return new QAccessibleWidget(verses, QAccessible::Window);
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto *field = qobject_cast<VerseField *>(object))
        return new FieldAccessible(field);
    if (auto *buttons = qobject_cast<QDialogButtonBox *>(object))
        return new ButtonBoxAccessible(buttons);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(accessibleRole);
}

} // namespace Kavmelo
