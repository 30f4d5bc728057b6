// SPDX-License-Identifier: GPL-3.0-or-later
// kavmelo-cli run as a user runs it: arguments and standard input in,
// standard output, standard error and exit status out.
#include "annotations/init_tables.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KAVMELO_CLI), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

const QString GeneralNote = u" גם הרעיון ... להוסיף את מספרי הסדרים החסרים בכל המהדורות ראוי לברכה, והרי הם והם "
                            u"הפרקים שלנו הידועים לנו מפי הקבלה.  הרב Dorvanel זצ'ל     "_s;
const QString Unreadable = u"  הערכים שהזנת שגויים, הזן מספרים או אותיות עבריות ללא רווחים או סימנים נוספים "_s;
const QString SamuelOpening = u"סדר כה בשמואל פותח\\r\\nחזק ונתחזק\\r\\nבעד עמנו\\r\\nובעד\\r\\n.'ערי א"_s;
const QString GenesisOpening = u"סדר כד בבראשית פותח\\r\\nויהי\\r\\nכי-זקן יצחק"_s;

// Seder 25 of Samuel opens at 2 Samuel 10:12.
const QString SamuelSeder25 = u"{\"book\": 9, \"book_name\": \" שמואל ב'  \", \"unit\": 10, \"verse\": 12, "
                              u"\"unit_text\": \"10\", \"verse_text\": \"12\", \"message\": \""_s
    + GeneralNote + u"\", \"opening\": \""_s + SamuelOpening + u"\"}\n"_s;
const QString GenesisSeder24Letters = u"{\"book\": 1, \"book_name\": \" בראשית  \", \"unit\": 24, \"verse\": 1, "
                                      u"\"unit_text\": \"כד\", \"verse_text\": \"א\", \"message\": \""_s
    + GeneralNote + u"\", \"opening\": \""_s + GenesisOpening + u"\"}\n"_s;

QString ruthVerse5(const QString &chapterText)
{
    return u"{\"book\": 31, \"book_name\": \" רות  \", \"unit\": 1, \"verse\": 5, \"unit_text\": \""_s + chapterText
        + u"\", \"verse_text\": \"5\", \"message\": \" במגילת רות אין חלוקה לסדרים. הפסוקים נספרו בתוך כל "
          u"המגילה. \", \"opening\": \"\"}\n"_s;
}

QString errorJson(const QString &text)
{
    return u"{\"error\": \""_s + text + u"\"}\n"_s;
}

QString key(qint64 book, qint64 unit, qint64 verse)
{
    return u"%1:%2:%3"_s.arg(book).arg(unit).arg(verse);
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void batch_data();
    void batch();
    void sedarimRow_data();
    void sedarimRow();
    void sedarimWholeTable();
    void usageError_data();
    void usageError();
    void help_data();
    void help();
    void wholeBibleBothWays();
};

