// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/reading_order_label.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace Kavmelo {

// The room a text of a window needs and the room its control gives it, in
// pixels, in the fonts the control has now.
struct TextFit
{
    QString control;
    QString text;
    int needed;
    int available;

    bool fits() const { return needed <= available; }
};

// Where a label that sizes itself to its text may end on the right: at the
// nearest visible control beside it, else at its window's edge.
inline int roomToTheRight(const QWidget &label)
{
    int edge = label.parentWidget()->width();
    const QRect own = label.geometry();
    for (const QWidget *sibling : label.parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (sibling != &label && sibling->isVisible() && other.left() > own.left() && other.top() < own.bottom()
            && other.bottom() > own.top())
            edge = std::min(edge, other.left());
    }
    return edge;
}

inline TextFit measureText(const QWidget &widget)
{
    const QFontMetrics metrics = widget.fontMetrics();
    const QStyle &style = *widget.style();
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        // As wide as Qt sizes a button for its caption, and as high as the
        // button's frame leaves; a caption may have two lines.
        const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget);
        const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
        const QSize needed = metrics.size(0, button->text());
        if (needed.height() > button->height() - 2 * frame)
            return {widget.objectName(), button->text(), needed.height(), button->height() - 2 * frame};
        return {widget.objectName(), button->text(), needed.width(), button->width() - 2 * margin};
    }
    if (const auto *option = qobject_cast<const QRadioButton *>(&widget)) {
        const int indicator = style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget)
            + style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget);
        return {widget.objectName(), option->text(), metrics.horizontalAdvance(option->text()),
                option->width() - indicator};
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(&widget)) {
        return {widget.objectName(), frame->title(), metrics.horizontalAdvance(frame->title()), frame->width()};
    }
    const auto &label = static_cast<const QLabel &>(widget);
    if (label.wordWrap()) {
        const QRect box = label.contentsRect();
        const QRect needed = metrics.boundingRect(box, Qt::TextWordWrap, label.text());
        // A word wider than the box counts as a line too many.
        const int height = needed.height() + (needed.width() > box.width() ? metrics.height() : 0);
        return {widget.objectName(), label.text(), height, box.height()};
    }
    if (qobject_cast<const ReadingOrderLabel *>(&label))
        return {widget.objectName(), label.text(), label.geometry().right() + 1, roomToTheRight(label)};
    // A label of fixed size, such as a heading, shows no more than its box.
    return {widget.objectName(), label.text(), metrics.size(0, label.text()).width(), label.contentsRect().width()};
}

// Every shown caption, option and label of `window`.
inline QList<TextFit> measureTexts(const QWidget &window)
{
    QList<TextFit> fits;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        const bool hasText = qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QGroupBox *>(widget)
            || qobject_cast<const QLabel *>(widget);
        if (hasText && widget->isVisible())
            fits.append(measureText(*widget));
    }
    return fits;
}

} // namespace Kavmelo
