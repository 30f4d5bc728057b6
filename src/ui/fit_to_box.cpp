// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fit_to_box.h"

#include <QPushButton>
#include <QStyle>

namespace Kavmelo {

// Measures the caption in the button's present font, style and width, so these must be set before
// the call.
void fitCaption(QPushButton &button)
{
    const QString caption = button.text();
    const int margin = button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    if (button.fontMetrics().horizontalAdvance(caption) + 2 * margin <= button.width())
        return;
    qsizetype middle = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // With 17 characters and blanks at 4 and 11, the distances from 8 are 4 and 3, so 11 wins;
        // a tie keeps the earlier blank.
        if (caption[i] == u' ' && (middle < 0 || qAbs(i - caption.size() / 2) < qAbs(middle - caption.size() / 2)))
            middle = i;
    }
    // A caption without a blank stays whole, however wide.
    if (middle < 0)
        return;
    button.setText(caption.left(middle) + u'\n' + caption.mid(middle + 1));
    button.setAccessibleName(caption);
}

} // namespace Kavmelo
