// SPDX-License-Identifier: GPL-3.0-or-later
// Linked only into the start-up benchmark builds: once the first window is
// exposed and the event loop has nothing left to do, prints a marker line
// and ends the process at once, so that a script can time how long the user
// waits. Closing the windows and tearing down would count what the user
// never waits for, and the close of the book choice window asks whether to
// leave the program.
//
// Built with KAVMELO_THROUGH_VERSE_WINDOW, the program first presses the
// book choice window's continue button there and marks the moment the verse
// window is exposed and the loop idle: its first opening is the difference.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

#ifdef KAVMELO_THROUGH_VERSE_WINDOW
constexpr bool ThroughVerseWindow = true;
#else
constexpr bool ThroughVerseWindow = false;
#endif

class FirstWindowMarker : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && window != m_first) {
            qApp->removeEventFilter(this);
            // The window paints while it handles this event; the loop is idle
            // when it is about to wait for the next one.
            connect(
                QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this, window] { idle(window); }, Qt::SingleShotConnection);
        }
        return false;
    }

private:
    void idle(QWindow *window)
    {
        if (ThroughVerseWindow && !m_first) {
            m_first = window;
            qApp->installEventFilter(this);
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (QObject *button = top->findChild<QObject *>(QStringLiteral("cmdGoToChoosePasuk")))
                    QMetaObject::invokeMethod(button, "click");
            }
            return;
        }
        std::puts("kavmelo-startup: first window shown, event loop idle");
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWindow *m_first = nullptr;
};

void installFirstWindowMarker()
{
    qApp->installEventFilter(new FirstWindowMarker(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstWindowMarker)
