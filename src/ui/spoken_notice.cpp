// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/spoken_notice.h"

namespace Kavmelo {

SpokenNotice::SpokenNotice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("spokenNotice"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString &text)
{
    // A screen reader speaks a notification as it becomes visible, not when
    // its name changes.
    hide();
    setAccessibleName(text);
    if (!text.isEmpty())
        show();
}

} // namespace Kavmelo
