// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible_roles.h"

#include "ui/frm_input_psk.h"
#include "ui/reading_order_label.h"
#include "ui/reading_window.h"
#include "ui/search_window.h"
#include "ui/spoken_notice.h"
#include "ui/verse_field.h"
#include "ui/verse_text_box.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTextBrowser>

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

// The viewport of the reading view's text has the text as its focus proxy,
// and Qt reports it focused beside the text; only the text has the keyboard.
class ViewportAccessible : public QAccessibleWidget
{
public:
    explicit ViewportAccessible(QWidget *viewport) : QAccessibleWidget(viewport, QAccessible::Client) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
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

// The box of the verse's text, read as one text of one line: the verse in
// the form that it is spoken in, with no name of its own to say before it.
// The caret and the selection stay those of the box's own text, which is
// the form shown.
class VerseTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit VerseTextAccessible(VerseTextView *box) : QAccessibleWidget(box, QAccessible::EditableText) { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return spoken();
        if (kind == QAccessible::Name)
            return box()->accessibleName();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.selectableText = true;
        return state;
    }

    // No children: the box's viewport, whose focus is the box's, would be
    // reported as focused beside it.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // The text interface, over the spoken text.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override { return spoken().mid(start, end - start); }
    int characterCount() const override { return int(spoken().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    VerseTextView *box() const { return static_cast<VerseTextView *>(widget()); }
    QString spoken() const { return box()->spoken(); }
};

// A caption of the result line while the results' names hold it: not
// shown to a screen reader, whose review of the window would read the
// caption twice, alone and in the result's name.
class CaptionAccessible : public QAccessibleWidget
{
public:
    explicit CaptionAccessible(ReadingOrderLabel *caption) : QAccessibleWidget(caption, QAccessible::StaticText) { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (static_cast<const ReadingOrderLabel *>(widget())->isReadWithResult())
            state.invisible = true;
        return state;
    }
};

// An option of a frame of options, named by its caption and told apart by
// its description (a book's place in its list). Qt's own interface labels
// every option of a titled frame by the frame, and a screen reader then
// says the frame's caption before each option the arrows reach, and twice
// as Tab enters the frame, as the frame and as the option's label.
class OptionAccessible : public QAccessibleWidget
{
public:
    explicit OptionAccessible(QRadioButton *option) : QAccessibleWidget(option, QAccessible::RadioButton) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && option()->accessibleName().isEmpty())
            return option()->text().remove(u'&');
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        related.removeIf([this](const auto &relation) {
            return relation.second == QAccessible::Label && relation.first->object() == option()->parentWidget()
                && qobject_cast<QGroupBox *>(relation.first->object());
        });
        return related;
    }

    QStringList actionNames() const override
    {
        return option()->isEnabled() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                                     : QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            option()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton *option() const { return static_cast<QRadioButton *>(widget()); }
};

// The menu or the menu bar that shows `action`.
QWidget *menuShowing(const QAction &action)
{
    const QList<QObject *> shownIn = action.associatedObjects();
    for (QObject *object : shownIn) {
        if (qobject_cast<QMenu *>(object) || qobject_cast<QMenuBar *>(object))
            return static_cast<QWidget *>(object);
    }
    return nullptr;
}

// An entry of a menu or of the menu bar: Qt's own interface gives a screen
// reader only the entry's caption and accelerator. This one also gives its
// description, the action's status tip: for the entries that copy a
// reference, the text they copy.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit MenuItemAccessible(QAction *action) : m_action(action) { }

    bool isValid() const override { return m_action && owner(); }
    QObject *object() const override { return m_action; }
    QWindow *window() const override { return owner() ? owner()->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // Qt's own entries carry their key after a tab, which a screen
            // reader would read out with its marks; the key is the
            // accelerator's.
            return m_action->text().section(u'\t', 0, 0).remove(u'&');
        case QAccessible::Description:
            return m_action->statusTip();
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        QWidget *widget = owner();
        QRect place;
        if (auto *menu = qobject_cast<QMenu *>(widget))
            place = menu->actionGeometry(m_action);
        else if (auto *bar = qobject_cast<QMenuBar *>(widget))
            place = bar->actionGeometry(m_action);
        return widget ? place.translated(widget->mapToGlobal(QPoint(0, 0))) : place;
    }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget *widget = owner();
        if (!widget || !widget->isVisible() || !m_action->isVisible())
            state.invisible = true;
        QAction *active = nullptr;
        if (auto *menu = qobject_cast<QMenu *>(widget))
            active = menu->activeAction();
        else if (auto *bar = qobject_cast<QMenuBar *>(widget))
            active = bar->activeAction();
        state.focusable = !m_action->isSeparator();
        state.focused = active == m_action;
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    // The action interface.
    QStringList actionNames() const override
    {
        if (m_action->isSeparator() || !m_action->isEnabled())
            return {};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QWidget *owner() const { return m_action ? menuShowing(*m_action) : nullptr; }

    QPointer<QAction> m_action;
};

QAccessibleInterface *accessibleRole(const QString &, QObject *object)
{
    // Qt reads a top-level QWidget as a filler, and has no interface of its
    // own for a notification.
    if (auto *verses = qobject_cast<FrmInputPsk *>(object))
        return new QAccessibleWidget(verses, QAccessible::Window);
    if (qobject_cast<ReadingWindow *>(object) || qobject_cast<SearchWindow *>(object))
        return new QAccessibleWidget(qobject_cast<QWidget *>(object), QAccessible::Window);
    if (auto *viewport = qobject_cast<QWidget *>(object)) {
        if (auto *view = qobject_cast<QTextBrowser *>(viewport->parentWidget()); view && view->viewport() == viewport)
            return new ViewportAccessible(viewport);
    }
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto *field = qobject_cast<VerseField *>(object))
        return new FieldAccessible(field);
    if (auto *box = qobject_cast<VerseTextView *>(object))
        return new VerseTextAccessible(box);
    if (auto *caption = qobject_cast<ReadingOrderLabel *>(object); caption && caption->isCaption())
        return new CaptionAccessible(caption);
    if (auto *buttons = qobject_cast<QDialogButtonBox *>(object))
        return new ButtonBoxAccessible(buttons);
    if (auto *option = qobject_cast<QRadioButton *>(object))
        return new OptionAccessible(option);
    if (auto *action = qobject_cast<QAction *>(object); action && menuShowing(*action))
        return new MenuItemAccessible(action);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    QAccessible::installFactory(accessibleRole);
}

} // namespace Kavmelo
