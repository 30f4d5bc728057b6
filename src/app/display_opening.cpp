// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_opening.h"

#include "app/command_line.h"

#include <QList>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Kavmelo {

namespace {

// A message held back while the platform opens, with copies of the texts
// that its context points to.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QtMessageHandler passOn = nullptr;
QList<HeldMessage> held;

bool isPlatformMessage(const QMessageLogContext &context)
{
    return context.category && std::strncmp(context.category, "qt.qpa.", 7) == 0;
}

[[noreturn]] void reportNoDisplay()
{
    // The first of Qt's lines names the cause, e.g. "could not connect to
    // display".
    QString cause;
    for (const HeldMessage &m : held) {
        if (!m.text.trimmed().isEmpty()) {
            cause = m.text.simplified();
            break;
        }
    }
    QByteArray line = "kavmelo: Kavmelo needs a graphical display (X11 or Wayland), and none could be opened";
    if (!cause.isEmpty())
        line += " (" + cause.toUtf8() + ')';
    line += '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
    // Nothing is set up yet that would need tearing down.
    std::_Exit(ExitStatus::NoDisplay);
}

void whileOpening(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        reportNoDisplay();
    if (isPlatformMessage(context)) {
        held.append({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    passOn(type, context, text);
}

} // namespace

std::unique_ptr<QApplication> openDisplay(int &argc, char **argv)
{
    passOn = qInstallMessageHandler(whileOpening);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    for (const HeldMessage &m : std::exchange(held, {})) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        passOn(m.type, context, m.text);
    }
    return app;
}

} // namespace Kavmelo