void CliTest::convert_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("from sedarim into 2 Samuel")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"8"_s, u"25"_s, u"1"_s, u"--json"_s} << 0 << SamuelSeder25;
    QTest::newRow("from chapters, letters kept")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"כז"_s, u"א"_s, u"--json"_s} << 0
        << GenesisSeder24Letters;
    QTest::newRow("book by its name")
        << QStringList{u"convert"_s, u"--json"_s, u"--to-sedarim"_s, u"שמואל ב'"_s, u"10"_s, u"12"_s} << 0
        << u"{\"book\": 8, \"book_name\": \" שמואל  \", \"unit\": 25, \"verse\": 1, \"unit_text\": \"25\", "
           u"\"verse_text\": \"1\", \"message\": \""_s
            + GeneralNote + u"\", \"opening\": \""_s + SamuelOpening + u"\"}\n"_s;
    // In the editions that have 32:33 it is the verse the tables count as 32:32.
    QTest::newRow("Genesis 32:33 of other editions")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"32"_s, u"33"_s, u"--json"_s} << 0
        << u"{\"book\": 1, \"book_name\": \" בראשית  \", \"unit\": 30, \"verse\": 30, \"unit_text\": \"30\", "
           u"\"verse_text\": \"30\", \"message\": \""_s
            + GeneralNote + u"\", \"opening\": \"\"}\n"_s;
    QTest::newRow("Psalms located among 147")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"27"_s, u"150"_s, u"6"_s, u"--json"_s} << 0
        << u"{\"book\": 15, \"book_name\": \" תהילים  \", \"unit\": 19, \"verse\": 126, \"unit_text\": \"19\", "
           u"\"verse_text\": \"126\", \"message\": \" הפסוק המבוקש נמצא בספר חמישי  במזמור קמז  שלנו   בפסוק  ו\", "
           u"\"opening\": \"\"}\n"_s;
    QTest::newRow("Ruth as after choosing it")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"14"_s, u"א"_s, u"5"_s, u"--json"_s} << 0
        << ruthVerse5(u"א"_s);
    QTest::newRow("Ruth as after another search")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"14"_s, u"1"_s, u"5"_s, u"--json"_s} << 0
        << ruthVerse5(u"1"_s);
    QTest::newRow("plain text, one field a line")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"27"_s, u"1"_s} << 0
        << u"book\t1\nbook_name\t בראשית  \nunit\t24\nverse\t1\nunit_text\t24\nverse_text\t1\nmessage\t"_s + GeneralNote
            + u"\nopening\tסדר כד בבראשית פותח / ויהי / כי-זקן יצחק\n"_s;

    QTest::newRow("seder beyond Genesis")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"44"_s, u"1"_s, u"--json"_s} << 1
        << errorJson(u" בספר  בראשית    יש  43  סדרים  "_s);
    QTest::newRow("lament beyond Lamentations")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"20"_s, u"6"_s, u"1"_s, u"--json"_s} << 1
        << errorJson(u" בספר  קינות (איכה)    יש  5  סדרים  "_s);
    QTest::newRow("empty verse") << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"1"_s, u""_s, u"--json"_s}
                                 << 1 << errorJson(u"  נא להזין נתונים עבור הפסוק הנדרש "_s);
    QTest::newRow("zero verse before unreadable unit")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"אא"_s, u"0"_s, u"--json"_s} << 1
        << errorJson(u"  הערך 0 אינו חוקי "_s);
    QTest::newRow("negative unit") << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"-5"_s,
                                                  u"1"_s,       u"--json"_s}
                                   << 1 << errorJson(Unreadable);
    QTest::newRow("unit that looks like an option, plain")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"--"_s, u"--json"_s, u"1"_s} << 1
        << u"error\t"_s + Unreadable + u"\n"_s;
}

void CliTest::convert()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const Run result = run(arguments);
    QCOMPARE(result.out, output);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.err, QString());
}

void CliTest::batch_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");

    const QByteArray mixed = "to-chapters\t8\t25\t1\n"
                             "to-chapters 8 25 1\n"
                             "to-sedarim\t1\tכז\tא\r\n"
                             "to-psalms\t1\t1\t1\n"
                             "to-sedarim\t40\t1\t1\n"
                             "to-sedarim\t1\t\t1\n"
                             "\n"
                             "to-sedarim\t1\t1\tא \n"
                             "to-chapters\t1\t1\t1\t1\n"
                             "to-chapters\t14\t1\t5";
    QTest::newRow("malformed lines among good ones")
        << QStringList{u"--json"_s} << mixed
        << SamuelSeder25 + errorJson(u"line 2: expected 4 fields separated by tabs, found 1"_s) + GenesisSeder24Letters
            + errorJson(u"line 4: the direction is neither to-chapters nor to-sedarim"_s)
            + errorJson(u"line 5: no chapter-book of that number or name (1 to 39)"_s)
            + errorJson(u"  נא להזין נתונים עבור הסדר / הפרק הנדרש "_s)
            + errorJson(u"line 7: expected 4 fields separated by tabs, found 1"_s) + errorJson(Unreadable)
            + errorJson(u"line 9: expected 4 fields separated by tabs, found 5"_s) + ruthVerse5(u"1"_s);
    QTest::newRow("plain rows") << QStringList{} << QByteArray("to-sedarim\t 1 \t 27\t1 \nto-chapters\t1\t44\t1\n")
                                << u"1\t בראשית  \t24\t1\t24\t1\t"_s + GeneralNote
            + u"\tסדר כד בבראשית פותח / ויהי / כי-זקן יצחק\n"_s + u"error\t בספר  בראשית    יש  43  סדרים  \n"_s;
    QTest::newRow("nothing to read") << QStringList{} << QByteArray() << QString();
}

