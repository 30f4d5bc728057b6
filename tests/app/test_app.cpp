// SPDX-License-Identifier: GPL-3.0-or-later
// The windowed program's command line, run as a script runs it: the help
// and the version without a display, also into a full disk, and one line
// when there is none.
#include "common/run_program.h"

#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class AppTest : public QObject
{
    Q_OBJECT

private slots:
    void answeredWithoutDisplay_data();
    void answeredWithoutDisplay();
    void noDisplayIsOneLine_data();
    void noDisplayIsOneLine();
    void unwrittenAnswerFails_data();
    void unwrittenAnswerFails();
    void leftOverArgumentsRefused_data();
    void leftOverArgumentsRefused();
    void windowOpens_data();
    void windowOpens();
};

namespace {

// The program with no display to open, unless `environment` names one;
// standard output goes to `output` where one is given. A program still
// running after `timeoutMs` is ended.
Run run(const QStringList &arguments, const QHash<QString, QString> &environment = {}, const QString &output = {},
        int timeoutMs = 30000)
{
    RunOptions options;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        options.environment.remove(QString::fromLatin1(name));
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        options.environment.insert(it.key(), it.value());
    options.outputFile = output;
    options.timeoutMs = timeoutMs;
    return runProgram(QStringLiteral(KAVMELO), arguments, options);
}

} // namespace

void AppTest::answeredWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("--version") << QStringList{u"--version"_s} << u"kavmelo " KAVMELO_VERSION ""_s;
    QTest::newRow("-v") << QStringList{u"-v"_s} << u"kavmelo " KAVMELO_VERSION ""_s;
    QTest::newRow("-V, as kavmelo-cli's") << QStringList{u"-V"_s} << u"kavmelo " KAVMELO_VERSION ""_s;
    QTest::newRow("-hv, combined") << QStringList{u"-hv"_s} << u"Usage: kavmelo [OPTION]..."_s;
    QTest::newRow("-vh, combined") << QStringList{u"-vh"_s} << u"kavmelo " KAVMELO_VERSION ""_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << u"Usage: kavmelo [OPTION]..."_s;
    QTest::newRow("-h after a Qt option")
        << QStringList{u"-style"_s, u"Fusion"_s, u"-h"_s} << u"Usage: kavmelo [OPTION]..."_s;
}

void AppTest::answeredWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Run r = run(arguments);
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out.section(u'\n', 0, 0), firstLine);
    QVERIFY(r.out.endsWith(u'\n'));
    if (firstLine.startsWith(u"Usage"_s)) {
        for (const QString &option : {u"--version"_s, u"-platform"_s, u"-display"_s, u"-style"_s})
            QVERIFY2(r.out.contains(option), qPrintable(option));
    }
}

void AppTest::noDisplayIsOneLine_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no platform chosen") << QString() << QStringList();
    QTest::newRow("X11 chosen") << u"xcb"_s << QStringList();
    // Qt takes its options as the display opens; only then is the rest refused.
    QTest::newRow("an unknown option") << QString() << QStringList{u"--verbose"_s};
}

void AppTest::noDisplayIsOneLine()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, arguments);
    QHash<QString, QString> environment;
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    const Run r = run(arguments, environment);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err.count(u'\n'), 1);
    QVERIFY2(r.err.startsWith(u"kavmelo: Kavmelo needs a graphical display"_s), qPrintable(r.err));
}

void AppTest::unwrittenAnswerFails_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--version") << u"--version"_s;
    QTest::newRow("--help") << u"--help"_s;
}

void AppTest::unwrittenAnswerFails()
{
    QFETCH(QString, option);
    const Run r = run({option}, {}, u"/dev/full"_s);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.startsWith(u"kavmelo: cannot write the answer: "_s) && r.err.count(u'\n') == 1, qPrintable(r.err));
}

// What Qt does not take is no option of the program's; offscreen the
// platform opens, so the refusal comes from the program.
void AppTest::leftOverArgumentsRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("long option") << QStringList{u"--verbose"_s} << u"unknown option --verbose"_s;
    QTest::newRow("short option after -h") << QStringList{u"-hx"_s} << u"unknown option -x"_s;
    QTest::newRow("help after --") << QStringList{u"--"_s, u"--help"_s} << u"unexpected argument --help"_s;
}

void AppTest::leftOverArgumentsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const Run r = run(QStringList{u"-platform"_s, u"offscreen"_s} + arguments);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.endsWith(u"kavmelo: "_s + refusal + u" (kavmelo --help lists the options)\n"_s), qPrintable(r.err));
}

// "--" only ends the options: the window opens and stays until it is closed,
// where a refusal would end the program at once.
void AppTest::windowOpens_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--") << QStringList{u"--"_s};
    QTest::newRow("-- after a Qt option") << QStringList{u"-style"_s, u"Fusion"_s, u"--"_s};
}

void AppTest::windowOpens()
{
    QFETCH(QStringList, arguments);
    const Run r = run(arguments, {{u"QT_QPA_PLATFORM"_s, u"offscreen"_s}}, {}, 1500);
    QVERIFY2(r.exitCode == -1, qPrintable(u"ended with status %1: %2"_s.arg(r.exitCode).arg(r.err)));
}

QTEST_GUILESS_MAIN(AppTest)
#include "test_app.moc"
