// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace Kavmelo {

// What a program run to its end left: its status and what it wrote.
// exitCode is -1 when it did not end in time; a program killed by a signal
// has 128 plus the signal's number, as a shell reports it, and no output.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

struct RunOptions
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QByteArray input; // written to standard input, which is then closed
    QString outputFile; // standard output goes there when it is given
    int timeoutMs = 60000; // a program that does not end by then is killed
};

Run runProgram(const QString &program, const QStringList &arguments, const RunOptions &options = {});

} // namespace Kavmelo
