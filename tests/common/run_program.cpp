// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_program.h"

#include <QProcess>

namespace Kavmelo {

Run runProgram(const QString &program, const QStringList &arguments, const RunOptions &options)
{
    QProcess process;
    // The redirection and the environment take effect only if they are set before the start.
    if (!options.outputFile.isEmpty())
        process.setStandardOutputFile(options.outputFile);
    process.setProcessEnvironment(options.environment);
    process.start(program, arguments);
    process.write(options.input);
    // A program that reads its input to the end would otherwise wait for more until the time runs
    // out.
    process.closeWriteChannel();
    if (!process.waitForFinished(options.timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return {};
    }
    // Signal 9, for example, is reported as 137.
    if (process.exitStatus() != QProcess::NormalExit)
        return {128 + process.exitCode(), {}, QString::fromUtf8(process.readAllStandardError())};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace Kavmelo
