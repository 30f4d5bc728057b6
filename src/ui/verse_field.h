// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace Kavmelo {

// A field of the verse window. Reached by Tab or Shift+Tab it selects what it
// holds, so that typing replaces it, as any field does; but only once the
// focus has been reported: a screen reader that hears of the selection first
// takes the field for one it is already in and never speaks its name. A key
// typed before the selection is made still replaces what the field holds.
class VerseField : public QLineEdit
{
    Q_OBJECT

public:
    explicit VerseField(QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void selectPending();

    bool m_selectPending = false;
};

} // namespace Kavmelo
