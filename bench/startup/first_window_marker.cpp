// SPDX-License-Identifier: GPL-3.0-or-later
// Linked only into the start-up benchmark builds: once the first window is
// exposed and the event loop has nothing left to do, prints a marker line
// and ends the process at once, so that a script can time how long the user
// waits. Closing the windows and tearing down would count what the user
// never waits for, and the close of the book choice window asks whether to
// leave the program.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstWindowMarker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && qobject_cast<QWindow *>(watched)
            && static_cast<QWindow *>(watched)->isExposed()) {
            qApp->removeEventFilter(this);
            // The window paints while it handles this event; the loop is idle
            // when it is about to wait for the next one.
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [] {
                std::puts("kavmelo-startup: first window shown, event loop idle");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};

void installFirstWindowMarker()
{
    qApp->installEventFilter(new FirstWindowMarker(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstWindowMarker)
