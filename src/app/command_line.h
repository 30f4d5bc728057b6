// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

namespace Kavmelo {

// The exit statuses that the manual page lists: the program ended by the
// user or an answer given, no display, an argument refused, and an answer
// that could not be written (a full disk, a closed output), so that the
// script that asked learns that it is lost, apart from the other failures.
namespace ExitStatus {
inline constexpr int Ended = 0, NoDisplay = 1, UsageFault = 2, UnwrittenAnswer = 3;
}

// What the windowed program answers on its command line without opening a
// window, so without a display: the help and the version.
struct CommandLineAnswer
{
    QString text;
    int exitStatus = ExitStatus::Ended;
};

// The answer to --help or --version among the arguments (without the
// program's name), or nothing when the windows are to start.
std::optional<CommandLineAnswer> answerWithoutWindows(const QStringList &arguments);

// The arguments that Qt left over once it took its own: besides "--", which
// ends the options, the program takes none there, so any other is refused
// with a line for standard error.
std::optional<CommandLineAnswer> refuseLeftOverArguments(const QStringList &leftOver);

// Whether the user chose the display platform with -platform; then the
// program leaves the choice alone.
bool choosesPlatform(const QStringList &arguments);

} // namespace Kavmelo
