// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "ui/version_info.h"

#include <QCommandLineParser>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

const QString Help = uR"(Usage: kavmelo [OPTION]...
Kavmelo converts a position in the Hebrew Bible between chapters and verses
and the Jewish division into sedarim, in its windows. kavmelo-cli gives the
same answers on the command line.

Options:
  -h, --help                 show this help and exit
  -v, -V, --version          show the version and exit
  --                         end the options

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

// Qt's own options are words after a single dash (-platform, -stylesheet),
// which a parser of combined short options would take for letters: -h or -v
// among them. So before the display opens only the program's own words are
// looked for, --help and --version, or -h, -v and -V alone or combined (-hv);
// the first letter decides. "--" ends the options.
std::optional<CommandLineAnswer> answerWithoutWindows(const QStringList &arguments)
{
    static const QRegularExpression shortOptions(u"^-[hvV]+$"_s);
    for (const QString &argument : arguments) {
        if (argument == u"--")
            break;
        const bool isShort = shortOptions.match(argument).hasMatch();
        if (argument == u"--help"_s || (isShort && argument[1] == u'h'))
            return CommandLineAnswer{Help};
        if (argument == u"--version"_s || isShort)
            return CommandLineAnswer{u"kavmelo "_s + ProgramVersion + u'\n'};
    }
    return std::nullopt;
}

std::optional<CommandLineAnswer> refuseLeftOverArguments(const QStringList &leftOver)
{
    QCommandLineParser parser;
    parser.addOptions({QCommandLineOption(QStringList{u"h"_s, u"help"_s}),
                       QCommandLineOption(QStringList{u"v"_s, u"V"_s, u"version"_s})});
    QString refusal;
    if (!parser.parse(QStringList{u"kavmelo"_s} + leftOver)) {
        const QString name = parser.unknownOptionNames().value(0);
        refusal = name.isEmpty() ? parser.errorText()
                                 : u"unknown option %1%2"_s.arg(name.size() == 1 ? u"-"_s : u"--"_s, name);
    } else if (!parser.positionalArguments().isEmpty()) {
        refusal = u"unexpected argument %1"_s.arg(parser.positionalArguments().first());
    } else {
        return std::nullopt;
    }
    return CommandLineAnswer{u"kavmelo: %1 (kavmelo --help lists the options)\n"_s.arg(refusal),
                             ExitStatus::UsageFault};
}

bool choosesPlatform(const QStringList &arguments)
{
    return arguments.contains(u"-platform"_s) || arguments.contains(u"--platform"_s);
}

} // namespace Kavmelo
