// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace Kavmelo {

// A notice that a screen reader speaks at once while the keyboard focus stays
// where it is: an empty widget, drawn nowhere, that screen readers know as a
// notification and read each time it appears.
class SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    // Appears anew with `text`, which is spoken once; an empty text only
    // takes the notice away.
    void say(const QString &text);
};

} // namespace Kavmelo
