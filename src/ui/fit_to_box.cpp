// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fit_to_box.h"

#include <QPushButton>
#include <QStyle>

void shrinkFontToFit(QWidget &widget, qreal drawnPointSize, const std::function<bool()> &fits)
{
    QFont font = widget.font();
    font.setPointSizeF(drawnPointSize);
    widget.setFont(font);
    const qreal smallest = drawnPointSize * 0.8;
    while (!fits() && font.pointSizeF() - 0.25 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widget.setFont(font);
    }
}

void fitCaption(QPushButton &button)
{
    shrinkFontToFit(button, button.font().pointSizeF(), [&button] {
        const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
        return button.fontMetrics().horizontalAdvance(button.text()) + 2 * margin <= button.width();
    });
}
