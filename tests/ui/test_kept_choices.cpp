// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_recorder.h"
#include "ui/kept_choices.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// The part before the slash becomes the section of an INI file, so this key is the `form` line
// under `[verse-text]`, as the symbolic link row writes it by hand.
const QString Key = u"verse-text/form"_s;

} // namespace

class KeptChoicesTest : public QObject
{
    Q_OBJECT

private slots:
    void keptForTheNextRun();
    void unkeptHoldsForTheRun_data();
    void unkeptHoldsForTheRun();
};

// A choice kept in the file reads back in the next run, beside what the file
// held, and the file is one that Qt's settings read as well.
void KeptChoicesTest::keptForTheNextRun()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Kavmelo/Kavmelo.conf"_s);
    {
        // The inner block matters: the settings object writes its values out at the latest when
        // destroyed, so the file is complete before KeptChoices first reads it.
        QSettings earlier(file, QSettings::IniFormat);
        earlier.setValue(u"other/choice"_s, u"kept"_s);
        earlier.setValue(Key, u"pointed"_s);
    }
    MessageRecorder messages;
    // Each call uses a fresh object, as a new run would, so the second keep has to carry over what
    // the first one wrote as well as the older values.
    QVERIFY(KeptChoices(messages, file).keep(Key, u"consonants"_s));
    QVERIFY(KeptChoices(messages, file).keep(u"place/of-reading"_s, u"israel"_s));
    const KeptChoices next(messages, file);
    QCOMPARE(next.value(Key), u"consonants"_s);
    QCOMPARE(next.value(u"place/of-reading"_s), u"israel"_s);
    QCOMPARE(next.value(u"other/choice"_s), u"kept"_s);
    // A key the file lacks reads as no value, not as an empty string.
    QCOMPARE(next.value(u"verse-text/other"_s), std::nullopt);
    const QSettings settings(file, QSettings::IniFormat);
    QCOMPARE(settings.value(Key).toString(), u"consonants"_s);
    QCOMPARE(settings.value(u"place/of-reading"_s).toString(), u"israel"_s);
    QCOMPARE(settings.value(u"other/choice"_s).toString(), u"kept"_s);
    QVERIFY(messages.shown.isEmpty());
    // No file of the writing is left beside it.
    QCOMPARE(QDir(dir.filePath(u"Kavmelo"_s)).entryList(QDir::Files), QStringList{u"Kavmelo.conf"_s});
}

// Where the file cannot take a choice, the choice holds for the run, the
// first failure says so in a plain message box and the later ones do not;
// nothing waits, and nothing beside the settings file is written.
void KeptChoicesTest::unkeptHoldsForTheRun_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("FIFO") << u"fifo"_s;
    QTest::newRow("symbolic link") << u"link"_s;
    QTest::newRow("directory") << u"directory"_s;
    QTest::newRow("read-only directory") << u"read-only"_s;
    QTest::newRow("HOME unset") << u"unset"_s;
    QTest::newRow("HOME naming nothing") << u"nowhere"_s;
}

void KeptChoicesTest::unkeptHoldsForTheRun()
{
    QFETCH(QString, place);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(u"Kavmelo"_s));
    QString file = dir.filePath(u"Kavmelo/Kavmelo.conf"_s);
    const QString target = dir.filePath(u"elsewhere"_s);
    const QByteArray home = qgetenv("HOME");
    const bool asRoot = ::geteuid() == 0;
    if (place == u"fifo"_s) {
        // Opening a FIFO normally blocks until the other end is opened, so code that simply opened
        // the file here would hang the test.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (place == u"link"_s) {
        QFile other(target);
        QVERIFY(other.open(QIODevice::WriteOnly));
        // The target holds a value for Key, yet the test expects none below: the link must not be
        // followed even for reading.
        other.write("[verse-text]\nform=pointed\n");
        other.close();
        QVERIFY(QFile::link(target, file));
    } else if (place == u"directory"_s) {
        QVERIFY(QDir().mkpath(file));
    } else if (place == u"read-only"_s) {
        // Root writes into any directory; the files are then reached as
        // another user.
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        // Without write permission no file can be created in the directory; the execute bits, here
        // and on its parent, still let another user pass through. Both permissions are set before
        // the user changes, as only the owner or root may change them.
        QVERIFY(QFile::setPermissions(dir.filePath(u"Kavmelo"_s),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
        if (asRoot)
            ::setfsuid(65534);
    } else {
        if (place == u"unset"_s)
            qunsetenv("HOME");
        else
            qputenv("HOME", dir.filePath(u"nothing"_s).toLocal8Bit());
        // With HOME unset or naming a directory that does not exist, the settings file has no
        // path, and the empty string stands for that.
        file = KeptChoices::programFile();
        QCOMPARE(file, QString());
    }

    MessageRecorder messages;
    KeptChoices choices(messages, file);
    QCOMPARE(choices.value(Key), std::nullopt);
    // Each keep reports failure but still replaces the value in memory: Key goes from consonants
    // to pointed, and pointed is what it reads below. Three failures leave one message.
    QVERIFY(!choices.keep(Key, u"consonants"_s));
    QVERIFY(!choices.keep(Key, u"pointed"_s));
    QVERIFY(!choices.keep(u"place/of-reading"_s, u"israel"_s));
    // Root's file access has to be back before the directory is listed and its permissions are
    // changed below.
    if (asRoot)
        ::setfsuid(0);
    qputenv("HOME", home);
    QCOMPARE(choices.value(Key), u"pointed"_s);
    QCOMPARE(choices.value(u"place/of-reading"_s), u"israel"_s);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, MessageRecorder::Kind::Plain);
    QCOMPARE(messages.shown[0].text, q(UnkeptChoiceNotice));

    QFile other(target);
    if (place == u"link"_s) {
        // Replacing the file by renaming a new one over it would turn the link into a plain file,
        // and writing through it would change the target; both are ruled out.
        QVERIFY(QFileInfo(file).isSymLink());
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), "[verse-text]\nform=pointed\n");
    }
    // Write permission returns so that the temporary directory can be removed with its contents.
    QFile::setPermissions(dir.filePath(u"Kavmelo"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // QDir::System is needed for the FIFO to be listed. The first three rows keep just the entry
    // they placed; the others must leave the directory empty.
    QCOMPARE(QDir(dir.filePath(u"Kavmelo"_s)).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             place == u"fifo"_s || place == u"link"_s || place == u"directory"_s ? QStringList{u"Kavmelo.conf"_s}
                                                                                 : QStringList{});
    QVERIFY(!QFileInfo::exists(dir.filePath(u"nothing"_s)));
}

QTEST_GUILESS_MAIN(KeptChoicesTest)
#include "test_kept_choices.moc"
