// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame_style.h"

#include "ui/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

namespace Kavmelo {

namespace {

// The application's style, but for the frames: some styles fill a frame with
// a shade of their own, which would set it apart from the options inside.
class FrameStyle : public QProxyStyle
{
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0, nullptr);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_GroupBox || part != SC_GroupBoxLabel || !widget)
            return rect;
        // The caption stands in from the end where it starts.
        const int margin = twips(*widget, 90);
        const QRect frame = option->rect;
        if (option->direction == Qt::RightToLeft)
            rect.moveRight(std::min(rect.right(), frame.right() - margin));
        else
            rect.moveLeft(std::max(rect.left(), frame.left() + margin));
        return rect;
    }
};

QStyle *frameStyle()
{
    static QPointer<FrameStyle> style;
    if (!style) {
        style = new FrameStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void styleFrame(QGroupBox &frame)
{
    frame.setStyle(frameStyle());
}

} // namespace Kavmelo