void CliTest::batch()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);

    const Run result = run(QStringList{u"batch"_s} + options, input);
    QCOMPARE(result.out, output);
    QCOMPARE(result.exitCode, 0);
}

void CliTest::sedarimRow_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("seder");
    QTest::addColumn<QString>("row");

    QTest::newRow("Samuel 20, from 1 into 2 Samuel")
        << u"8"_s << 20
        << u"{\"seder_book\": 8, \"seder\": 20, \"size\": 53, \"first_book\": 8, \"first_chapter\": 30, "
           u"\"first_verse\": 25, \"last_book\": 9, \"last_chapter\": 2, \"last_verse\": 6}"_s;
    QTest::newRow("The Twelve 4, from Hosea into Joel")
        << u"שנים עשר"_s << 4
        << u"{\"seder_book\": 13, \"seder\": 4, \"size\": 51, \"first_book\": 15, \"first_chapter\": 14, "
           u"\"first_verse\": 6, \"last_book\": 16, \"last_chapter\": 2, \"last_verse\": 26}"_s;
    QTest::newRow("Ruth, the whole scroll")
        << u" רות "_s << 1
        << u"{\"seder_book\": 14, \"seder\": 1, \"size\": 85, \"first_book\": 31, \"first_chapter\": 1, "
           u"\"first_verse\": 1, \"last_book\": 31, \"last_chapter\": 4, \"last_verse\": 22}"_s;
}

void CliTest::sedarimRow()
{
    QFETCH(QString, book);
    QFETCH(int, seder);
    QFETCH(QString, row);

    const Run result = run({u"sedarim"_s, book, u"--json"_s});
    QCOMPARE(result.exitCode, 0);
    const QStringList rows = result.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(seder <= rows.size());
    QCOMPARE(rows[seder - 1], row);
}

// The plain table: a heading, then the 451 sedarim of the Bible, which hold
// its 23,204 verses, from Genesis 1:1 to 2 Chronicles 36:23.
void CliTest::sedarimWholeTable()
{
    const Run result = run({u"sedarim"_s});
    QCOMPARE(result.exitCode, 0);
    QStringList lines = result.out.split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(),
             u"seder_book\tseder\tsize\tfirst_book\tfirst_chapter\tfirst_verse\tlast_book\t"
             u"last_chapter\tlast_verse"_s);
    QCOMPARE(lines.size(), 451);
    int verses = 0;
    for (const QString &line : std::as_const(lines))
        verses += line.section(u'\t', 2, 2).toInt();
    QCOMPARE(verses, 23204);
    QCOMPARE(lines.first(), u"1\t1\t34\t1\t1\t1\t1\t2\t3"_s);
    QCOMPARE(lines.last(), u"24\t25\t45\t39\t35\t6\t39\t36\t23"_s);
}

