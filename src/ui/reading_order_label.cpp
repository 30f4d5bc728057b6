// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reading_order_label.h"

#include "forms/logical_order.h"
#include "qt/core_strings.h"
#include "ui/keyboard_menu.h"
#include "ui/reading_order.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QWindow>

namespace Kavmelo {

ReadingOrderLabel::ReadingOrderLabel(Qt::LayoutDirection readingOrder, Qt::Alignment alignment, Sizing sizing,
                                     QWidget *parent)
    : QLabel(parent), m_readingOrder(readingOrder), m_sizing(sizing)
{
    setLayoutDirection(readingOrder);
    // The alignment is meant on the screen, not mirrored for right to left.
    setAlignment(alignment | Qt::AlignAbsolute | Qt::AlignTop);
    setWordWrap(sizing == Sizing::FixedBox);
}

void ReadingOrderLabel::setBox(const QRect &box)
{
    m_box = box;
    setGeometry(box);
    fitToText();
}

void ReadingOrderLabel::setStoredText(const QString &text)
{
    m_stored = text;
    setText(withReadingOrder(text, m_readingOrder));
    // The label would name itself by the displayed text, marks included, and
    // a text laid out left to right in the order of the screen.
    setAccessibleName(readAs(text));
    if (isSelectable())
        setFocusPolicy(text.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
    fitToText();
}

void ReadingOrderLabel::makeSelectable()
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(m_stored.isEmpty() ? Qt::ClickFocus : Qt::StrongFocus);
}

bool ReadingOrderLabel::isReadWithResult() const
{
    const QWidget *result = m_result.data();
    return result != nullptr && result->isVisible() && !result->accessibleName().isEmpty();
}

void ReadingOrderLabel::setCopies(const std::vector<ReferenceCopy> &copies)
{
    m_copies = copies;
}

void ReadingOrderLabel::fitToText()
{
    if (m_box.isNull() || m_sizing == Sizing::FixedBox)
        return;
    const QSize size = sizeHint();
    int left = m_box.left();
    if (m_sizing == Sizing::GrowLeft)
        left = m_box.right() + 1 - size.width();
    else if (m_sizing == Sizing::GrowBothWays)
        left = m_box.center().x() - size.width() / 2;
    setGeometry(QRect(QPoint(left, m_box.top()), size));
}

QString ReadingOrderLabel::readAs(const QString &text) const
{
    return m_readingOrder == Qt::LeftToRight ? toQString(logicalOrder(toCore(text))) : text;
}

QString ReadingOrderLabel::copySelection() const
{
    // Reached by the keyboard, the label has nothing selected: its whole
    // text is what the user copies.
    QString copied = hasSelectedText() ? readAs(withoutReadingOrder(selectedText())) : readAs(m_stored);
    if (!copied.isEmpty())
        QGuiApplication::clipboard()->setText(copied);
    return copied;
}

// The label's own text control has put the displayed selection, marks
// included, into the primary selection; it is replaced by the stored text,
// as it is read.
void ReadingOrderLabel::offerSelection() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(readAs(withoutReadingOrder(selectedText())), QClipboard::Selection);
}

void ReadingOrderLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

// A label reached with Tab shows where the keyboard is, as a button does.
void ReadingOrderLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focusMark;
    focusMark.initFrom(this);
    focusMark.rect = contentsRect();
    focusMark.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focusMark);
}

void ReadingOrderLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) && isSelectable()) {
        if (const QString copied = copySelection(); !copied.isEmpty())
            emit textCopied(copied);
        event->accept();
        return;
    }
    // The keyboard's ways to the menu of the focused control.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if ((menuKey || shiftF10) && isSelectable()) {
        openMenu(std::nullopt);
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ReadingOrderLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (isSelectable())
        offerSelection();
}

void ReadingOrderLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!isSelectable()) {
        QLabel::contextMenuEvent(event);
        return;
    }
    // The Menu key comes as a context menu event before its key press, at the
    // mouse pointer wherever that is: it opens the menu of the keyboard.
    if (event->reason() == QContextMenuEvent::Keyboard)
        openMenu(std::nullopt);
    else
        openMenu(event->globalPos());
}

void ReadingOrderLabel::openMenu(std::optional<QPoint> globalPos)
{
    // The label's own menu would copy the marks; the texts are Qt's, so that
    // its translation names them.
    QMenu menu(this);
    // A Hebrew menu, laid out right to left whatever the label's reading
    // order.
    menu.setLayoutDirection(Qt::RightToLeft);
    // The entries that copy a whole text come first: they are what the menu
    // is opened for from the keyboard, which selects nothing.
    std::optional<QString> copied;
    for (const ReferenceCopy &reference : m_copies) {
        // The caption names the entry for a screen reader as it is, without
        // an accelerator, and the description says what it copies.
        QAction *entry =
            menu.addAction(toQString(reference.caption), this, [&copied, text = toQString(reference.text)] {
                QClipboard *clipboard = QGuiApplication::clipboard();
                clipboard->setText(text);
                if (clipboard->supportsSelection())
                    clipboard->setText(text, QClipboard::Selection);
                copied = text;
            });
        entry->setStatusTip(toQString(reference.text));
    }
    if (!m_copies.empty())
        menu.addSeparator();
    // Copy only where there is a selection to copy: a disabled entry is one
    // more stop that does nothing.
    if (hasSelectedText()) {
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                       [this, &copied] { copied = copySelection(); });
    }
    menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this, [this] {
        setSelection(0, int(text().size()));
        offerSelection();
    });
    // From the keyboard, right to left below the label, clear of its text.
    const QPoint below = mapToGlobal(rect().bottomRight()) + QPoint(1 - menu.sizeHint().width(), 1);
    if (!globalPos)
        chooseFirstEntryWhenShown(menu);
    menu.exec(globalPos.value_or(below));
    // The label kept the focus while the menu was open, and Qt does not say
    // that it has it again; a screen reader that heard the window come back
    // would not speak the label.
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    // Said once the menu is gone and the focus is back on the label.
    if (copied)
        emit textCopied(*copied);
}

} // namespace Kavmelo
