// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Kavmelo {

// Qt lays a label's line out in the direction of its first strong character,
// whatever the widget's layout direction. The program's texts are stored for
// the reading order of the control that shows them (a left-to-right prompt
// starts with its colon), so each displayed line starts with the mark of that
// order. CR LF, as the texts store line breaks, becomes one line feed.
QString withReadingOrder(const QString &text, Qt::LayoutDirection readingOrder);

// The text as the program stores it, for copying: without the marks, with
// line feeds between the lines.
QString withoutReadingOrder(QString displayed);

} // namespace Kavmelo
