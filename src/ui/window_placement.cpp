// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include "ui/window_manager.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace Kavmelo {

namespace {

class CentreOnShow : public QObject
{
public:
    CentreOnShow(QWidget &window, QWidget *over) : QObject(&window), m_window(window), m_over(over)
    {
        watchFrameExtents(window, [this](const QMargins &frame) { frameDrawn(frame); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The frame is known before the window first appears, so the first
        // showing stands where every later one does. A hidden window's frame
        // is the one it was last shown with: window managers take theirs
        // away when they let go of a window.
        if (event->type() == QEvent::Show)
            centre(m_drawn.value_or(frameExtents(m_window)));
        // A message box fits itself to its text only as it is being shown.
        else if (event->type() == QEvent::Resize && m_window.isVisible())
            centre(m_centredWith);
        return false;
    }

private:
    void frameDrawn(const QMargins &frame)
    {
        if (!m_window.isVisible())
            return;
        m_drawn = frame;
        // A window manager that guessed the frame wrong before it drew it.
        if (frame != m_centredWith)
            centre(frame);
    }

    void centre(const QMargins &frame)
    {
        m_centredWith = frame;
        QRect outer(QPoint(), m_window.size().grownBy(frame));
        outer.moveCenter(m_over ? m_over->geometry().marginsAdded(frameExtents(*m_over)).center()
                                : m_window.screen()->availableGeometry().center());
        m_window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), m_window.size()));
    }

    QWidget &m_window;
    QWidget *m_over;
    std::optional<QMargins> m_drawn;
    QMargins m_centredWith;
};

} // namespace

void centreWhenShown(QWidget &window, QWidget *over)
{
    window.installEventFilter(new CentreOnShow(window, over));
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
}

void standOver(QWidget &box, QWidget &owner)
{
    box.winId();
    owner.winId();
    // Qt tells the window manager when it next maps the box; an open box is
    // moved over at once, as hiding and showing it again could take the
    // keyboard from its owner.
    box.windowHandle()->setTransientParent(owner.windowHandle());
    if (!box.isVisible())
        return;
    announceOwner(box, owner);
    // A window manager may take no owner that it does not manage yet, and
    // leave the box below it: once the owner has appeared and has the
    // keyboard, the box is announced again and put above it. Raised, the
    // box could take the keyboard from it.
    QWindow *ownerWindow = owner.windowHandle();
    auto *once = new QObject(&box);
    QObject::connect(ownerWindow, &QWindow::activeChanged, once, [&box, &owner, ownerWindow, once] {
        if (ownerWindow->isActive()) {
            announceOwner(box, owner);
            restackOver(box, owner);
            once->deleteLater();
        }
    });
}

QWidget *shownMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.cbegin(), windows.cend(),
                                    [](const QWidget *w) { return w->isVisible() && w->windowType() == Qt::Window; });
    return shown == windows.cend() ? nullptr : *shown;
}

} // namespace Kavmelo
