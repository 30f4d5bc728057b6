// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/option_frames.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace Kavmelo {

namespace {

// An event filter shared by the options of one frame: a plain Down or Up pressed on one clicks and
// focuses its neighbour in list order, and is consumed so that the button does not act on it too.
// Other keys pass through.
class UpAndDown : public QObject
{
public:
    UpAndDown(const QList<QAbstractButton *> &options, QObject *parent) : QObject(parent), m_options(options) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*event);
        const int step = key.key() == Qt::Key_Down ? 1 : key.key() == Qt::Key_Up ? -1 : 0;
        const auto at = m_options.indexOf(static_cast<QAbstractButton *>(watched));
        if (step == 0 || key.modifiers() != Qt::NoModifier || at < 0)
            return false;
        const auto count = m_options.size();
        // Adding count avoids a negative remainder: of three options, Up from the first gives (0 -
        // 1 + 3) % 3 = 2, the last.
        QAbstractButton *reached = m_options[(at + step + count) % count];
        reached->click();
        reached->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    QList<QAbstractButton *> m_options;
};

} // namespace

void tabToChosen(const QList<QAbstractButton *> &options)
{
    // ClickFocus takes an unchosen option out of the Tab order but leaves it clickable.
    for (QAbstractButton *option : options)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void chooseByUpAndDown(const QList<QAbstractButton *> &options)
{
    if (options.isEmpty())
        return;
    auto *keys = new UpAndDown(options, options.front());
    for (QAbstractButton *option : options)
        option->installEventFilter(keys);
}

} // namespace Kavmelo