void CliTest::usageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("what");

    QTest::newRow("no command") << QStringList{} << u"no command given"_s;
    QTest::newRow("unknown command") << QStringList{u"list"_s} << u"unknown command list"_s;
    QTest::newRow("unknown option") << QStringList{u"sedarim"_s, u"--jsn"_s} << u"unknown option --jsn"_s;
    QTest::newRow("convert without direction") << QStringList{u"convert"_s, u"1"_s, u"1"_s, u"1"_s}
                                               << u"convert needs one of --to-chapters and --to-sedarim"_s;
    QTest::newRow("convert both ways")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"--to-sedarim"_s, u"1"_s, u"1"_s, u"1"_s}
        << u"convert needs one of --to-chapters and --to-sedarim"_s;
    QTest::newRow("convert without verse")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"1"_s} << u"convert needs BOOK, UNIT and VERSE"_s;
    QTest::newRow("seder-book 25") << QStringList{u"convert"_s, u"--to-chapters"_s, u"25"_s, u"1"_s, u"1"_s}
                                   << u"no seder-book of that number or name (1 to 24)"_s;
    QTest::newRow("chapter-book name from sedarim")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"שמואל א'"_s, u"1"_s, u"1"_s}
        << u"no seder-book of that number or name (1 to 24)"_s;
    QTest::newRow("chapter-book 0") << QStringList{u"convert"_s, u"--to-sedarim"_s, u"0"_s, u"1"_s, u"1"_s}
                                    << u"no chapter-book of that number or name (1 to 39)"_s;
    QTest::newRow("direction for sedarim")
        << QStringList{u"sedarim"_s, u"--to-chapters"_s} << u"--to-chapters and --to-sedarim belong to convert"_s;
    QTest::newRow("sedarim of two books")
        << QStringList{u"sedarim"_s, u"1"_s, u"2"_s} << u"sedarim takes at most one BOOK"_s;
    QTest::newRow("sedarim of a chapter-book")
        << QStringList{u"sedarim"_s, u"איכה"_s} << u"no seder-book of that number or name (1 to 24)"_s;
    QTest::newRow("batch with a file") << QStringList{u"batch"_s, u"list.txt"_s}
                                       << u"batch reads its positions from standard input"_s;
}

void CliTest::usageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, what);

    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(u"kavmelo-cli: "_s + what + u"\nUsage: kavmelo-cli convert "_s),
             qPrintable(result.err));
}

void CliTest::help_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("alone") << QStringList{u"--help"_s};
    QTest::newRow("short") << QStringList{u"-h"_s};
    QTest::newRow("after a command") << QStringList{u"convert"_s, u"--help"_s};
}

void CliTest::help()
{
    QFETCH(QStringList, arguments);

    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    for (const QString &topic : {u"convert --to-chapters BOOK UNIT VERSE"_s, u"convert --to-sedarim BOOK UNIT VERSE"_s,
                                 u"\nbatch\n"_s, u"\nsedarim [BOOK]\n"_s, u"--json"_s, u"Exit status"_s})
        QVERIFY2(result.out.contains(topic), qPrintable(topic));
}

// Every verse of the Bible from chapters and from sedarim, as one batch: the
// two directions must be each other's inverse, verse by verse.
void CliTest::wholeBibleBothWays()
{
    InitTables();
    QByteArray input;
    QStringList typed;
    for (int book = 1; book <= PrkBookCount; ++book) {
        for (int chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (int verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                input += "to-sedarim\t" + QByteArray::number(book) + '\t' + QByteArray::number(chapter) + '\t'
                    + QByteArray::number(verse) + '\n';
                typed += key(book, chapter, verse);
            }
        }
    }
    for (int book = 1; book <= SdrBookCount; ++book) {
        for (int seder = 1; seder <= SdrCount(book); ++seder) {
            for (int verse = 1; verse <= PskInSdr(book, seder); ++verse) {
                input += "to-chapters\t" + QByteArray::number(book) + '\t' + QByteArray::number(seder) + '\t'
                    + QByteArray::number(verse) + '\n';
                typed += key(book, seder, verse);
            }
        }
    }
    QCOMPARE(typed.size(), 46408);

    QElapsedTimer timer;
    timer.start();
    const Run result = run({u"batch"_s, u"--json"_s}, input);
    qInfo("46408 lines answered in %lld ms", timer.elapsed());
    QCOMPARE(result.exitCode, 0);
    const QStringList answers = result.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(answers.size(), typed.size());

    const qsizetype fromChapters = typed.size() / 2;
    QHash<QString, QString> sederOfChapterVerse;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QJsonObject answer = QJsonDocument::fromJson(answers[i].toUtf8()).object();
        QVERIFY2(answer.contains(u"book"_s), qPrintable(answers[i]));
        const QString found = key(answer[u"book"_s].toInt(), answer[u"unit"_s].toInt(), answer[u"verse"_s].toInt());
        if (i < fromChapters)
            sederOfChapterVerse.insert(typed[i], found);
        else
            QVERIFY2(sederOfChapterVerse.value(found) == typed[i],
                     qPrintable(u"seder verse %1 gave %2"_s.arg(typed[i], found)));
    }
}

QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
