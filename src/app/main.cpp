// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"
#include "app/display_opening.h"
#include "conversion/program_state.h"
#include "ui/application.h"
#include "ui/frm_choose_sefer.h"
#include "ui/qt_message_boxes.h"
#include "ui/window_manager.h"
#include "ui/window_placement.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

int answer(const CommandLineAnswer &a)
{
    FILE *out = a.exitStatus == ExitStatus::Ended ? stdout : stderr;
    const QByteArray text = a.text.toUtf8();
    const auto size = std::size_t(text.size());
    if (std::fwrite(text.constData(), 1, size, out) != size || std::fflush(out) != 0) {
        std::fprintf(stderr, "kavmelo: cannot write the answer: %s\n", std::strerror(errno));
        return ExitStatus::UnwrittenAnswer;
    }
    return a.exitStatus;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto early = answerWithoutWindows(arguments))
        return answer(*early);

    // The id of the desktop's launch of the program, which Qt takes out of the
    // environment as the display opens.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    // A Wayland compositor places a client's windows itself, so the windows
    // could neither be centred nor stand where they were shown before. Unless
    // the user chose a platform, Kavmelo asks for X11, which a Wayland
    // session offers through XWayland, and takes Wayland only without it.
    std::vector<char *> args(argv, argv + argc);
    char platformOption[] = "-platform";
    char platforms[] = "xcb;wayland";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !choosesPlatform(arguments)) {
        args.push_back(platformOption);
        args.push_back(platforms);
    }
    args.push_back(nullptr);
    int count = int(args.size()) - 1;

    const auto app = openDisplay(count, args.data());
    QStringList leftOver;
    for (const char *argument : std::span(args.data() + 1, args.data() + count))
        leftOver << QString::fromLocal8Bit(argument);
    if (const auto refusal = refuseLeftOverArguments(leftOver))
        return answer(*refusal);
    prepareApplication(*app);

    // The one program state, for the life of the windows.
    ProgramState state;
    QtMessageBoxes messages;
    FrmChooseSefer start(state, messages);
    announceStartupId(start, startupId);
    showActive(start);
    return QApplication::exec();
}
