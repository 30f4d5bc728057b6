// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "ui/version_info.h"

using namespace Qt::StringLiterals;

namespace {

const QString Help = uR"(Usage: kavmelo [OPTION]...
Kavmelo converts a position in the Hebrew Bible between chapters and verses
and the Jewish division into sedarim, in its windows. kavmelo-cli gives the
same answers on the command line.

Options:
  -h, --help                 show this help and exit
  -v, --version              show the version and exit

Qt's usual options:
  -platform NAME[;NAME...]   the display platform to open: xcb (X11, also
                             XWayland in a Wayland session), wayland or
                             offscreen; by default xcb, then wayland
  -display DISPLAY           the X display to open, instead of $DISPLAY
  -platformtheme NAME        the platform theme, e.g. qt6ct
  -style STYLE               the widget style, e.g. Fusion
  -stylesheet FILE           a style sheet for the windows
QT_QPA_PLATFORM in the environment chooses the platform as -platform does;
QT_SCALE_FACTOR scales the windows.

Kavmelo needs a graphical display; without one it says so and ends with
status 1.
)"_s;

} // namespace

std::optional<CommandLineAnswer> AnswerWithoutWindows(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == u"--help"_s || argument == u"-h"_s)
            return CommandLineAnswer{Help};
        if (argument == u"--version"_s || argument == u"-v"_s)
            return CommandLineAnswer{u"kavmelo "_s + ProgramVersion + u'\n'};
    }
    return std::nullopt;
}

std::optional<CommandLineAnswer> RefuseLeftOverArguments(const QStringList &leftOver)
{
    if (leftOver.isEmpty())
        return std::nullopt;
    const QString what = leftOver.front().startsWith(u'-') ? u"unknown option"_s : u"unexpected argument"_s;
    return CommandLineAnswer{u"kavmelo: %1 %2 (kavmelo --help lists the options)\n"_s.arg(what, leftOver.front()), 2};
}

bool ChoosesPlatform(const QStringList &arguments)
{
    return arguments.contains(u"-platform"_s) || arguments.contains(u"--platform"_s);
}
