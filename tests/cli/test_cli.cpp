// SPDX-License-Identifier: GPL-3.0-or-later
// kavmelo-cli run as a user runs it: arguments and standard input in,
// standard output, standard error and exit status out.
#include "common/core_strings.h"
#include "common/run_program.h"
#include "conversion/bible_references.h"
#include "conversion/reference_text.h"
#include "data/book_catalogue.h"
#include "data/english_names.h"
#include "data/verse_counts.h"
#include "forms/result_references.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// Starts from the test process's own environment, so that PATH and the like stay as they are, and
// changes one variable in the copy.
QProcessEnvironment inLocale(const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the single LC_ variables, so the locale given holds whatever the
    // machine running the tests has set.
    environment.insert(u"LC_ALL"_s, locale);
    return environment;
}

// Starts the program directly, with no shell between, so arguments with blanks, quotes or a
// leading hyphen reach it as they stand. The default locale reads numbers as C does and still
// takes UTF-8; a test about locales passes its own. Scripts with redirections go through runShell
// instead.
Run run(const QStringList &arguments, const QByteArray &input = {}, const QString &locale = u"C.UTF-8"_s)
{
    RunOptions options;
    options.environment = inLocale(locale);
    options.input = input;
    return runProgram(QStringLiteral(KAVMELO_CLI), arguments, options);
}

// Runs `script` in bash with the program as $K and a file of `input` as $IN,
// for the redirections and limits that a script puts around the program.
Run runShell(const QString &script, const QByteArray &input = {})
{
    // The folder and the file in it are deleted when this function returns, so nothing that a
    // script leaves in $IN can be looked at afterwards: a script that changes the file has to
    // report on it itself, as inputIsOutput does with stat.
    QTemporaryDir folder;
    const QString inputPath = folder.filePath(u"input"_s);
    QFile file(inputPath);
    // Input that cannot be written in full ends here with a default Run; the script is not run
    // over part of its input.
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        return {};
    // Closing flushes what QFile still holds in its buffer; without it the script could find the
    // file short.
    file.close();
    RunOptions options;
    options.environment = inLocale(u"C.UTF-8"_s);
    // The paths go in as variables and not as text pasted into the script, so a script that writes
    // "$K" in quotes works with blanks in the path too.
    options.environment.insert(u"K"_s, QStringLiteral(KAVMELO_CLI));
    options.environment.insert(u"IN"_s, inputPath);
    // The library that failedWrite's scripts name in LD_PRELOAD. Setting the variable here
    // preloads nothing by itself.
    options.environment.insert(u"SILENT_WRITE"_s, QStringLiteral(KAVMELO_SILENT_WRITE));
    // Bash by name and not sh, as the scripts use its PIPESTATUS and its $'\xd7' quoting.
    return runProgram(u"/bin/bash"_s, {u"-c"_s, script}, options);
}

// The bytes of a literal, NUL bytes included.
template<std::size_t N> QByteArray withNuls(const char (&bytes)[N])
{
    // The array's length gives the size, less one for the terminator: "a\0b" is an array of 4 and
    // gives 3 bytes. Building a QByteArray from the pointer alone would stop at the first NUL and
    // lose the very bytes that the tests are about.
    return QByteArray(bytes, std::ssize(bytes) - 1);
}

// Enough lines that their answers fill several blocks of output.
QByteArray manyLines()
{
    // Each line is 18 bytes, so the input is 360,000 bytes, and its answers are longer still,
    // since each carries the general note. The tests of failed writes need that much: a program
    // that wrote only once at its end would not show how it fails midway.
    QByteArray lines;
    for (int i = 0; i < 20000; ++i)
        lines += "to-sedarim\t1\t27\t1\n";
    return lines;
}

// The doubled blank and the blanks at both ends belong to the expected bytes: plain output writes
// the stored message untouched, so tidying this literal breaks the comparisons.
const QString GeneralNote = u" גם הרעיון ... להוסיף את מספרי הסדרים החסרים בכל המהדורות ראוי לברכה, והרי הם והם "
                            u"הפרקים שלנו הידועים לנו מפי הקבלה.  הרב Dorvanel זצ'ל     "_s;
// The plain form, blanks at its ends included; it follows "error" and a tab. UnreadableInJson is
// the same message for JSON answers.
const QString Unreadable = u"  הערכים שהזנת שגויים, הזן מספרים או אותיות עבריות ללא רווחים או סימנים נוספים "_s;
// JSON writes the window's messages with single blanks and none at their ends.
const QString GeneralNoteInJson = u"גם הרעיון ... להוסיף את מספרי הסדרים החסרים בכל המהדורות ראוי לברכה, והרי הם והם "
                                  u"הפרקים שלנו הידועים לנו מפי הקבלה. הרב Dorvanel זצ'ל"_s;
const QString UnreadableInJson = u"הערכים שהזנת שגויים, הזן מספרים או אותיות עבריות ללא רווחים או סימנים נוספים"_s;
// The openings as the window copies them, in the order they are read.
const QString SamuelOpening = u"סדר כה בשמואל פותח\\nחזק ונתחזק\\nבעד עמנו\\nובעד\\nערי א'."_s;
// The doubled backslash leaves a backslash and an n in the text, the JSON escape of a line end.
// Plain output writes the same breaks as " / ", so the plain rows spell the opening out anew.
const QString GenesisOpening = u"סדר כד בבראשית פותח\\nויהי\\nכי-זקן יצחק"_s;

// Seder 25 of Samuel opens at 2 Samuel 10:12.
const QString SamuelSeder25 = u"{\"book\": 9, \"book_name\": \"שמואל ב'\", \"unit\": 10, \"verse\": 12, "
                              u"\"unit_text\": \"10\", \"verse_text\": \"12\", \"message\": \""_s
    + GeneralNoteInJson + u"\", \"opening\": \""_s + SamuelOpening
    + u"\", \"osis\": \"2Sam.10.12\", \"kjv\": \"2Sam.10.12\"}\n"_s;
// The number fields are digits in any case, while unit_text and verse_text follow the way the
// position was typed: chapter כז, verse א gives unit 24 with the text כד.
const QString GenesisSeder24Letters = u"{\"book\": 1, \"book_name\": \"בראשית\", \"unit\": 24, \"verse\": 1, "
                                      u"\"unit_text\": \"כד\", \"verse_text\": \"א\", \"message\": \""_s
    + GeneralNoteInJson + u"\", \"opening\": \""_s + GenesisOpening
    + u"\", \"osis\": \"Gen.27.1\", \"kjv\": \"Gen.27.1\", "_s
    + u"\"parasha\": {\"name\": \"Toldot\", \"name_he\": \"תולדות\", \"aliyah\": 5}}\n"_s;

// The answer for Ruth 1:5, which differs between its users only in unit_text: typed as א it comes
// back as א, typed as 1 as 1, and unit is the number 1 both times.
QString ruthVerse5(const QString &chapterText)
{
    return u"{\"book\": 31, \"book_name\": \"רות\", \"unit\": 1, \"verse\": 5, \"unit_text\": \""_s + chapterText
        + u"\", \"verse_text\": \"5\", \"message\": \"במגילת רות אין חלוקה לסדרים. הפסוקים נספרו בתוך כל "
          u"המגילה.\", \"opening\": \"\", \"osis\": \"Ruth.1.5\", \"kjv\": \"Ruth.1.5\"}\n"_s;
}

// The answer for a position that was read and refused; it names no line even within a batch. The
// text goes in as it is, so a caller passes it already escaped for JSON.
QString errorJson(const QString &text)
{
    return u"{\"error\": \""_s + text + u"\"}\n"_s;
}

// A batch line that could not be read.
QString lineErrorJson(int line, const QString &text)
{
    // The first arg fills both places of %1, the second puts in the text. In this order a percent
    // sign within the text is not taken for a place to fill.
    return u"{\"error\": \"line %1: %2\", \"line\": %1}\n"_s.arg(line).arg(text);
}

// The longest line a batch answers, in bytes.
constexpr qsizetype MaxLine = qsizetype{64} * 1024;

// Used in two ways: after "line N: " in a batch's answer on standard output, and as a usage
// error's message on standard error, from convert.
const QString NoPrkBook = u"no chapter-book of that number or name (1 to 39); kavmelo-cli books lists them"_s;
const QString NoSdrBook = u"no seder-book of that number or name (1 to 24); kavmelo-cli books lists them"_s;

// The OSIS identifiers of the 39 chapter-books, in their order.
const QStringList OsisBooks =
    u"Gen Exod Lev Num Deut Josh Judg 1Sam 2Sam 1Kgs 2Kgs Isa Jer Ezek Hos Joel Amos Obad Jonah Mic Nah Hab "
    u"Zeph Hag Zech Mal Ps Prov Job Song Ruth Lam Eccl Esth Dan Ezra Neh 1Chr 2Chr"_s.split(u' ');

// The colons keep positions apart that would otherwise run together, such as 1, 11, 1 and 11, 1,
// 1, and let wholeBibleBothWays split a key into its three numbers again.
QString key(qint64 book, qint64 unit, qint64 verse)
{
    return u"%1:%2:%3"_s.arg(book).arg(unit).arg(verse);
}

// The references that every answer carries for a verse of the tables.
void verifyReferences(const QJsonObject &answer, int book, int chapter, int verse)
{
    const auto reference = [&](Numbering numbering) {
        // Book, chapter and verse are narrowed to the 16 bits that referenceIn takes; the callers
        // pass positions of the tables, which are far below that limit.
        return osisText(referenceIn(numbering, qint16(book), qint16(chapter), qint16(verse)));
    };
    // A failed check returns from this helper alone, not from the test that called it, so a caller
    // in a loop has to ask QTest::currentTestFailed() afterwards or it goes on to the next verse.
    QVERIFY2(answer[u"osis"_s].toString() == q(reference(Numbering::Leningrad)), qPrintable(key(book, chapter, verse)));
    QVERIFY2(answer[u"kjv"_s].toString() == q(reference(Numbering::English)), qPrintable(key(book, chapter, verse)));
}

} // namespace

// Runs the built program as a separate process and compares its output, error text and exit status
// with what is expected. Qt Test finds the tests by their private slots: a slot whose name ends in
// _data fills a table first, and the slot of the same name without it then runs once for each row,
// fetching the columns by name. The class has no fields, so no test leaves anything for the next.
// Most tests go through run, those that need redirections, closed descriptors or limits through
// runShell, and lineBufferedAnswersEachLine holds a process open itself.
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
    void wholeBibleWithText();
    void failedWrite_data();
    void failedWrite();
    void unreadableBytes_data();
    void unreadableBytes();
    void inputIsOutput_data();
    void inputIsOutput();
    void failedRead_data();
    void failedRead();
    void lineOfTabsUnderMemoryLimit();
    void nulInBook_data();
    void nulInBook();
    void version_data();
    void version();
    void exitStatus_data();
    void exitStatus();
    void lineEnds_data();
    void lineEnds();
    void lineBufferedAnswersEachLine();
    void sameNumbersInEveryLocale();
    void booksTable();
    void everySpellingNamesItsBook();
    void namesOfBibleSoftware_data();
    void namesOfBibleSoftware();
    void numbering_data();
    void numbering();
    void refusalHints_data();
    void refusalHints();
    void referenceListAnsweredPartByPart();
    void referenceLines_data();
    void referenceLines();
    void numberingRefusal_data();
    void numberingRefusal();
    void numberingsRoundTrip_data();
    void numberingsRoundTrip();
    void windowCopiesTheAnswersReferences_data();
    void windowCopiesTheAnswersReferences();
    void parasha_data();
    void parasha();
    void parashaRange();
};

// The output is the whole of standard output, byte for byte, so a new field in the answers changes
// the rows here. The rows go from answers (exit status 0) to refusals (exit status 1), which come
// on standard output as well.
void CliTest::convert_data()
{
    // QFETCH finds a column by this name and its type, so a renamed or retyped column has to
    // change in convert() as well.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    // Seder-book 8 holds both books of Samuel, so the book of the answer is another number than
    // the book typed: 8, 25:1 becomes chapter-book 9, 10:12.
    QTest::newRow("from sedarim into 2 Samuel")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"8"_s, u"25"_s, u"1"_s, u"--json"_s} << 0 << SamuelSeder25;
    // The letters are read as numbers, כז as 27 and א as 1, and the seder is then written in
    // letters too.
    QTest::newRow("from chapters, letters kept")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"כז"_s, u"א"_s, u"--json"_s} << 0
        << GenesisSeder24Letters;
    // The first row's way back: 2 Samuel 10:12 gives seder 25, verse 1 of book 8. The option
    // stands before the direction here, and the name holds a blank and an apostrophe within one
    // argument.
    QTest::newRow("book by its name")
        << QStringList{u"convert"_s, u"--json"_s, u"--to-sedarim"_s, u"שמואל ב'"_s, u"10"_s, u"12"_s} << 0
        << u"{\"book\": 8, \"book_name\": \"שמואל\", \"unit\": 25, \"verse\": 1, \"unit_text\": \"25\", "
           u"\"verse_text\": \"1\", \"message\": \""_s
            + GeneralNoteInJson + u"\", \"opening\": \""_s + SamuelOpening
            + u"\", \"osis\": \"2Sam.10.12\", \"kjv\": \"2Sam.10.12\"}\n"_s;
    // In the editions that have 32:33 it is the verse the tables count as 32:32.
    QTest::newRow("Genesis 32:33 of other editions")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"32"_s, u"33"_s, u"--json"_s} << 0
        << u"{\"book\": 1, \"book_name\": \"בראשית\", \"unit\": 30, \"verse\": 30, \"unit_text\": \"30\", "
           u"\"verse_text\": \"30\", \"message\": \""_s
            + GeneralNoteInJson
            + u"\", \"opening\": \"\", \"osis\": \"Gen.32.33\", \"kjv\": \"Gen.32.32\", "
              u"\"parasha\": {\"name\": \"Vayishlach\", \"name_he\": \"וישלח\", \"aliyah\": 3}}\n"_s;
    // The message puts the verse in psalm 147, verse 6, by the count of 147 psalms, while the
    // references keep psalm 150. It takes the place of the general note.
    QTest::newRow("Psalms located among 147")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"27"_s, u"150"_s, u"6"_s, u"--json"_s} << 0
        << u"{\"book\": 15, \"book_name\": \"תהילים\", \"unit\": 19, \"verse\": 126, \"unit_text\": \"19\", "
           u"\"verse_text\": \"126\", \"message\": \"הפסוק המבוקש נמצא בספר חמישי במזמור קמז שלנו בפסוק ו\", "
           u"\"opening\": \"\", \"osis\": \"Ps.150.6\", \"kjv\": \"Ps.150.6\"}\n"_s;
    // Unit in letters and verse in digits: each text field keeps its own form, א beside 5.
    QTest::newRow("Ruth as after choosing it")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"14"_s, u"א"_s, u"5"_s, u"--json"_s} << 0
        << ruthVerse5(u"א"_s);
    // The same verse as the row before with the unit in digits; only unit_text may differ between
    // the two answers.
    QTest::newRow("Ruth as after another search")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"14"_s, u"1"_s, u"5"_s, u"--json"_s} << 0
        << ruthVerse5(u"1"_s);
    // Without --json the stored strings come out with their own blanks, as in the book's name,
    // where JSON trims them.
    QTest::newRow("plain text, one field a line")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"27"_s, u"1"_s} << 0
        << u"book\t1\nbook_name\t בראשית  \nunit\t24\nverse\t1\nunit_text\t24\nverse_text\t1\nmessage\t"_s + GeneralNote
            + u"\nopening\tסדר כד בבראשית פותח / ויהי / כי-זקן יצחק\nosis\tGen.27.1\nkjv\tGen.27.1\n"_s;
    // One verse under three numbers: the tables have 31:55, the Leningrad numbering 32:1 and
    // English Bibles 31:55. An empty opening keeps its line, so the fields stand in the same order
    // in each answer.
    QTest::newRow("from sedarim into the Masoretic chapter 32")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"Genesis"_s, u"29"_s, u"53"_s} << 0
        << u"book\t1\nbook_name\t בראשית  \nunit\t31\nverse\t55\nunit_text\t31\nverse_text\t55\nmessage\t"_s
           u" בספרים שפרק ל'ב פותח בפסוק וישכם לבן בבקר [במהדורת לעטעריס] : 32  פסוק: 1 \nopening\t\nosis\tGen.32.1\nkjv\tGen.31.55\n"_s;
    // The bare option means the full form. The expected text is taken from the program's own verse
    // data, so the row tests that the right verse and form are asked for and where the field
    // stands, not the wording of the text.
    QTest::newRow("with the verse's text")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"Lev"_s, u"19"_s, u"1"_s, u"--text"_s} << 0
        << u"book\t3\nbook_name\t ויקרא  \nunit\t15\nverse\t1\nunit_text\t15\nverse_text\t1\nmessage\t"_s + GeneralNote
            + u"\nopening\t\nosis\tLev.19.1\nkjv\tLev.19.1\ntext\t"_s
            + q(verseText(verseLine(3, 19, 1), TextForm::Full)) + u"\n"_s;
    // The tables count as one verse, 20:13, what the Leningrad text has as four, 20:13 to 20:16;
    // the text field joins the four with blanks. The wording is written out here, independent of
    // the verse data.
    QTest::newRow("four verses' consonants")
        << QStringList{u"convert"_s, u"--text=consonants"_s, u"--to-chapters"_s, u"2"_s, u"15"_s, u"33"_s, u"--json"_s}
        << 0
        << u"{\"book\": 2, \"book_name\": \"שמות\", \"unit\": 20, \"verse\": 13, \"unit_text\": \"20\", "
           u"\"verse_text\": \"13\", \"message\": \""_s
            + GeneralNoteInJson
            + u"\", \"opening\": \"\", \"osis\": \"Exod.20.13-Exod.20.16\", \"kjv\": \"Exod.20.13-Exod.20.16\", "
              u"\"parasha\": {\"name\": \"Yitro\", \"name_he\": \"יתרו\", \"aliyah\": 6}, "
              u"\"text\": \"לא תרצח׃ לא תנאף׃ לא תגנב׃ לא־תענה ברעך עד שקר׃\"}\n"_s;
    // A single argument is read as a reference and needs no direction. The answer is the same as
    // that of the three values two rows up.
    QTest::newRow("a reference with the verse's text")
        << QStringList{u"convert"_s, u"Lev 19:1"_s, u"--text"_s} << 0
        << u"book\t3\nbook_name\t ויקרא  \nunit\t15\nverse\t1\nunit_text\t15\nverse_text\t1\nmessage\t"_s + GeneralNote
            + u"\nopening\t\nosis\tLev.19.1\nkjv\tLev.19.1\ntext\t"_s
            + q(verseText(verseLine(3, 19, 1), TextForm::Full)) + u"\n"_s;
    // Genesis has 43 sedarim. A refusal leaves out the text field altogether and does not write it
    // empty.
    QTest::newRow("a refusal has no text")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"44"_s, u"1"_s, u"--text=pointed"_s} << 1
        << u"error\t בספר  בראשית    יש  43  סדרים  \n"_s;

    // Ruth has no sedarim: a unit beyond the scroll's one is refused with
    // the window's note on the scroll.
    QTest::newRow("a seder of Ruth") << QStringList{u"convert"_s, u"--to-chapters"_s, u"Ruth"_s, u"2"_s,
                                                    u"1"_s,       u"--json"_s}
                                     << 1 << errorJson(u"במגילת רות אין חלוקה לסדרים. הפסוקים נספרו בתוך כל המגילה."_s);
    // The plain form of this message, in the row above, has doubled blanks; JSON writes single
    // ones.
    QTest::newRow("seder beyond Genesis")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"44"_s, u"1"_s, u"--json"_s} << 1
        << errorJson(u"בספר בראשית יש 43 סדרים"_s);
    // The seder-book named here has 5 units, so 6 is the first that is refused.
    QTest::newRow("lament beyond Lamentations")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"20"_s, u"6"_s, u"1"_s, u"--json"_s} << 1
        << errorJson(u"בספר קינות (איכה) יש 5 סדרים"_s);
    // An empty argument still counts as the VERSE, so this is a refusal with exit status 1 and not
    // the usage error for a missing value.
    QTest::newRow("empty verse") << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"1"_s, u""_s, u"--json"_s}
                                 << 1 << errorJson(u"נא להזין נתונים עבור הפסוק הנדרש"_s);
    // Both values are wrong. The zero is reported and not the unit, which fixes the order in which
    // the values are checked.
    QTest::newRow("zero verse before unreadable unit")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"אא"_s, u"0"_s, u"--json"_s} << 1
        << errorJson(u"הערך 0 אינו חוקי"_s);
    // A hyphen before a digit makes a value, which is then refused as unreadable with exit status
    // 1. A hyphen before a letter, such as -x, is an unknown option and ends with 2.
    QTest::newRow("negative unit") << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"-5"_s,
                                                  u"1"_s,       u"--json"_s}
                                   << 1 << errorJson(UnreadableInJson);
    // After "--" nothing is an option any more: the unit is the text "--json", which cannot be
    // read, and since it did not switch JSON on, the refusal comes in the plain form.
    QTest::newRow("unit that looks like an option, plain")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"--"_s, u"--json"_s, u"1"_s} << 1
        << u"error\t"_s + Unreadable + u"\n"_s;
}

// The output is compared before the exit status, because QCOMPARE ends the test at the first
// difference and the text tells more about what went wrong than a number does.
void CliTest::convert()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const Run result = run(arguments);
    QCOMPARE(result.out, output);
    QCOMPARE(result.exitCode, exitCode);
    // Standard error stays empty for refusals too: they are answers and belong on standard output.
    QCOMPARE(result.err, QString());
}

// Each answer stands in the order of its line. Two kinds of error have to be told apart in the
// rows: a malformed line names its number and makes the exit status 1, a position that was read
// and refused does neither.
void CliTest::batch_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");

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
        << SamuelSeder25 + lineErrorJson(2, u"expected 4 fields separated by tabs, found 1"_s) + GenesisSeder24Letters
            + lineErrorJson(4, u"the direction is neither to-chapters nor to-sedarim"_s) + lineErrorJson(5, NoPrkBook)
            + errorJson(u"נא להזין נתונים עבור הסדר / הפרק הנדרש"_s)
            + lineErrorJson(7, u"expected 4 fields separated by tabs, found 1"_s) + errorJson(UnreadableInJson)
            + lineErrorJson(9, u"expected 4 fields separated by tabs, found 5"_s) + ruthVerse5(u"1"_s)
        << 1;
    // A row has the values without their names, separated by tabs. Blanks around digits are
    // allowed, " 27" being 27, and do not return in the text fields; a letter with a blank after
    // it is unreadable, as in the mixed batch. The refused second line leaves the exit status at
    // 0.
    QTest::newRow("plain rows") << QStringList{} << QByteArray("to-sedarim\t 1 \t 27\t1 \nto-chapters\t1\t44\t1\n")
                                << u"1\t בראשית  \t24\t1\t24\t1\t"_s + GeneralNote
            + u"\tסדר כד בבראשית פותח / ויהי / כי-זקן יצחק\tGen.27.1\tGen.27.1\n"_s
            + u"error\t בספר  בראשית    יש  43  סדרים  \n"_s
                                << 0;
    // A line with some tabs but too few of them is not taken for a reference; it is counted and
    // reported.
    QTest::newRow("a malformed line, plain") << QStringList{} << QByteArray("to-sedarim\tGen\t27\n")
                                             << u"error\tline 1: expected 4 fields separated by tabs, found 3\n"_s << 1;
    // Empty input is no error: no output and exit status 0, unlike input that cannot be read, for
    // which failedRead expects 3.
    QTest::newRow("nothing to read") << QStringList{} << QByteArray() << QString() << 0;
    // What a line quotes reaches no terminal as a command: a title set, a NUL.
    QTest::newRow("control characters quoted, plain")
        << QStringList{} << withNuls("\x1b]0;pwned\x07Gen 1:1\nGen\0 1:1\n\xc2\x9bGen 1:1\n")
        << u"error\tline 1: no book named '\\u001b]0;pwned\\u0007Gen'\n"
           u"error\tline 2: no book named 'Gen\\u0000'\nerror\tline 3: no book named '\\u009bGen'\n"_s
        << 1;
    // Each emoji is two UTF-16 units, so a cut after 40 units would fall inside the first one and
    // leave half a character. The quotation has the 39 letters and then the ellipsis, with the
    // emoji left out whole.
    QTest::newRow("a quotation cut between characters")
        << QStringList{u"--json"_s} << (QByteArray(39, 'a') + u"😀😀😀😀😀"_s.toUtf8() + '\n')
        << lineErrorJson(1, u"no book named '"_s + QString(39, u'a') + u"…'"_s) << 1;
    // A line without tabs is read as a reference. With --text the row has one more column at its
    // end, after both references.
    QTest::newRow("a reference with its verse's text")
        << QStringList{u"--text=consonants"_s} << QByteArray("Exod 20:13\n")
        << u"2\t שמות  \t15\t33\t15\t33\t"_s + GeneralNote
            + u"\t\tExod.20.13-Exod.20.16\tExod.20.13-Exod.20.16\tלא תרצח׃ לא תנאף׃ לא תגנב׃ לא־תענה ברעך עד שקר׃\n"_s
        << 0;
    // The tab scanner's word trick marks a backspace right after a tab too,
    // falsely: the field is "\b1", not two fields. Here the bytes after the
    // direction are fewer than eight, read one at a time.
    QTest::newRow("a backspace right after a tab")
        << QStringList{} << QByteArray("to-chapters\t1\t\b1\t1\n") << u"error\t"_s + Unreadable + u"\n"_s << 0;
    // The same within the eight bytes that the scanner reads at once: a
    // backspace counted as a tab would make five fields of the four.
    QTest::newRow("a backspace right after a tab within a word")
        << QStringList{} << QByteArray("to-chapters\t1\t\b1\t00001\n") << u"error\t"_s + Unreadable + u"\n"_s << 0;
    // Numbers are read alike on every machine: "1,000" is 1000 in the C
    // locale, beyond the chapters, and "1.000" is 1.
    const QByteArray numbers = "to-sedarim\t1\t1,000\t1\nto-sedarim\t1\t1.000\t1\n";
    // The expected row for Genesis 1:1, which "1.000" gives where the full stop is the decimal
    // sign.
    const QString genesis1 = u"1\t בראשית  \t1\t1\t1\t1\t"_s + GeneralNote + u"\t\tGen.1.1\tGen.1.1\n"_s;
    // The refusal for chapter 1000, since Genesis has 50.
    const QString beyondGenesis = u"error\t בספר  בראשית    יש  50  פרקים  \n"_s;
    // The comma groups digits and the full stop starts the decimals: 1,000 is 1000 and refused,
    // 1.000 is 1 and answered. Both are answers, so the status is 0.
    QTest::newRow("numbers in the C locale") << QStringList{} << numbers << beyondGenesis + genesis1 << 0;
    // In German the two signs change places, so the same two lines give the same two answers the
    // other way round. The name stands here as a word of its own, below after an equals sign.
    QTest::newRow("numbers in a locale given")
        << QStringList{u"--locale"_s, u"de_DE"_s} << numbers << genesis1 + beyondGenesis << 0;
    // The C library's names of the C locale, and a locale read from Qt's
    // data whether the system has it or not.
    for (const QString &c : {u"C"_s, u"POSIX"_s, u"C.UTF-8"_s, u"C.utf8"_s})
        QTest::addRow("numbers in the locale %s", qPrintable(c))
            << QStringList{u"--locale="_s + c} << numbers << beyondGenesis + genesis1 << 0;
    // The charset after the full stop is accepted and changes nothing about the numbers.
    QTest::newRow("numbers in a locale with its charset")
        << QStringList{u"--locale=de_DE.UTF-8"_s} << numbers << genesis1 + beyondGenesis << 0;
}

// Standard error is not compared here; the malformed lines show in the output and in the exit
// status.
void CliTest::batch()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(int, exitCode);

    const Run result = run(QStringList{u"batch"_s} + options, input);
    QCOMPARE(result.out, output);
    QCOMPARE(result.exitCode, exitCode);
}

// The seder counts from 1 within its book. Each row gives one whole JSON line, which fixes the
// order of its keys too.
void CliTest::sedarimRow_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<int>("seder");
    QTest::addColumn<QString>("row");

    // A seder may run over the end of a chapter-book, so first_book and last_book differ. The size
    // adds up over the border: 7 verses of 1 Samuel 30, 13 of chapter 31, 27 of 2 Samuel 1 and 6
    // of chapter 2 make 53.
    QTest::newRow("Samuel 20, from 1 into 2 Samuel")
        << u"8"_s << 20
        << u"{\"seder_book\": 8, \"seder\": 20, \"size\": 53, \"first_book\": 8, \"first_chapter\": 30, "
           u"\"first_verse\": 25, \"last_book\": 9, \"last_chapter\": 2, \"last_verse\": 6, \"first_osis\": "
           u"\"1Sam.30.25\", "
           u"\"last_osis\": \"2Sam.2.6\", \"first_kjv\": \"1Sam.30.25\", \"last_kjv\": \"2Sam.2.6\"}"_s;
    // Crosses from book 15 into 16: 5 verses of Hosea 14, 20 of Joel 1 and 26 of Joel 2 make 51.
    // The English number of the first verse is one lower, 14:5 for 14:6.
    QTest::newRow("The Twelve 4, from Hosea into Joel")
        << u"שנים עשר"_s << 4
        << u"{\"seder_book\": 13, \"seder\": 4, \"size\": 51, \"first_book\": 15, \"first_chapter\": 14, "
           u"\"first_verse\": 6, \"last_book\": 16, \"last_chapter\": 2, \"last_verse\": 26, \"first_osis\": "
           u"\"Hos.14.6\", "
           u"\"last_osis\": \"Joel.2.26\", \"first_kjv\": \"Hos.14.5\", \"last_kjv\": \"Joel.2.26\"}"_s;
    // The blanks around the name are part of the test and must not keep the book from being found.
    // The one unit holds the four chapters, 22 + 23 + 18 + 22 = 85 verses.
    QTest::newRow("Ruth, the whole scroll")
        << u" רות "_s << 1
        << u"{\"seder_book\": 14, \"seder\": 1, \"size\": 85, \"first_book\": 31, \"first_chapter\": 1, "
           u"\"first_verse\": 1, \"last_book\": 31, \"last_chapter\": 4, \"last_verse\": 22, \"first_osis\": "
           u"\"Ruth.1.1\", "
           u"\"last_osis\": \"Ruth.4.22\", \"first_kjv\": \"Ruth.1.1\", \"last_kjv\": \"Ruth.4.22\"}"_s;
    // The tables end the seder at 32:2, as English Bibles do, and the Leningrad numbering has the
    // same verse as 32:3. From 31:3 to 31:55 are 53 verses, and two more make 55.
    QTest::newRow("Genesis 29, into the Masoretic chapter 32")
        << u"Genesis"_s << 29
        << u"{\"seder_book\": 1, \"seder\": 29, \"size\": 55, \"first_book\": 1, \"first_chapter\": 31, "
           u"\"first_verse\": 3, \"last_book\": 1, \"last_chapter\": 32, \"last_verse\": 2, \"first_osis\": "
           u"\"Gen.31.3\", "
           u"\"last_osis\": \"Gen.32.3\", \"first_kjv\": \"Gen.31.3\", \"last_kjv\": \"Gen.32.2\"}"_s;
}

// With a book given, the program lists that book's sedarim alone, a JSON object on each line and
// no heading.
void CliTest::sedarimRow()
{
    QFETCH(QString, book);
    QFETCH(int, seder);
    QFETCH(QString, row);

    const Run result = run({u"sedarim"_s, book, u"--json"_s});
    QCOMPARE(result.exitCode, 0);
    const QStringList rows = result.out.split(u'\n', Qt::SkipEmptyParts);
    // Checked before the row is taken, so that a list cut short fails the test instead of ending
    // the program with an index out of range.
    QVERIFY(seder <= rows.size());
    // The seder counts from 1 and the list from 0; seder 20 is rows[19].
    QCOMPARE(rows[seder - 1], row);
}

// The plain table: a heading, then the 451 sedarim of the Bible, which hold
// its 23,204 verses, from Genesis 1:1 to 2 Chronicles 36:23.
void CliTest::sedarimWholeTable()
{
    const Run result = run({u"sedarim"_s});
    QCOMPARE(result.exitCode, 0);
    QStringList lines = result.out.split(u'\n');
    // The output ends in a line end, so splitting leaves an empty piece behind it. Taking it off
    // both proves that line end and leaves the table's lines alone.
    QCOMPARE(lines.takeLast(), QString());
    // Once the heading is off as well, the lines that remain are the sedarim.
    QCOMPARE(lines.takeFirst(),
             u"seder_book\tseder\tsize\tfirst_book\tfirst_chapter\tfirst_verse\tlast_book\t"
             u"last_chapter\tlast_verse\tfirst_osis\tlast_osis\tfirst_kjv\tlast_kjv"_s);
    // One line for each seder of the 24 seder-books.
    QCOMPARE(lines.size(), 451);
    int verses = 0;
    // Every seder's first and last verse as a reference in both numberings.
    static const QRegularExpression reference(u"^[1-2]?[A-Z][a-z]+\\.[1-9][0-9]*\\.[1-9][0-9]*$"_s);
    for (const QString &line : std::as_const(lines)) {
        // Column 2, counted from 0, is the size. Added up over the lines, the sizes have to give
        // the verses of the Bible, so a seder too long or too short shows even where its
        // neighbours are right.
        verses += line.section(u'\t', 2, 2).toInt();
        // Nine of the 13 columns are numbers; the four after them are the references of the first
        // and last verse in the two numberings.
        for (const QString &verse : line.split(u'\t').sliced(9))
            QVERIFY2(reference.match(verse).hasMatch(), qPrintable(line));
    }
    // The same count as from the chapters: wholeBibleBothWays expects twice this number, 46,408,
    // for the two directions together.
    QCOMPARE(verses, 23204);
    // 31 verses of Genesis 1 and 3 of chapter 2 make the 34.
    QCOMPARE(lines.first(), u"1\t1\t34\t1\t1\t1\t1\t2\t3\tGen.1.1\tGen.2.3\tGen.1.1\tGen.2.3"_s);
    // 22 verses of 2 Chronicles 35, from 35:6 to 35:27, and 23 of chapter 36 make the 45. The
    // first column is the seder-book 24, the chapter-book is 39.
    QCOMPARE(lines.last(), u"24\t25\t45\t39\t35\t6\t39\t36\t23\t2Chr.35.6\t2Chr.36.23\t2Chr.35.6\t2Chr.36.23"_s);
}

// The second column is the message alone; usageError adds the program's name before it and the
// line about --help after it. The wording is compared in full, so a changed message has to change
// here too.
void CliTest::usageError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("what");

    QTest::newRow("no command") << QStringList{} << u"no command given"_s;
    // The words after the command are joined with a blank to one name, and the message quotes the
    // joined name.
    QTest::newRow("no parasha of that name")
        << QStringList{u"parasha"_s, u"Bereshit"_s, u"Rabbah"_s} << u"no parasha named Bereshit Rabbah"_s;
    // Written in the right form but not in the calendar; it gets the same message as a date in
    // another form.
    QTest::newRow("a date that is none") << QStringList{u"parasha"_s, u"2027-02-30"_s}
                                         << u"2027-02-30 is not a date: write it YYYY-MM-DD"_s;
    QTest::newRow("a date written otherwise")
        << QStringList{u"parasha"_s, u"9.1.2027"_s} << u"9.1.2027 is not a date: write it YYYY-MM-DD"_s;
    // The last day before the range, so the border itself is tested.
    QTest::newRow("a date out of the years")
        << QStringList{u"parasha"_s, u"1899-12-31"_s} << u"1899-12-31 is outside the years 1900 to 2399"_s;
    // Where the reading is held matters for a day and not for a parasha asked for by name, so the
    // option is refused and not passed over.
    QTest::newRow("--diaspora with a name") << QStringList{u"parasha"_s, u"Noach"_s, u"--diaspora"_s}
                                            << u"--diaspora belongs to a DATE, not a parasha's NAME"_s;
    QTest::newRow("--diaspora elsewhere")
        << QStringList{u"books"_s, u"--diaspora"_s} << u"--diaspora belongs to parasha"_s;
    // The three ways of asking exclude each other, even where the date given is the first of the
    // range.
    QTest::newRow("a date and a range") << QStringList{u"parasha"_s,    u"2027-01-01"_s, u"--from"_s,
                                                       u"2027-01-01"_s, u"--to"_s,       u"2027-02-01"_s}
                                        << u"parasha takes a DATE, a NAME or --from and --to, one of them"_s;
    // One end of a range without the other is refused; no end is assumed.
    QTest::newRow("--from alone") << QStringList{u"parasha"_s, u"--from"_s, u"2027-01-01"_s}
                                  << u"--from and --to go together"_s;
    QTest::newRow("--ics with parasha") << QStringList{u"parasha"_s, u"--ics"_s} << u"--ics belongs to tanakh-yomi"_s;
    QTest::newRow("unknown command") << QStringList{u"list"_s} << u"unknown command list"_s;
    QTest::newRow("unknown option") << QStringList{u"sedarim"_s, u"--jsn"_s} << u"unknown option --jsn"_s;
    QTest::newRow("unknown short option") << QStringList{u"-x"_s} << u"unknown option -x"_s;
    // Options are still recognised after the three values. The lone "--" is what ends them, as a
    // row of convert_data shows.
    QTest::newRow("unknown option after the verse")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"1"_s, u"1"_s, u"-x"_s} << u"unknown option -x"_s;
    // An option without a value refuses one after the equals sign, so --json=no cannot be mistaken
    // for switching it off.
    QTest::newRow("a value for --json") << QStringList{u"books"_s, u"--json=yes"_s}
                                        << u"unexpected value after '--json'"_s;
    // The same message as for too few values: it says what is needed, not how many were found.
    QTest::newRow("a fourth value") << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s}
                                    << u"convert needs BOOK, UNIT and VERSE"_s;
    // Three bare numbers fit either direction, since both lists of books count from 1, so none is
    // assumed.
    QTest::newRow("convert without direction") << QStringList{u"convert"_s, u"1"_s, u"1"_s, u"1"_s}
                                               << u"convert needs one of --to-chapters and --to-sedarim"_s;
    QTest::newRow("convert both ways")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"--to-sedarim"_s, u"1"_s, u"1"_s, u"1"_s}
        << u"convert needs one of --to-chapters and --to-sedarim"_s;
    QTest::newRow("convert without verse")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"1"_s} << u"convert needs BOOK, UNIT and VERSE"_s;
    // In convert an unknown book is a usage error with exit status 2, on standard error; in a
    // batch the same text is the line's answer on standard output.
    QTest::newRow("seder-book 25") << QStringList{u"convert"_s, u"--to-chapters"_s, u"25"_s, u"1"_s, u"1"_s}
                                   << NoSdrBook;
    // The two lists have names of their own. A name of the other list is not converted silently;
    // the message gives the number to use instead.
    QTest::newRow("chapter-book name from sedarim")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"שמואל א'"_s, u"1"_s, u"1"_s}
        << u"\"שמואל א'\" is chapter-book 8 (1 Samuel); from sedarim give seder-book 8 (Samuel), which holds it"_s;
    // Found whatever its case, and quoted as it was typed and not as the list spells it.
    QTest::newRow("OSIS identifier from sedarim")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"neh"_s, u"1"_s, u"1"_s}
        << u"\"neh\" is chapter-book 37 (Nehemiah); from sedarim give seder-book 23 (Ezra-Nehemiah), which holds it"_s;
    // A seder-book of two chapter-books leaves open which one is meant, so the message names both
    // with "or".
    QTest::newRow("seder-book name from chapters, two books")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"שמואל"_s, u"1"_s, u"1"_s}
        << u"\"שמואל\" could mean chapter-book 8 (1 Samuel) or 9 (2 Samuel), which seder-book 8 (Samuel) holds"_s;
    // For more than two books the message gives the first and the last of the run and not all
    // twelve.
    QTest::newRow("seder-book name from chapters, twelve books")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"תרי עשר"_s, u"1"_s, u"1"_s}
        << u"\"תרי עשר\" could mean any of chapter-books 15 (Hosea) to 26 (Malachi), which seder-book 13 (The "
           u"Twelve) holds"_s;
    // A seder-book with a single chapter-book has a plain answer, and the message gives it:
    // seder-book 20 is chapter-book 32.
    QTest::newRow("seder-book name from chapters, one book")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"קינות"_s, u"1"_s, u"1"_s}
        << u"\"קינות\" is seder-book 20 (Lamentations); from chapters give chapter-book 32 (Lamentations)"_s;
    QTest::newRow("chapter-book 0") << QStringList{u"convert"_s, u"--to-sedarim"_s, u"0"_s, u"1"_s, u"1"_s}
                                    << NoPrkBook;
    // A number of three digits; the limits are 1 and 39, and the row before this one tests the
    // other side.
    QTest::newRow("chapter-book 100") << QStringList{u"convert"_s, u"--to-sedarim"_s, u"100"_s, u"1"_s, u"1"_s}
                                      << NoPrkBook;
    // 23 digits, more than a 64-bit integer holds. The number must not be read as 39 by its
    // beginning, nor come back into the range by overflowing.
    QTest::newRow("chapter-book 39 and zeros after")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"39000000000000000000000"_s, u"1"_s, u"1"_s} << NoPrkBook;
    // A book's number is digits alone, so a sign before it makes the text a name, and there is no
    // such name.
    QTest::newRow("book with a sign") << QStringList{u"convert"_s, u"--to-sedarim"_s, u"+1"_s, u"1"_s, u"1"_s}
                                      << NoPrkBook;
    QTest::newRow("direction for sedarim")
        << QStringList{u"sedarim"_s, u"--to-chapters"_s} << u"--to-chapters and --to-sedarim belong to convert"_s;
    QTest::newRow("sedarim of two books")
        << QStringList{u"sedarim"_s, u"1"_s, u"2"_s} << u"sedarim takes at most one BOOK"_s;
    // This command lists seder-books, so a name found only among the chapter-books gets the same
    // advice as in convert.
    QTest::newRow("sedarim of a chapter-book")
        << QStringList{u"sedarim"_s, u"Ps"_s}
        << u"\"Ps\" is chapter-book 27 (Psalms); from sedarim give seder-book 15 (Psalms), which holds it"_s;
    QTest::newRow("books of a book") << QStringList{u"books"_s, u"1"_s} << u"books takes no BOOK"_s;
    // The option takes the word after it as its value, so de_DE is not counted as the book, and
    // the message is about the option.
    QTest::newRow("locale for convert") << QStringList{u"convert"_s, u"--locale"_s, u"de_DE"_s, u"--to-sedarim"_s,
                                                       u"1"_s,       u"1"_s,        u"1"_s}
                                        << u"--line-buffered and --locale belong to batch"_s;
    QTest::newRow("locale without a name") << QStringList{u"batch"_s, u"--locale"_s} << u"--locale needs a NAME"_s;
    QTest::newRow("unknown locale") << QStringList{u"batch"_s, u"--locale=xx_YY"_s} << u"no locale named xx_YY"_s;
    // A numbering says how a typed chapter verse is to be read, so it is refused where none is
    // typed.
    QTest::newRow("numbering for sedarim") << QStringList{u"sedarim"_s, u"--numbering"_s, u"kjv"_s}
                                           << u"--numbering belongs to convert --to-sedarim and batch"_s;
    // Refused although the name is a known one: the message is about the direction.
    QTest::newRow("numbering from sedarim")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"--numbering=wlc"_s, u"1"_s, u"1"_s, u"1"_s}
        << u"--numbering belongs to --to-sedarim: the seder side has one numbering"_s;
    QTest::newRow("numbering without a name")
        << QStringList{u"batch"_s, u"--numbering"_s} << u"--numbering needs a NAME: tables, wlc or kjv"_s;
    QTest::newRow("unknown numbering") << QStringList{u"batch"_s, u"--numbering=lxx"_s}
                                       << u"no numbering named lxx: tables, wlc or kjv"_s;
    QTest::newRow("text for books") << QStringList{u"books"_s, u"--text"_s}
                                    << u"--text belongs to convert, batch, read and search"_s;
    QTest::newRow("read without a reference") << QStringList{u"read"_s, u"--json"_s} << u"read needs a REFERENCE"_s;
    QTest::newRow("search without words") << QStringList{u"search"_s} << u"search needs WORDS"_s;
    QTest::newRow("a book for read") << QStringList{u"read"_s, u"--book"_s, u"Gen"_s, u"Gen 1"_s}
                                     << u"--book belongs to search"_s;
    // The option is the last word and finds no value after it; it must not take the word searched
    // for, which stands before it.
    QTest::newRow("search without its book")
        << QStringList{u"search"_s, u"אור"_s, u"--book"_s} << u"--book needs a BOOK"_s;
    QTest::newRow("search in no book") << QStringList{u"search"_s, u"אור"_s, u"--book=Gnn"_s}
                                       << u"no book named Gnn; kavmelo-cli books lists them"_s;
    // What the user typed is quoted on the one line of the message.
    QTest::newRow("a line end in a date") << QStringList{u"tanakh-yomi"_s, u"2027-01-0\n3"_s}
                                          << u"2027-01-0\\u000a3 is not a date: write it YYYY-MM-DD"_s;
    // This message quotes nothing of the name, so the tab cannot break its line.
    QTest::newRow("a tab in a book's name")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"Ge\tn"_s, u"1"_s, u"1"_s}
        << u"no chapter-book of that number or name (1 to 39); kavmelo-cli books lists them"_s;
    QTest::newRow("unknown text form") << QStringList{u"batch"_s, u"--text=vowels"_s}
                                       << u"no text form named vowels: full, pointed or consonants"_s;
    // The form is optional, so a word after a blank cannot be taken for it: "pointed" would be a
    // fourth value. The message says how to write it and does not complain of the count.
    QTest::newRow("text form as a word of its own")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"1"_s, u"1"_s, u"--text"_s, u"pointed"_s}
        << u"--text takes its form after \"=\": --text=pointed"_s;
    // The empty name is quoted as nothing, which leaves a blank before the colon.
    QTest::newRow("empty text form") << QStringList{u"batch"_s, u"--text="_s}
                                     << u"no text form named : full, pointed or consonants"_s;
    QTest::newRow("batch with a file") << QStringList{u"batch"_s, u"list.txt"_s}
                                       << u"batch reads its positions from standard input"_s;
    QTest::newRow("an option given twice")
        << QStringList{u"books"_s, u"--json"_s, u"--json"_s} << u"--json is given twice: give it once"_s;
    // The two forms contradict each other; neither the first nor the last is taken.
    QTest::newRow("--text given twice") << QStringList{u"convert"_s,       u"--to-sedarim"_s, u"--text=consonants"_s,
                                                       u"Lev"_s,           u"19"_s,           u"1"_s,
                                                       u"--text=pointed"_s}
                                        << u"--text is given twice: give it once"_s;
    // Repeating the same direction is refused as well, though it would contradict nothing, and
    // with its own message, not the one for two directions.
    QTest::newRow("a direction given twice")
        << QStringList{u"convert"_s, u"--to-chapters"_s, u"1"_s, u"1"_s, u"1"_s, u"--to-chapters"_s}
        << u"--to-chapters is given twice: give it once"_s;
    // Exit status 2 here, while the same text on a batch line is a malformed line with status 1.
    QTest::newRow("a reference not read") << QStringList{u"convert"_s, u"Gnn 27:5"_s} << u"no book named 'Gnn'"_s;
    // The right-to-left mark is invisible on a screen, so the message writes it as an escape;
    // otherwise the quoted name would look right to the user.
    QTest::newRow("a direction mark inside a book's name")
        << QStringList{u"convert"_s, u"בר\u200fאשית כז ה"_s} << u"no book named 'בר\\u200fאשית'"_s;
    // A colon announces a verse, so this is not read as the whole chapter 27.
    QTest::newRow("a chapter without its verse")
        << QStringList{u"convert"_s, u"Gen 27:"_s} << u"no verse after 'Gen 27:'"_s;
    // The reference says by itself that it is a seder position; a direction given beside it has to
    // agree.
    QTest::newRow("a reference against its direction")
        << QStringList{u"convert"_s, u"--to-sedarim"_s, u"בראשית סדר כד ה"_s}
        << u"a seder position converts --to-chapters"_s;
    QTest::newRow("a numbering with a seder position")
        << QStringList{u"convert"_s, u"--numbering=kjv"_s, u"Genesis seder 24 5"_s}
        << u"--numbering belongs to chapter positions: the seder side has one numbering"_s;
}

// A field of the first answer of `parasha --json`: a text as it stands, a
// list of spans as their OSIS ranges joined by ";", a missing key as "-".
static QString parashaField(const QJsonObject &answer, const QString &key)
{
    // Asking a constant object for a key it lacks gives an undefined value. That comes out as "-",
    // so a row can tell a field left out from one that is there and empty, which gives an empty
    // text.
    const QJsonValue value = answer[key];
    if (value.isUndefined())
        return u"-"_s;
    if (!value.isArray())
        return value.toString();
    QStringList spans;
    // A span has its range either directly or inside some_sources; the one that is missing adds an
    // empty text, so the sum is the range that is there. A span with both would run the two
    // together.
    for (const auto &span : value.toArray())
        spans += span[u"osis"_s].toString() + span[u"some_sources"_s][u"osis"_s].toString();
    return spans.join(u';');
}

// Each row asks for one key of the first answer, so the same question, week, serves several rows.
void CliTest::parasha_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // A Tuesday; the answer is for the Shabbat after it, 2027-01-09.
    const QStringList week{u"parasha"_s, u"2027-01-05"_s, u"--json"_s};
    QTest::newRow("the coming Shabbat") << week << u"date"_s << u"2027-01-09"_s;
    QTest::newRow("its parasha") << week << u"name_he"_s << u"וארא"_s;
    QTest::newRow("on Rosh Chodesh") << week << u"special_he"_s << u"שבת ראש חודש"_s;
    // The special Shabbat changes the maftir and, in the next row, the haftarah too; the parasha's
    // name stays.
    QTest::newRow("Rosh Chodesh's maftir") << week << u"maftir"_s << u"Num.28.9-Num.28.15"_s;
    QTest::newRow("Rosh Chodesh's haftarah") << week << u"haftarah"_s << u"Isa.66.1-Isa.66.24"_s;
    // This date is a Shabbat itself and answers for that day, not for the week after.
    QTest::newRow("the parasha's own haftarah a week on")
        << QStringList{u"parasha"_s, u"2027-01-16"_s, u"--json"_s} << u"haftarah"_s << u"Jer.46.13-Jer.46.28"_s;
    // The key is left out on an ordinary Shabbat, which parashaField gives as "-".
    QTest::newRow("no special reading then")
        << QStringList{u"parasha"_s, u"2027-01-16"_s, u"--json"_s} << u"special"_s << u"-"_s;
    QTest::newRow("Israel unless abroad") << week << u"place"_s << u"Israel"_s;
    // With the row after it a pair: on the same date the festival is read abroad and the parasha
    // Nasso in Israel.
    QTest::newRow("Shavuot's second day abroad")
        << QStringList{u"parasha"_s, u"--diaspora"_s, u"2026-05-23"_s, u"--json"_s} << u"festival_he"_s << u"שבועות"_s;
    QTest::newRow("Nasso in Israel that Shabbat")
        << QStringList{u"parasha"_s, u"2026-05-23"_s, u"--json"_s} << u"name"_s << u"Nasso"_s;
    // A festival has no parasha, so the name is left out; the next row finds the festival in its
    // own key.
    QTest::newRow("no parasha on a festival")
        << QStringList{u"parasha"_s, u"2026-10-03"_s, u"--json"_s} << u"name"_s << u"-"_s;
    QTest::newRow("Shemini Atzeret on a Shabbat")
        << QStringList{u"parasha"_s, u"2026-10-03"_s, u"--json"_s} << u"festival"_s << u"Shmini Atzeret"_s;
    // Hebcal's and the Codex's Genesis 32:4 is 32:3 of the tables.
    QTest::newRow("Vayishlach from the tables' 32:3")
        << QStringList{u"parasha"_s, u"Vayishlach"_s, u"--json"_s} << u"weekday"_s
        << u"Gen.32.4-Gen.32.6;Gen.32.7-Gen.32.9;Gen.32.10-Gen.32.13"_s;
    // Two arguments make one name, and the answer gives the parasha under its one English name.
    QTest::newRow("a Hebrew name in two words")
        << QStringList{u"parasha"_s, u"שלח"_s, u"לך"_s, u"--json"_s} << u"name"_s << u"Sh'lach"_s;
    // The expected text is empty and not "-": the key has to be there with nothing in it.
    QTest::newRow("Vezot Haberakhah has no maftir")
        << QStringList{u"parasha"_s, u"vezot haberakhah"_s, u"--json"_s} << u"maftir"_s << QString();
    QTest::newRow("a pair reads its second half's haftarah")
        << QStringList{u"parasha"_s, u"Behar-Bechukotai"_s, u"--json"_s} << u"haftarah"_s << u"Jer.16.19-Jer.17.14"_s;
    QTest::newRow("the four aliyot that some sources end otherwise")
        << QStringList{u"parasha"_s, u"Terumah"_s, u"--json"_s} << u"some_sources"_s
        << u"Exod.25.17-Exod.25.30;Exod.25.31-Exod.26.14"_s;
    QTest::newRow("Sephardi haftarah where it differs")
        << QStringList{u"parasha"_s, u"Bereshit"_s, u"--json"_s} << u"haftarah_sephardi"_s << u"Isa.42.5-Isa.42.21"_s;
}

void CliTest::parasha()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    // One line end means one answer, so a name or a date never brings a second line that the
    // parsing below would miss.
    QCOMPARE(result.out.count(u'\n'), 1);
    const QJsonObject answer = QJsonDocument::fromJson(result.out.toUtf8()).object();
    QCOMPARE(parashaField(answer, key), value);
}

// A year's Shabbatot, one a line, plain: the parasha's fields, each span in
// the tables' numbering and as OSIS, a line a field.
void CliTest::parashaRange()
{
    // The range starts on a Sunday and ends on a Shabbat, which counts as part of it.
    const Run year = run({u"parasha"_s, u"--from"_s, u"2026-10-04"_s, u"--to"_s, u"2027-10-02"_s, u"--json"_s});
    QCOMPARE(year.exitCode, 0);
    const QStringList lines = year.out.trimmed().split(u'\n');
    // From 2026-10-10 to 2027-10-02 are 357 days, 51 weeks, so 52 Shabbatot with both ends.
    QCOMPARE(lines.size(), 52);
    // The beginnings alone are compared, which also fixes the order of the keys. In the last line
    // the festival stands where the name stands in the first.
    QVERIFY(lines.first().startsWith(
        uR"({"date": "2026-10-10", "hebrew_date": "כ״ט תשרי תשפ״ז", "place": "Israel", "name": "Bereshit")"_s));
    QVERIFY(lines.last().startsWith(
        uR"({"date": "2027-10-02", "hebrew_date": "א׳ תשרי תשפ״ח", "place": "Israel", "festival": "Rosh Hashana")"_s));
    // The same parasha that parasha_data asks for in JSON, here without it.
    const Run plain = run({u"parasha"_s, u"Vezot"_s, u"Haberakhah"_s});
    QCOMPARE(plain.exitCode, 0);
    const QStringList fields = plain.out.split(u'\n');
    QCOMPARE(fields[0], u"name\tVezot Haberakhah"_s);
    QCOMPARE(fields[1], u"name_he\tוזאת הברכה"_s);
    // A span stands twice, with the book and its chapter and verse in the tables' numbering and
    // then as an OSIS range; a semicolon and a blank separate the spans.
    QVERIFY(fields[2].startsWith(u"aliyot\tDeut 33:1-33:7 Deut.33.1-Deut.33.7; Deut 33:8-33:12 "_s));
    // An empty field keeps its line and its tab, so the lines below it do not move up.
    QCOMPARE(fields[3], u"maftir\t"_s);
}

void CliTest::usageError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, what);

    const Run result = run(arguments);
    // 2 means that the command line itself was not understood; a position that was understood and
    // refused gives 1.
    QCOMPARE(result.exitCode, 2);
    // Nothing goes to standard output, so a program that reads the answers gets no part of one.
    QCOMPARE(result.out, QString());
    // One line, whatever it quotes, and where to read on.
    QCOMPARE(result.err, u"kavmelo-cli: "_s + what + u"\nkavmelo-cli --help tells the commands and options.\n"_s);
}

void CliTest::help_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("alone") << QStringList{u"--help"_s};
    QTest::newRow("short") << QStringList{u"-h"_s};
    // The request for help comes before the check of the command's values, which are missing here.
    QTest::newRow("after a command") << QStringList{u"convert"_s, u"--help"_s};
    // Two short options in one word; of the two, help is the one that is answered.
    QTest::newRow("combined with -V") << QStringList{u"-hV"_s};
    // The same word without -h is the usage error "unknown command list"; with it, help is given
    // and the status is 0.
    QTest::newRow("before an unknown command") << QStringList{u"list"_s, u"-h"_s};
}

void CliTest::help()
{
    QFETCH(QStringList, arguments);

    const Run result = run(arguments);
    QCOMPARE(result.exitCode, 0);
    // The help starts with convert's usage line, whichever command stood before the option.
    QVERIFY2(result.out.startsWith(u"Usage: kavmelo-cli convert --to-chapters BOOK UNIT VERSE"_s),
             qPrintable(result.out));
    // A new command or option is not covered until its name is added to this list.
    for (const QString &topic :
         {u"convert --to-sedarim BOOK UNIT VERSE"_s, u"\n  batch "_s, u"\n  sedarim "_s, u"\n  books "_s, u"--json"_s,
          u"--line-buffered"_s, u"--locale NAME"_s, u"--numbering NAME"_s, u"--text[=FORM]"_s, u"consonants"_s,
          u"-h, --help"_s, u"-V, -v, --version"_s, u"2 usage error"_s, u"kavmelo-cli(1)"_s, u"read REFERENCE"_s,
          u"search WORDS [--book BOOK]"_s})
        QVERIFY2(result.out.contains(topic), qPrintable(topic));
}

// Every verse of the Bible from chapters and from sedarim, as one batch: the
// two directions must be each other's inverse, verse by verse, and each
// answer carries its chapter verse in the Leningrad and English numberings.
void CliTest::wholeBibleBothWays()
{
    // Both lists grow by one in each step, so the answer at position i belongs to typed[i]. The
    // chapters' half comes first, since the check of the second half looks up what the first half
    // found.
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
    // The second half goes through the same verses by their sedarim.
    for (int book = 1; book <= SdrBookCount; ++book) {
        for (int seder = 1; seder <= SdrCount(book); ++seder) {
            for (int verse = 1; verse <= PskInSdr(book, seder); ++verse) {
                input += "to-chapters\t" + QByteArray::number(book) + '\t' + QByteArray::number(seder) + '\t'
                    + QByteArray::number(verse) + '\n';
                typed += key(book, seder, verse);
            }
        }
    }
    // Twice 23,204: the two ways of dividing the Bible have to hold the same number of verses, and
    // the split in halves below relies on it.
    QCOMPARE(typed.size(), 46408);

    QElapsedTimer timer;
    timer.start();
    const Run result = run({u"batch"_s, u"--json"_s}, input);
    // The time is printed for the reader of the log; no limit on it makes the test fail.
    qInfo("46408 lines answered in %lld ms", timer.elapsed());
    QCOMPARE(result.exitCode, 0);
    const QStringList answers = result.out.split(u'\n', Qt::SkipEmptyParts);
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(answers.size(), typed.size());

    const qsizetype fromChapters = typed.size() / 2;
    // From a chapter verse to the seder verse that was answered for it, both as keys.
    QHash<QString, QString> sederOfChapterVerse;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QJsonObject answer = QJsonDocument::fromJson(answers[i].toUtf8()).object();
        // An error answer has no book, so a refused verse fails here with its whole line shown.
        QVERIFY2(answer.contains(u"book"_s), qPrintable(answers[i]));
        const int book = answer[u"book"_s].toInt();
        const int unit = answer[u"unit"_s].toInt();
        const int verse = answer[u"verse"_s].toInt();
        const QString found = key(book, unit, verse);
        // The references are those of the chapter verse. From chapters that is the verse typed,
        // from sedarim the verse answered.
        if (i < fromChapters) {
            const QStringList chapterVerse = typed[i].split(u':');
            verifyReferences(answer, chapterVerse[0].toInt(), chapterVerse[1].toInt(), chapterVerse[2].toInt());
        } else {
            verifyReferences(answer, book, unit, verse);
        }
        // The checks inside verifyReferences return from that helper only; without this the loop
        // would go on and report a failure for each verse that follows.
        if (QTest::currentTestFailed())
            return;
        // Genesis 27:1 is kept as 1:27:1 with the value 1:24:1. When the line for seder 1:24:1
        // later answers 1:27:1, the value kept there has to be the line's own key. A verse that
        // was never kept gives an empty text, which equals no key.
        if (i < fromChapters)
            sederOfChapterVerse.insert(typed[i], found);
        else
            QVERIFY2(sederOfChapterVerse.value(found) == typed[i],
                     qPrintable(u"seder verse %1 gave %2"_s.arg(typed[i], found)));
    }
}

// The whole Bible once more with the text of every verse, in each form: every
// answer is the answer without --text and the text of its Leningrad verses.
void CliTest::wholeBibleWithText()
{
    // One input line and one reference for each verse, at the same position in both.
    QByteArray input;
    QList<BibleReference> references;
    for (int book = 1; book <= PrkBookCount; ++book) {
        for (int chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (int verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                input += "to-sedarim\t" + QByteArray::number(book) + '\t' + QByteArray::number(chapter) + '\t'
                    + QByteArray::number(verse) + '\n';
                // The text belongs to the Leningrad verses, which may be several for one verse of
                // the tables, as the four of Exodus 20:13.
                references += referenceIn(Numbering::Leningrad, qint16(book), qint16(chapter), qint16(verse));
            }
        }
    }
    // Eight runs over the whole Bible: for JSON and for plain rows one without text and three with
    // it.
    for (const bool json : {false, true}) {
        const QStringList jsonOption = json ? QStringList{u"--json"_s} : QStringList{};
        // This answer serves as the measure, so the test shows that --text adds a field and
        // changes none of the others.
        const QStringList plain = run(QStringList{u"batch"_s} + jsonOption, input).out.split(u'\n');
        for (const auto &[name, form] :
             {std::pair{u"full"_s, TextForm::Full}, std::pair{u"pointed"_s, TextForm::Pointed},
              std::pair{u"consonants"_s, TextForm::Consonants}}) {
            const Run result = run(QStringList{u"batch"_s, u"--text="_s + name} + jsonOption, input);
            QCOMPARE(result.exitCode, 0);
            const QStringList answers = result.out.split(u'\n');
            // Both lists have an empty piece after the last line end; the loop stops before it, at
            // the number of references.
            QCOMPARE(answers.size(), plain.size());
            for (qsizetype i = 0; i < references.size(); ++i) {
                const QString text = q(referenceText(references[i], form));
                // In JSON the text is the last key, so the closing brace is taken off, the key put
                // in and the brace set again. A plain row gets one more column.
                const QString expected =
                    json ? plain[i].chopped(1) + u", \"text\": \""_s + text + u"\"}"_s : plain[i] + u'\t' + text;
                QVERIFY2(answers[i] == expected, qPrintable(answers[i]));
            }
        }
    }
}

// The scripts differ in the way the write fails. convert writes a single short answer, batch many
// blocks, so both a failure at the end and one midway are covered.
void CliTest::failedWrite_data()
{
    QTest::addColumn<QString>("script");

    const QString convert = u"\"$K\" convert --to-sedarim 1 27 1"_s;
    const QString batch = u"\"$K\" batch <\"$IN\""_s;
    // The device accepts being opened and fails each write for want of space, so the error shows
    // only when the output is really written.
    QTest::newRow("convert to a full disk") << convert + u" >/dev/full"_s;
    QTest::newRow("batch to a full disk") << batch + u" >/dev/full"_s;
    // The program starts without a descriptor 1, so its first write has nowhere to go.
    QTest::newRow("convert with output closed") << convert + u" >&-"_s;
    QTest::newRow("batch with output closed") << batch + u" >&-"_s;
    // With the signal ignored, the write into the closed pipe returns an error instead of ending
    // the program. The status of a pipeline is that of its last command, head, so the script takes
    // the first command's from PIPESTATUS.
    QTest::newRow("batch into a closed pipe, SIGPIPE ignored")
        << u"trap '' PIPE; "_s + batch + u" | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}"_s;
    // The sanitizers' runtime would refuse to run behind a preloaded library;
    // a program that loops on the silent writer is ended after a while.
    const QString silent = u"ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 "
                           u"LD_PRELOAD=\"$SILENT_WRITE\" timeout 20 "_s;
    // A write of 0 bytes without an error tempts a loop to try again for ever. timeout would end
    // such a program with its own status, 124, which is not the 3 that is expected.
    QTest::newRow("convert to a writer that makes no progress") << silent + convert;
    QTest::newRow("batch to a writer that makes no progress") << silent + batch;
}

// Every failed write ends the program with status 3 and one line that says
// why; none is taken for an answer given.
void CliTest::failedWrite()
{
    QFETCH(QString, script);

    // The scripts with convert do not read the file; it is there for those with batch.
    const Run result = runShell(script, manyLines());
    QCOMPARE(result.exitCode, 3);
    // One line in all, however many blocks were still to be written when the first one failed.
    QVERIFY2(result.err.startsWith(u"kavmelo-cli: "_s) && result.err.count(u'\n') == 1, qPrintable(result.err));
}

// Each row puts its bytes into one of the two templates. The same bytes give different statuses: a
// refused unit or verse is 0 in a batch and 1 from convert, a book that is not found 1 in a batch
// and 2 from convert.
void CliTest::unreadableBytes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");

    // The %1 is filled in here, before the shell sees the script; printf then turns the escapes
    // into bytes. A percent sign in a row's text would be a format to printf.
    const QString batch = u"printf '%1\\n' | \"$K\" batch"_s;
    // The "--" keeps a value from being taken for an option. The rows write their bytes in bash's
    // $'...' quotes, which turn the escapes into bytes of the argument.
    const QString convert = u"\"$K\" convert --to-sedarim -- %1"_s;
    const QString refused = u"error\t"_s + Unreadable + u"\n"_s;
    const QString noBook = u"error\tline 1: "_s + NoPrkBook + u"\n"_s;
    // The first two bytes are the letter כ, a good numeral by itself, and the third begins a
    // letter that never ends. Leaving the broken byte out would answer for chapter 20.
    QTest::newRow("batch: a numeral cut short") << batch.arg(u"to-sedarim\\t1\\t\\xd7\\x9b\\xd7\\t1"_s) << refused << 0;
    QTest::newRow("batch: a lone lead byte") << batch.arg(u"to-sedarim\\t1\\t\\xd7\\t1"_s) << refused << 0;
    QTest::newRow("batch: a verse cut short") << batch.arg(u"to-sedarim\\t1\\t1\\t1\\xd7"_s) << refused << 0;
    // Leaving out the stray byte would turn this into 27, a chapter that exists, and give an
    // answer to a question nobody asked.
    QTest::newRow("batch: a stray byte inside") << batch.arg(u"to-sedarim\\t1\\t2\\xff7\\t1"_s) << refused << 0;
    // The three bytes follow the pattern of UTF-8 but stand for a surrogate, U+D800, which UTF-8
    // does not allow.
    QTest::newRow("batch: a surrogate's bytes") << batch.arg(u"to-sedarim\\t1\\t2\\t\\xed\\xa0\\x80"_s) << refused << 0;
    // The mark is skipped at the start of the input alone, as lineEnds tests; inside a field it
    // makes the number unreadable.
    QTest::newRow("batch: a byte-order mark before a unit")
        << batch.arg(u"to-sedarim\\t1\\t\\xef\\xbb\\xbf5\\t1"_s) << refused << 0;
    // An unreadable book makes the line malformed, so it is reported with its number, and the
    // status is 1.
    QTest::newRow("batch: a book cut short") << batch.arg(u"to-sedarim\\tGen\\xd7\\t1\\t1"_s) << noBook << 1;
    QTest::newRow("batch: a byte-order mark before a book")
        << batch.arg(u"to-sedarim\\t\\xef\\xbb\\xbfGen\\t1\\t1"_s) << noBook << 1;
    QTest::newRow("convert: a numeral cut short") << convert.arg(u"1 $'\\xd7\\x9b\\xd7' 1"_s) << refused << 1;
    QTest::newRow("convert: a byte-order mark before a unit")
        << convert.arg(u"1 $'\\xef\\xbb\\xbf5' 1"_s) << refused << 1;
    // From convert an unknown book is a usage error, so standard output is empty; its message on
    // standard error is not compared.
    QTest::newRow("convert: a book cut short") << convert.arg(u"$'Gen\\xd7' 1 1"_s) << QString() << 2;
    QTest::newRow("convert: a byte-order mark before a book")
        << convert.arg(u"$'\\xef\\xbb\\xbfGen' 1 1"_s) << QString() << 2;
}

// Bytes that are not UTF-8, or a byte-order mark, are text that no number,
// numeral or book name holds, in an argument as in a batch field: the window
// would refuse them typed, so the command line never answers them.
void CliTest::unreadableBytes()
{
    QFETCH(QString, script);
    QFETCH(QString, output);
    QFETCH(int, exitCode);

    // The scripts produce their own input, so the file $IN is empty and unused.
    const Run result = runShell(script);
    QCOMPARE(result.out, output);
    QCOMPARE(result.exitCode, exitCode);
}

// The first two rows have to be refused. The other three look alike, but there nothing of the
// output can come back as input, so they have to be left to run.
void CliTest::inputIsOutput_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<qint64>("size"); // of the file afterwards; -1: grown

    // The size in bytes of the file before the script; with it a row says that nothing at all was
    // added.
    const qint64 input = manyLines().size();
    // Each answer would lengthen the input still to be read. Refused, the file keeps its size.
    QTest::newRow("appended to") << u"\"$K\" batch <\"$IN\" >>\"$IN\""_s << 3 << input;
    // Opened for reading and writing without being emptied, so the input is still there and the
    // answers would write over lines not yet read.
    QTest::newRow("overwritten in place") << u"\"$K\" batch <\"$IN\" 1<>\"$IN\""_s << 3 << input;
    // The shell empties the file before the program starts, so there is no input left, no answer
    // and nothing to refuse.
    QTest::newRow("emptied first") << u"\"$K\" batch <\"$IN\" >\"$IN\""_s << 0 << qint64(0);
    // Both commands share the one open input and its position, which cat has moved to the end. The
    // batch finds nothing to read, so appending to the file can feed nothing back.
    QTest::newRow("read to its end already") << u"{ cat >/dev/null; \"$K\" batch; } <\"$IN\" >>\"$IN\""_s << 0 << input;
    // The batch's input is the pipe and not the file, so it appends its 50 answers and the file
    // grows.
    QTest::newRow("through a pipe") << u"head -n 50 \"$IN\" | \"$K\" batch >>\"$IN\""_s << 0 << qint64(-1);
}

// A batch whose input is its own output file would read its answers back for
// ever; it is refused before a line is read, as cat refuses it.
void CliTest::inputIsOutput()
{
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(qint64, size);

    // A batch that reads its own answers is stopped at 20 MB.
    const Run result =
        runShell(u"ulimit -f 20000; "_s + script + u"; status=$?; stat -c %s \"$IN\"; exit $status"_s, manyLines());
    // The script keeps the batch's status before stat runs and ends with it, so this is the
    // batch's and not stat's.
    QCOMPARE(result.exitCode, exitCode);
    // The wording is fixed for the refused rows, and the rows that are let through must not warn
    // either.
    QCOMPARE(result.err, exitCode == 0 ? QString() : u"kavmelo-cli: input file is output file\n"_s);
    // The answers went into the file, so standard output holds only the size that stat printed.
    if (size >= 0)
        QCOMPARE(result.out.toLongLong(), size);
    else
        QVERIFY(result.out.toLongLong() > manyLines().size());
}

// Three inputs that can be given but not read. They must not pass for an empty input, which ends
// with status 0.
void CliTest::failedRead_data()
{
    QTest::addColumn<QString>("script");

    // The shell can open a directory for reading, and the first read of it is what fails.
    QTest::newRow("a directory") << u"\"$K\" batch </"_s;
    QTest::newRow("input closed") << u"\"$K\" batch <&-"_s;
    // Descriptor 0 is open, but only for writing, so a check that it exists is not enough to
    // notice.
    QTest::newRow("input open for writing only") << u"\"$K\" batch 0>\"$IN\""_s;
}

void CliTest::failedRead()
{
    QFETCH(QString, script);

    const Run result = runShell(script);
    QCOMPARE(result.exitCode, 3);
    // No answers, not even a partial one, since nothing was read.
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.startsWith(u"kavmelo-cli: "_s) && result.err.count(u'\n') == 1, qPrintable(result.err));
}

// 100 MB of tabs on one line, under a limit of 400 MB of address space: the
// line is read past, and the answers before and after it are kept.
// AddressSanitizer reserves far more address space than that for itself, so
// a sanitized build keeps only the answers.
void CliTest::lineOfTabsUnderMemoryLimit()
{
#ifdef __SANITIZE_ADDRESS__
    const QString limit;
#else
    // ulimit counts in KiB and holds for the whole pipeline, so a program that kept the long line
    // several times over would run out of memory here.
    const QString limit = u"ulimit -v 400000; "_s;
#endif
    // The tabs come from a pipe and not from a file, so their number cannot be known in advance. A
    // tab is also what separates fields: a list of the line's fields would need far more memory
    // than the line itself.
    const Run result = runShell(limit
                                + u"{ printf 'to-sedarim\\t1\\t27\\t1\\n'; "
                                  u"head -c 100000000 /dev/zero | tr '\\0' '\\t'; "
                                  u"printf '\\nto-sedarim\\t1\\t27\\t2\\n'; } | \"$K\" batch"_s);
    QCOMPARE(result.err, QString());
    // The line that is too long counts as malformed, which makes the status 1; it does not end the
    // batch.
    QCOMPARE(result.exitCode, 1);
    const QStringList lines = result.out.split(u'\n');
    // Three answers and the empty piece after the last line end.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[0].startsWith(u"1\t בראשית  \t24\t1\t"_s), qPrintable(lines[0]));
    // The limit is the 64 KiB of MaxLine. The line is reported once, however long it is.
    QCOMPARE(lines[1], u"error\tline 2: longer than 65536 bytes"_s);
    // The verse after the long line is 27:2, so its answer shows that reading went on exactly at
    // the next line.
    QVERIFY2(lines[2].startsWith(u"1\t בראשית  \t24\t2\t"_s), qPrintable(lines[2]));
}

// The bytes before the NUL name a book in each row, so code that takes the field for a C string
// would find one. A digit right after \0 in a literal would be read into the escape, so a new row
// should go on with a letter or a tab.
void CliTest::nulInBook_data()
{
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("after a number") << withNuls("to-sedarim\t1\0abc\t1\t1\n");
    QTest::newRow("two after a number") << withNuls("to-sedarim\t27\0\0junk\t1\t1\n");
    // Nothing but the NUL follows the name, which is the case easiest to mistake for a clean
    // match.
    QTest::newRow("after a name") << withNuls("to-chapters\tרות\0\t1\t1\n");
}

// A book is named by all of its field or not at all.
void CliTest::nulInBook()
{
    QFETCH(QByteArray, line);

    const Run result = run({u"batch"_s}, line);
    // The beginning is all that is compared: the rows come from both directions, and the messages
    // for both begin with "no" and the kind of book.
    QVERIFY2(result.out.startsWith(u"error\tline 1: no "_s), qPrintable(result.out));
    QCOMPARE(result.exitCode, 1);
}

void CliTest::version_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("long") << QStringList{u"--version"_s};
    QTest::newRow("short") << QStringList{u"-V"_s};
    QTest::newRow("short, as kavmelo's") << QStringList{u"-v"_s};
    // Answered instead of the command, so the batch does not wait for its input first.
    QTest::newRow("after a command") << QStringList{u"batch"_s, u"-V"_s};
}

void CliTest::version()
{
    QFETCH(QStringList, arguments);

    const Run result = run(arguments);
    // The macro has to be a string literal, as it is joined with the literals around it when
    // compiled.
    QCOMPARE(result.out, u"kavmelo-cli " KAVMELO_VERSION "\n"_s);
    QCOMPARE(result.exitCode, 0);
}

// Four statuses: 0 for answers, 1 for a refusal or a malformed line, 2 for a command line not
// understood and 3 for reading or writing that failed.
void CliTest::exitStatus_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");

    const QString batch = u"\"$K\" batch <\"$IN\""_s;
    // These two differ in what is wrong: this one is a whole position that does not exist, the
    // next lacks a field. In a batch only the second kind changes the status.
    const QByteArray refused = "to-chapters\t1\t44\t1\n";
    const QByteArray malformed = "to-chapters\t1\t44\n";
    QTest::newRow("convert answered") << u"\"$K\" convert --to-sedarim 1 27 1"_s << QByteArray() << 0;
    QTest::newRow("convert refused") << u"\"$K\" convert --to-chapters 1 44 1"_s << QByteArray() << 1;
    QTest::newRow("usage error") << u"\"$K\" convert 1 44 1"_s << QByteArray() << 2;
    QTest::newRow("batch with a refusal") << batch << refused << 0;
    // The malformed line stands between two refusals, so neither the first line nor the last
    // decides the status; one bad line anywhere is enough.
    QTest::newRow("batch with a malformed line") << batch << refused + malformed + refused << 1;
    // Both things go wrong, and the failed write wins: 3 and not 1, since the answers were lost.
    QTest::newRow("a failed write before a malformed line")
        << batch + u" >/dev/full 2>/dev/null"_s << manyLines() + malformed << 3;
    QTest::newRow("convert a reference") << u"\"$K\" convert 'Gen 27:5'"_s << QByteArray() << 0;
    // The direction agrees with the reference here and is accepted; usageError_data has the row
    // where it does not.
    QTest::newRow("convert a reference given its direction")
        << u"\"$K\" convert --to-chapters 'בראשית סדר כד ה'"_s << QByteArray() << 0;
    QTest::newRow("convert a reference refused") << u"\"$K\" convert 'Gen 51:1'"_s << QByteArray() << 1;
    // The first verse exists and only the end of the range does not, which is enough to refuse the
    // whole.
    QTest::newRow("convert a range refused at its end") << u"\"$K\" convert 'Gen 50:1-51:1'"_s << QByteArray() << 1;
    QTest::newRow("convert a reference not read") << u"\"$K\" convert 'Gen 27:' 2>/dev/null"_s << QByteArray() << 2;
    QTest::newRow("batch with a refused reference") << batch << QByteArray("Gen 51:1\n") << 0;
    QTest::newRow("batch with a reference not read") << batch << QByteArray("Gen 27:5\nGen 27:\nGen 27:5\n") << 1;
    QTest::newRow("read a chapter") << u"\"$K\" read Gen 27 >/dev/null"_s << QByteArray() << 0;
    QTest::newRow("read a chapter refused") << u"\"$K\" read 'Gen 51'"_s << QByteArray() << 1;
    // Here read ends with 1 for a text that makes convert end with 2, two rows of this table that
    // must not be made alike by accident.
    QTest::newRow("read a reference not read") << u"\"$K\" read 'Gen 27:'"_s << QByteArray() << 1;
    QTest::newRow("read to a full disk") << u"\"$K\" read 'Ps 119' >/dev/full 2>/dev/null"_s << QByteArray() << 3;
    QTest::newRow("search found") << u"\"$K\" search בראשית 2>/dev/null"_s << QByteArray() << 0;
    // Finding nothing is told by the status, as grep does, so a script can ask whether a word
    // occurs.
    QTest::newRow("search nothing found") << u"\"$K\" search זזזז 2>/dev/null"_s << QByteArray() << 1;
    // The vowel point does not count as a letter: what is left to search for is a single
    // consonant.
    QTest::newRow("search too short") << u"\"$K\" search 'אְ' 2>/dev/null"_s << QByteArray() << 1;
    QTest::newRow("search too many") << u"\"$K\" search ה׳ 2>/dev/null"_s << QByteArray() << 1;
    QTest::newRow("search to a full disk") << u"\"$K\" search אור >/dev/full 2>/dev/null"_s << QByteArray() << 3;
}

void CliTest::exitStatus()
{
    QFETCH(QString, script);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);

    // Only the status is compared; where a script sends errors to /dev/null, that merely keeps
    // them out of the way.
    QCOMPARE(runShell(script, input).exitCode, exitCode);
}

// The number of answers tells how many lines were seen: a line end counted twice shows as an extra
// "error" for the empty line it makes.
void CliTest::lineEnds_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("osis"); // of each answer, "error" for an error

    QTest::newRow("LF") << QByteArray("to-sedarim\t1\t1\t1\nto-sedarim\t1\t1\t2\n")
                        << QStringList{u"Gen.1.1"_s, u"Gen.1.2"_s};
    // Taken as two ends, CR LF would give an error after each answer.
    QTest::newRow("CR LF, one line end") << QByteArray("to-sedarim\t1\t1\t1\r\nto-sedarim\t1\t1\t2\r\n")
                                         << QStringList{u"Gen.1.1"_s, u"Gen.1.2"_s};
    QTest::newRow("lone CR") << QByteArray("to-sedarim\t1\t1\t1\rto-sedarim\t1\t1\t2\r")
                             << QStringList{u"Gen.1.1"_s, u"Gen.1.2"_s};
    // The first CR ends the first line, and the CR LF after it ends an empty second one, which is
    // an error. The last line has no end and is answered.
    QTest::newRow("CR CR LF, two line ends") << QByteArray("to-sedarim\t1\t1\t1\r\r\nto-sedarim\t1\t1\t2")
                                             << QStringList{u"Gen.1.1"_s, u"error"_s, u"Gen.1.2"_s};
    QTest::newRow("mark at the start") << QByteArray("\xEF\xBB\xBFto-sedarim\t1\t1\t1\nto-sedarim\t1\t1\t2\n")
                                       << QStringList{u"Gen.1.1"_s, u"Gen.1.2"_s};
    // Past the start of the input the mark is part of the text, so the first field is no longer a
    // direction.
    QTest::newRow("mark at the start of a later line")
        << QByteArray("to-sedarim\t1\t1\t1\n\xEF\xBB\xBFto-sedarim\t1\t1\t2\n")
        << QStringList{u"Gen.1.1"_s, u"error"_s};
    // Once the mark is skipped there is no line at all, so not even an error comes.
    QTest::newRow("nothing but the mark") << QByteArray("\xEF\xBB\xBF") << QStringList{};
    // The mark counts against no line's length.
    const QByteArray start = "to-sedarim\t1\t27\t";
    // Exactly 64 KiB: 16 bytes of start, 65,519 blanks and the 1. The blanks belong to the verse's
    // field, where they are allowed before a number.
    const QByteArray longest = start + QByteArray(MaxLine - start.size() - 1, ' ') + '1';
    // With the mark's three bytes counted, the line would be over the limit and refused.
    QTest::newRow("mark before a first line of 64 KiB") << "\xEF\xBB\xBF" + longest + "\nto-sedarim\t1\t1\t1\n"
                                                        << QStringList{u"Gen.27.1"_s, u"Gen.1.1"_s};
    // One blank more makes 65,537 bytes, the first length that is refused. The line after it has
    // to be answered nonetheless.
    QTest::newRow("mark before a first line a byte longer") << "\xEF\xBB\xBF " + longest + "\nto-sedarim\t1\t1\t1\n"
                                                            << QStringList{u"error"_s, u"Gen.1.1"_s};
}

void CliTest::lineEnds()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, osis);

    const Run result = run({u"batch"_s}, input);
    QStringList found;
    // The last column is the English reference, which for the verses used here is the same as the
    // OSIS one.
    for (const QString &row : result.out.split(u'\n', Qt::SkipEmptyParts))
        found += row.startsWith(u"error\t"_s) ? u"error"_s : row.section(u'\t', -1);
    QCOMPARE(found, osis);
}

// A reader that sends one line and waits for its answer before the next, as
// a program driving kavmelo-cli through two pipes does.
void CliTest::lineBufferedAnswersEachLine()
{
    // A process of its own and not run(), which hands over all the input at once; here the input
    // has to stay open while the answers are read.
    QProcess process;
    process.start(QStringLiteral(KAVMELO_CLI), {u"batch"_s, u"--line-buffered"_s, u"--json"_s});
    QVERIFY(process.waitForStarted(10000));
    const struct
    {
        QByteArray line;
        // How the answer ends, enough to tell which line it belongs to.
        QByteArray answered;
    } exchanges[] = {
        {"to-sedarim\t1\t27\t1\n",
         "\"kjv\": \"Gen.27.1\", \"parasha\": {\"name\": \"Toldot\", \"name_he\": \"תולדות\", \"aliyah\": 5}}\n"},
        {"to-sedarim\tPs\t150\t6\r\n", "\"kjv\": \"Ps.150.6\"}\n"},
        {"to-sedarim\t1\t1\n", "\"line\": 3}\n"},
        {"to-chapters\t14\t1\t5\r", "\"kjv\": \"Ruth.1.5\"}\n"},
        {"\nto-sedarim\t1\t27\t2\n", "\"aliyah\": 5}}\n"},
    };
    for (const auto &exchange : exchanges) {
        process.write(exchange.line);
        QElapsedTimer waited;
        waited.start();
        QByteArray answer;
        // An answer may arrive in pieces, so reading goes on to its line end. A program that holds
        // its answer back runs into the ten seconds and fails the check below.
        while (!answer.endsWith('\n') && waited.elapsed() < 10000) {
            // Each wait gets what is left of the ten seconds, so several pieces do not add up to a
            // longer time.
            if (process.waitForReadyRead(10000 - int(waited.elapsed())))
                answer += process.readAllStandardOutput();
        }
        QVERIFY2(answer.endsWith(exchange.answered), answer.constData());
        // One answer to one line; a second one that came along with it would be taken for the next
        // line's.
        QCOMPARE(answer.count('\n'), 1);
    }
    // The end of the input is what ends the batch. Until here the process must still be running.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    // Nothing was held back to the end: each answer had already come in its turn.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    // The third line was malformed.
    QCOMPARE(process.exitCode(), 1);
}

// The same batch file gives the same answers on machines set up for German
// and for American English; convert reads as the window does, in the user's
// locale.
void CliTest::sameNumbersInEveryLocale()
{
    // The first two lines mean different numbers in the two locales, and the third has none of the
    // signs in question.
    const QByteArray input = "to-sedarim\t1\t1,000\t1\nto-sedarim\t1\t1.000\t1\nto-sedarim\t1\t27\t1\n";
    const Run german = run({u"batch"_s}, input, u"de_DE.UTF-8"_s);
    const Run american = run({u"batch"_s}, input, u"en_US.UTF-8"_s);
    QCOMPARE(german.exitCode, 0);
    QCOMPARE(german.out, american.out);
    // Both locales also agree with run's default, so the reading is the C one and not merely the
    // same in both.
    QCOMPARE(german.out, run({u"batch"_s}, input).out);
    // Without --locale, convert goes by the environment: in German 1,000 is chapter 1 and
    // answered, in American English chapter 1000 and refused.
    const QStringList arguments{u"convert"_s, u"--to-sedarim"_s, u"1"_s, u"1,000"_s, u"1"_s};
    QCOMPARE(run(arguments, {}, u"de_DE.UTF-8"_s).exitCode, 0);
    QCOMPARE(run(arguments, {}, u"en_US.UTF-8"_s).exitCode, 1);
}

// The list of names: a heading, the 24 seder-books and the 39 chapter-books,
// each with its stored name first among its spellings, an OSIS identifier for
// exactly the chapter-books, and no spelling that two books of a list share.
void CliTest::booksTable()
{
    const Run result = run({u"books"_s});
    QCOMPARE(result.exitCode, 0);
    QStringList rows = result.out.split(u'\n');
    QCOMPARE(rows.takeLast(), QString());
    QCOMPARE(rows.takeFirst(), u"division\tnumber\tname\tenglish\tosis\tspellings"_s);
    // 24 and 39 make 63 rows, the seder-books first; the index below relies on that order.
    QCOMPARE(rows.size(), SdrBookCount + PrkBookCount);
    QStringList osis;
    QHash<QString, QString> bookOfSpelling;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QStringList columns = rows[i].split(u'\t');
        QCOMPARE(columns.size(), 6);
        const bool sdrBook = i < SdrBookCount;
        // The number starts again at 1 in the second list: row 24, counted from 0, is chapter-book
        // 1.
        const int number = int(sdrBook ? i + 1 : i + 1 - SdrBookCount);
        QCOMPARE(columns[0], sdrBook ? u"seder-book"_s : u"chapter-book"_s);
        QCOMPARE(columns[1].toInt(), number);
        // The stored names have blanks at their ends, which this table leaves off, unlike
        // convert's plain answers.
        QCOMPARE(columns[2], q(sdrBook ? SdrBookNames(number) : PrkBookNames(number)).trimmed());
        QVERIFY(!columns[3].isEmpty());
        // Empty for a seder-book and filled for a chapter-book; the one comparison tests both.
        QCOMPARE(columns[4].isEmpty(), sdrBook);
        if (!sdrBook)
            osis += columns[4];
        const QStringList spellings = columns[5].split(u';');
        QCOMPARE(spellings.first(), columns[2]);
        QVERIFY2(spellings.contains(columns[3]), qPrintable(rows[i]));
        QVERIFY2(sdrBook || spellings.contains(columns[4]), qPrintable(rows[i]));
        for (const QString &spelling : spellings) {
            QVERIFY2(!spelling.isEmpty() && spelling.trimmed() == spelling, qPrintable(rows[i]));
            // The kind of book is part of the key, since the two lists may share a name, as both
            // have Psalms. Lower case makes two spellings that differ only in their capitals meet.
            const QString key = columns[0] + u' ' + spelling.toLower();
            // The same spelling may come again for the same book; for another book of the list it
            // would make the name ambiguous.
            QVERIFY2(!bookOfSpelling.contains(key) || bookOfSpelling[key] == columns[1], qPrintable(key));
            bookOfSpelling.insert(key, columns[1]);
        }
    }
    // The identifiers were gathered in the order of the rows, so this fixes their order as well as
    // their spelling.
    QCOMPARE(osis, OsisBooks);

    const Run json = run({u"books"_s, u"--json"_s});
    const QStringList objects = json.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(objects.size(), rows.size());
    // Behind the 24 seder-books, index 26 counted from 0 is chapter-book 27.
    const QJsonObject psalms = QJsonDocument::fromJson(objects[SdrBookCount + 26].toUtf8()).object();
    QCOMPARE(psalms[u"division"_s].toString(), u"chapter-book"_s);
    QCOMPARE(psalms[u"number"_s].toInt(), 27);
    QCOMPARE(psalms[u"name"_s].toString(), u"תהילים"_s);
    QCOMPARE(psalms[u"english"_s].toString(), u"Psalms"_s);
    QCOMPARE(psalms[u"osis"_s].toString(), u"Ps"_s);
    // The spellings of one book in full and in their order: the stored name, the English one and
    // the OSIS identifier come first.
    QCOMPARE(psalms[u"spellings"_s].toVariant().toStringList(),
             (QStringList{u"תהילים"_s, u"תהלים"_s, u"Psalms"_s, u"Ps"_s, u"Psalm"_s, u"PSA"_s, u"Pss"_s, u"Tehillim"_s,
                          u"Tehilim"_s, u"Tehillym"_s, u"Psm"_s, u"Pslm"_s, u"Psalter"_s, u"תה׳"_s}));
}

// Every spelling that books lists, in the case given and in capitals, and
// some blanks around it, answers as the book's number does, in its list.
void CliTest::everySpellingNamesItsBook()
{
    const Run books = run({u"books"_s});
    // Two batches that differ in the book's field alone, line for line, so their outputs can be
    // compared whole.
    QByteArray byNumber;
    QByteArray bySpelling;
    int lines = 0;
    // The first line is the heading.
    for (const QString &row : books.out.split(u'\n', Qt::SkipEmptyParts).sliced(1)) {
        const QStringList columns = row.split(u'\t');
        // The direction picks the list in which the name is looked up, so each spelling is tried
        // in its own list. Unit 1, verse 1 exists in every book.
        const QByteArray direction = columns[0] == u"seder-book" ? "to-chapters\t" : "to-sedarim\t";
        for (const QString &spelling : columns[5].split(u';')) {
            // Two ways of typing for each spelling, so the capitals and the blanks around the name
            // are tested for all of them.
            for (const QString &typed : {spelling, u" "_s + spelling.toUpper() + u"  "_s}) {
                byNumber += direction + columns[1].toUtf8() + "\t1\t1\n";
                bySpelling += direction + typed.toUtf8() + "\t1\t1\n";
                ++lines;
            }
        }
    }
    // More than one spelling for a book on average; a list of names that came back almost empty
    // would otherwise pass the comparisons with little tested.
    QVERIFY(lines > 2 * (SdrBookCount + PrkBookCount));
    const Run numbered = run({u"batch"_s}, byNumber);
    const Run spelled = run({u"batch"_s}, bySpelling);
    // An unknown spelling would make its line malformed and the status 1.
    QCOMPARE(spelled.exitCode, 0);
    QCOMPARE(spelled.out.count(u'\n'), lines);
    QCOMPARE(spelled.out, numbered.out);
}

void CliTest::namesOfBibleSoftware_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("answer"); // the OSIS reference of unit 1, verse 1, or the error

    const QString sedarim = u"to-sedarim"_s;
    const QString chapters = u"to-chapters"_s;
    // The first verse of the book, or of the first chapter-book of a
    // seder-book, identifies it.
    const struct
    {
        // Chooses the direction, and with it the list in which the name is looked up.
        bool fromChapters;
        const char16_t *name;
        const char16_t *osis;
    } names[] = {
        {true, u"1 Sam", u"1Sam"},
        {true, u"2 Kgs", u"2Kgs"},
        {true, u"1 Chr", u"1Chr"},
        {true, u"Pss", u"Ps"},
        {true, u"Qoh", u"Eccl"},
        {true, u"Cant", u"Song"},
        {true, u"EXO", u"Exod"},
        {true, u"1SA", u"1Sam"},
        {true, u"SNG", u"Song"},
        {true, u"EZK", u"Ezek"},
        {true, u"JOL", u"Joel"},
        {true, u"NAM", u"Nah"},
        {true, u"Gen.", u"Gen"},
        {true, u"Prov.", u"Prov"},
        {true, u"Psalm", u"Ps"},
        {true, u"Psa", u"Ps"},
        {true, u"Canticles", u"Song"},
        {true, u"Qoheleth", u"Eccl"},
        {true, u"Bereshit", u"Gen"},
        {true, u"Bereishit", u"Gen"},
        {true, u"Bereishis", u"Gen"},
        {true, u"Shemot", u"Exod"},
        {true, u"Tehillim", u"Ps"},
        {true, u"Mishlei", u"Prov"},
        {true, u"Kohelet", u"Eccl"},
        {true, u"Shir HaShirim", u"Song"},
        {true, u"1  sam.", u"1Sam"},
        {true, u"II Kgs", u"2Kgs"},
        {true, u"Second Kings", u"2Kgs"},
        {true, u"1st Chronicles", u"1Chr"},
        {true, u"Divrei HaYamim Bet", u"2Chr"},
        {true, u"Shmuel Alef", u"1Sam"},
        {true, u"1Kings", u"1Kgs"},
        {false, u"Bereshit", u"Gen"},
        {false, u"Tehillim", u"Ps"},
        {false, u"Shir HaShirim", u"Song"},
        {false, u"Divrei HaYamim", u"1Chr"},
        {false, u"Qoheleth", u"Eccl"},
        {false, u"Shmuel", u"1Sam"},
        {false, u"Trei Asar", u"Hos"},
        {false, u"Melachim", u"1Kgs"},
    };
    for (const auto &book : names) {
        // Each name is tried with unit 1, verse 1, so the expected reference is the book's
        // identifier with .1.1 after it.
        const QString name = QString::fromUtf16(book.name);
        QTest::addRow("from %s, %s", book.fromChapters ? "chapters" : "sedarim", qPrintable(name))
            << (book.fromChapters ? sedarim : chapters) << name << QString::fromUtf16(book.osis) + u".1.1"_s;
    }

    // The same name is answered from sedarim, in the table above; from chapters it leaves two
    // books open.
    QTest::newRow("a seder-book of two, from chapters")
        << sedarim << u"Divrei HaYamim"_s
        << u"error\tline 1: \"Divrei HaYamim\" could mean chapter-book 38 (1 Chronicles) or 39 (2 Chronicles), which "
           u"seder-book 24 (Chronicles) holds"_s;
    // The full stop does not hinder finding the name, yet the message quotes the name as it was
    // typed.
    QTest::newRow("a seder-book of two, full stop kept in the error")
        << sedarim << u"Shmuel."_s
        << u"error\tline 1: \"Shmuel.\" could mean chapter-book 8 (1 Samuel) or 9 (2 Samuel), which seder-book 8 "
           u"(Samuel) holds"_s;
    QTest::newRow("a chapter-book, from sedarim")
        << chapters << u"1 Sam"_s
        << u"error\tline 1: \"1 Sam\" is chapter-book 8 (1 Samuel); from sedarim give seder-book 8 (Samuel), which "
           u"holds it"_s;
    // The code is known among the chapter-books and leads to seder-book 13, one of whose twelve
    // books it names.
    QTest::newRow("a code of a chapter-book, from sedarim")
        << chapters << u"NAM"_s
        << u"error\tline 1: \"NAM\" is chapter-book 21 (Nahum); from sedarim give seder-book 13 (The Twelve), which "
           u"holds it"_s;
    // One full stop after a name is passed over, as in "Gen." above; a second one is not.
    QTest::newRow("two full stops") << sedarim << u"Gen.."_s << u"error\tline 1: "_s + NoPrkBook;
    // Blanks count inside a name, though several between two words are as good as one: "1  sam."
    // is found.
    QTest::newRow("a blank inside a name") << sedarim << u"Ge n"_s << u"error\tline 1: "_s + NoPrkBook;
    // The blank after it does not turn the number into a name.
    QTest::newRow("a numeral alone") << sedarim << u"1 "_s << u"Gen.1.1"_s;
}

// The names that Bible software and students write, each in the list where
// it names a book, and in the other an error that names the books.
void CliTest::namesOfBibleSoftware()
{
    QFETCH(QString, direction);
    QFETCH(QString, name);
    QFETCH(QString, answer);

    const Run result = run({u"batch"_s}, (direction + u'\t' + name + u"\t1\t1\n"_s).toUtf8());
    // Takes off the line end, so that an error can be compared whole.
    const QString row = result.out.chopped(1);
    // The references are the last two columns, OSIS and then English, so the one before the last
    // is wanted. Counting from the end does not depend on how many columns stand before them.
    QCOMPARE(row.startsWith(u"error\t"_s) ? row : row.section(u'\t', -2, -2), answer);
}

// The answers may outnumber the lines, since a line with a list gives one answer for each of its
// parts.
void CliTest::referenceLines_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QStringList>("answers"); // the osis field, first and last of a range, or the error
    QTest::addColumn<int>("exitCode");

    QTest::newRow("the tables' numbering")
        << QStringList{}
        << u"Gen 27:5\nבראשית סדר כד ה\nGnn 1:1\nGen 27:5-8\nto-sedarim\tGen\t27\t5\nPsalm 51, title\n"
           u"רות פסוק כג\nGen 51:1\nGen 1:1, 3; 2:4\nPs 23\n"_s
        << QStringList{u"Gen.27.5"_s,
                       u"Gen.27.5"_s,
                       u"error line 3: no book named 'Gnn'"_s,
                       u"range Gen.27.5 Gen.27.8"_s,
                       u"Gen.27.5"_s,
                       u"range Ps.51.1 Ps.51.2"_s,
                       u"Ruth.2.1"_s,
                       u"error בספר בראשית יש 50 פרקים"_s,
                       u"Gen.1.1"_s,
                       u"Gen.1.3"_s,
                       u"Gen.2.4"_s,
                       u"range Ps.23.1 Ps.23.6"_s}
        << 1;
    // The answers are in the Leningrad numbering whatever the input was in: English 51:1 is 51:3
    // there, behind the title's two verses. A single English verse may become a range, as 1 Samuel
    // 20:42 does, and a whole psalm starts after its title, 3:2. Joel 4 is refused with its line's
    // number, and yet the status is 0, because the line could be read.
    QTest::newRow("the English numbering")
        << QStringList{u"--numbering=kjv"_s}
        << u"Psalms 51:1\nPsalm 3, title\nExodus 20:13–16\nJoel 4:1\nבראשית סדר כד ה\n1 Kings 18:33–34\n"
           u"1Sam.20.42\n1Kgs.22.43\n1Chr.12.4\nPs 3\n"_s
        << QStringList{u"Ps.51.3"_s,
                       u"Ps.3.1"_s,
                       u"Exod.20.13-Exod.20.16"_s,
                       u"error line 4: Joel has 3 chapters in the kjv numbering"_s,
                       u"Gen.27.5"_s,
                       u"1Kgs.18.34"_s,
                       u"range 1Sam.20.42 1Sam.21.1"_s,
                       u"range 1Kgs.22.43 1Kgs.22.44"_s,
                       u"range 1Chr.12.4 1Chr.12.5"_s,
                       u"range Ps.3.2 Ps.3.9"_s}
        << 0;
    // These are OSIS references as the program writes them, so its own output can be read in
    // again. A range over the end of a chapter, 25:19 to 26:1, is one verse of the tables and
    // gives one answer.
    QTest::newRow("the Leningrad numbering")
        << QStringList{u"--numbering=wlc"_s} << u"Exod.20.13-Exod.20.16\nNum.25.19-Num.26.1\nJoel.4.1\n"_s
        << QStringList{u"Exod.20.13-Exod.20.16"_s, u"Num.25.19-Num.26.1"_s, u"Joel.4.1"_s} << 0;
}

// A batch line of one field is a reference, read in the numbering given,
// beside the lines of four fields; one that cannot be read is an error that
// names its line.
void CliTest::referenceLines()
{
    QFETCH(QStringList, options);
    QFETCH(QString, lines);
    QFETCH(QStringList, answers);
    QFETCH(int, exitCode);

    const Run result = run(QStringList{u"batch"_s, u"--json"_s} + options, lines.toUtf8());
    QStringList found;
    for (const QString &line : result.out.split(u'\n', Qt::SkipEmptyParts)) {
        // The answer's kind shows in its keys: error for an error, first and last for a range, and
        // osis directly for a single verse.
        const QJsonObject answer = QJsonDocument::fromJson(line.toUtf8()).object();
        if (answer.contains(u"error"_s))
            found += u"error "_s + answer[u"error"_s].toString();
        else if (answer.contains(u"first"_s))
            found +=
                u"range "_s + answer[u"first"_s][u"osis"_s].toString() + u' ' + answer[u"last"_s][u"osis"_s].toString();
        else
            found += answer[u"osis"_s].toString();
    }
    QCOMPARE(found, answers);
    QCOMPARE(result.exitCode, exitCode);
}

// convert answers a list part by part: in JSON a line each, without it a
// block each with an empty line between; a part refused refuses the whole.
void CliTest::referenceListAnsweredPartByPart()
{
    // The second part takes its chapter from the first, so "3" is 1:3, while 51:1 brings its own
    // and does not exist.
    const Run json = run({u"convert"_s, u"Gen 1:1, 3; 51:1"_s, u"--json"_s});
    const QStringList lines = json.out.split(u'\n', Qt::SkipEmptyParts);
    // The two parts before the refused one are still answered, each in its place.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(QJsonDocument::fromJson(lines[1].toUtf8()).object()[u"osis"_s].toString(), u"Gen.1.3"_s);
    QVERIFY(QJsonDocument::fromJson(lines[2].toUtf8()).object().contains(u"error"_s));
    QCOMPARE(json.exitCode, 1);

    const Run plain = run({u"convert"_s, u"בראשית כז ה, ו"_s});
    // An empty field still has its name and a tab on its line, so an empty line occurs only
    // between two blocks.
    const QStringList blocks = plain.out.split(u"\n\n"_s);
    QCOMPARE(blocks.size(), 2);
    QVERIFY2(blocks[1].contains(u"\nosis\tGen.27.6\n"_s), qPrintable(plain.out));
    QCOMPARE(plain.exitCode, 0);
}

// An empty hint in a row means that the answer must not have the key at all.
void CliTest::refusalHints_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("hint"); // the JSON answer's "hint", none for a refusal without one

    // The tables give chapter 25 no verse 19; the verse begins their 26:1.
    QTest::newRow("Numbers 25:19, in the Leningrad numbering")
        << QStringList{u"convert"_s, u"במד׳ כה יט"_s}
        << u"Num 25:19 is not in the tables' numbering; in the Leningrad numbering (--numbering wlc) it is the tables' 26:1"_s;
    // The tables have three chapters in Malachi, so the whole chapter 4 is missing and not only
    // the verse.
    QTest::newRow("Malachi 4:5, in English Bibles")
        << QStringList{u"convert"_s, u"Mal 4:5"_s}
        << u"Mal 4:5 is not in the tables' numbering; in the English numbering (--numbering kjv) it is the tables' 3:23"_s;
    // The hint names the numbering that was asked for, not the tables, as the one that lacks the
    // verse.
    QTest::newRow("refused in wlc, in English Bibles")
        << QStringList{u"convert"_s, u"--numbering"_s, u"wlc"_s, u"--to-sedarim"_s, u"Mal"_s, u"4"_s, u"5"_s}
        << u"Mal 4:5 is not in the Leningrad numbering; in the English numbering (--numbering kjv) it is the tables' 3:23"_s;
    // The range begins at a verse that exists, so the hint has to name its end, 2:28.
    QTest::newRow("the last verse of a range")
        << QStringList{u"convert"_s, u"Joel 2:20-28"_s}
        << u"Joel 2:28 is not in the tables' numbering; in the English numbering (--numbering kjv) it is the tables' 3:1"_s;
    QTest::newRow("in no numbering") << QStringList{u"convert"_s, u"Gen 51:1"_s} << QString();
    // The verse exists in the numbering read, but the tables do not count it, so there is no place
    // to point to.
    QTest::newRow("a verse the tables do not count")
        << QStringList{u"convert"_s, u"--numbering"_s, u"wlc"_s, u"Josh 21:36"_s} << QString();
    // The seder side has one numbering, so there is no other to look in.
    QTest::newRow("from sedarim") << QStringList{u"convert"_s, u"בראשית סדר 99 1"_s} << QString();
}

// A position refused in the numbering read but present in another says in
// its answer where, and how to ask for it.
void CliTest::refusalHints()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, hint);

    // Added after the row's own arguments, as options are accepted behind the values.
    const Run result = run(arguments + QStringList{u"--json"_s});
    QCOMPARE(result.exitCode, 1);
    const QJsonObject answer = QJsonDocument::fromJson(result.out.toUtf8()).object();
    QVERIFY2(answer.contains(u"error"_s), qPrintable(result.out));
    QCOMPARE(answer[u"hint"_s].toString(), hint);
    // A key that is missing also reads as an empty text, so the line above alone would let an
    // empty hint pass.
    QCOMPARE(answer.contains(u"hint"_s), !hint.isEmpty());
}

// Both columns hold the book, the unit and the verse as three arguments.
void CliTest::numbering_data()
{
    QTest::addColumn<QString>("numbering");
    QTest::addColumn<QStringList>("typed"); // book, chapter and verse
    QTest::addColumn<QStringList>("tables"); // the same verse as the tables number it

    const QString wlc = u"wlc"_s;
    const QString kjv = u"kjv"_s;
    // The Leningrad verses 20:13 to 20:16 are all within the tables' 20:13, so the third of them
    // leads there too.
    QTest::newRow("Exodus 20:15, a commandment")
        << wlc << QStringList{u"Exod"_s, u"20"_s, u"15"_s} << QStringList{u"Exod"_s, u"20"_s, u"13"_s};
    QTest::newRow("Numbers 25:19") << wlc << QStringList{u"Num"_s, u"25"_s, u"19"_s}
                                   << QStringList{u"Num"_s, u"26"_s, u"1"_s};
    // The verse changes its chapter on the way: the tables have it as the last of chapter 31.
    QTest::newRow("Genesis 32:1") << wlc << QStringList{u"Gen"_s, u"32"_s, u"1"_s}
                                  << QStringList{u"Gen"_s, u"31"_s, u"55"_s};
    // Two verses fewer are counted in the tables up to here, 21:36 among them, so 45 becomes 43.
    QTest::newRow("Joshua 21:45") << wlc << QStringList{u"Josh"_s, u"21"_s, u"45"_s}
                                  << QStringList{u"Josh"_s, u"21"_s, u"43"_s};
    // English Bibles do not number the title, which is verse 1 of the tables, so each verse is one
    // higher there.
    QTest::newRow("Psalm 3:1 of English Bibles")
        << kjv << QStringList{u"Ps"_s, u"3"_s, u"1"_s} << QStringList{u"Ps"_s, u"3"_s, u"2"_s};
    QTest::newRow("1 Kings 18:33, the first of two")
        << kjv << QStringList{u"1Kgs"_s, u"18"_s, u"33"_s} << QStringList{u"1Kgs"_s, u"18"_s, u"33"_s};
    QTest::newRow("1 Kings 18:34") << kjv << QStringList{u"1Kgs"_s, u"18"_s, u"34"_s}
                                   << QStringList{u"1Kgs"_s, u"18"_s, u"34"_s};
    QTest::newRow("Malachi 4:6") << kjv << QStringList{u"Mal"_s, u"4"_s, u"6"_s}
                                 << QStringList{u"Mal"_s, u"3"_s, u"24"_s};
    // 2:28 in letters becomes 3:1 in letters. Had the program changed it into digits on the way,
    // the text fields of the two answers would differ.
    QTest::newRow("in letters, kept in letters")
        << kjv << QStringList{u"Joel"_s, u"ב"_s, u"כח"_s} << QStringList{u"Joel"_s, u"ג"_s, u"א"_s};
    // Naming the tables' numbering is the same as naming none.
    QTest::newRow("the tables' own") << u"tables"_s << QStringList{u"Exod"_s, u"20"_s, u"15"_s}
                                     << QStringList{u"Exod"_s, u"20"_s, u"15"_s};
    // What cannot be read cannot be renumbered either; it goes on as it was typed and gets the
    // same refusal as without the option.
    QTest::newRow("a verse the window cannot read")
        << kjv << QStringList{u"Ps"_s, u"3"_s, u"1x"_s} << QStringList{u"Ps"_s, u"3"_s, u"1x"_s};
}

// A verse typed in another numbering answers, in every field and with the
// same exit status, as the verse of the tables that holds it.
void CliTest::numbering()
{
    QFETCH(QString, numbering);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, tables);

    const QStringList convert{u"convert"_s, u"--to-sedarim"_s, u"--json"_s};
    const Run inNumbering = run(convert + QStringList{u"--numbering"_s, numbering} + typed);
    const Run inTables = run(convert + tables);
    // The two outputs are compared whole, so the text fields and the message must not show that
    // another numbering was typed.
    QCOMPARE(inNumbering.out, inTables.out);
    QCOMPARE(inNumbering.exitCode, inTables.exitCode);
}

// The error names the numbering read; the hint is empty where no other numbering has the verse or
// the tables do not count it.
void CliTest::numberingRefusal_data()
{
    QTest::addColumn<QString>("numbering");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("hint"); // where another numbering has the verse

    QTest::newRow("past a chapter's verses") << u"wlc"_s << QStringList{u"Exod"_s, u"20"_s, u"27"_s}
                                             << u"Exodus 20 has 26 verses in the wlc numbering"_s << QString();
    QTest::newRow("a verse that the tables do not count")
        << u"wlc"_s << QStringList{u"Josh"_s, u"21"_s, u"36"_s}
        << u"Joshua 21:36 in the wlc numbering is not counted in the tables"_s << QString();
    // The tables do have a Joel 4, so the hint points back to them.
    QTest::newRow("past a book's chapters")
        << u"kjv"_s << QStringList{u"Joel"_s, u"4"_s, u"1"_s} << u"Joel has 3 chapters in the kjv numbering"_s
        << u"Joel 4:1 is not in the English numbering; in the tables' numbering (--numbering tables) it is the tables' 4:1"_s;
    // The singular, "1 chapter", for a book that has no more.
    QTest::newRow("one chapter") << u"wlc"_s << QStringList{u"Obad"_s, u"2"_s, u"1"_s}
                                 << u"Obadiah has 1 chapter in the wlc numbering"_s << QString();
    // Typed in letters, ג and ט, and answered in digits, 3:9. The tables number the title as verse
    // 1 and so reach 9, the English numbering ends at 8. A single psalm is called Psalm in the
    // message.
    QTest::newRow("a psalm")
        << u"kjv"_s << QStringList{u"Ps"_s, u"ג"_s, u"ט"_s} << u"Psalm 3 has 8 verses in the kjv numbering"_s
        << u"Ps 3:9 is not in the English numbering; in the tables' numbering (--numbering tables) it is the tables' 3:9"_s;
    QTest::newRow("an English verse that the tables do not count")
        << u"kjv"_s << QStringList{u"Neh"_s, u"7"_s, u"68"_s}
        << u"Nehemiah 7:68 in the kjv numbering is not counted in the tables"_s << QString();
}

// A verse that the numbering does not have is refused in English: exit 1
// from convert, an answer that names its line in a batch, which goes on.
void CliTest::numberingRefusal()
{
    QFETCH(QString, numbering);
    QFETCH(QStringList, typed);
    QFETCH(QString, error);
    QFETCH(QString, hint);

    const Run converted = run(QStringList{u"convert"_s, u"--to-sedarim"_s, u"--numbering="_s + numbering} + typed);
    // The hint has a line of its own, and that line is missing where there is none.
    QCOMPARE(converted.out, u"error\t"_s + error + (hint.isEmpty() ? QString() : u"\nhint\t"_s + hint) + u"\n"_s);
    QCOMPARE(converted.exitCode, 1);
    // The first line converts from sedarim, where the numbering has no say; its answer shows that
    // a batch with the option still takes both directions, and makes the refused line the second.
    const QByteArray lines = "to-chapters\t14\t1\t5\nto-sedarim\t" + typed.join(u'\t').toUtf8() + '\n';
    const Run batch = run({u"batch"_s, u"--json"_s, u"--numbering"_s, numbering}, lines);
    QString lineError = lineErrorJson(2, error);
    // The error ends in a brace and a line end, so two characters before the end is the place just
    // inside the object.
    if (!hint.isEmpty())
        lineError.insert(lineError.size() - 2, u", \"hint\": \""_s + hint + u'"');
    QCOMPARE(batch.out, ruthVerse5(u"1"_s) + lineError);
    // A verse that the numbering lacks is a refusal: the answer gives the line's number, but the
    // status stays 0.
    QCOMPARE(batch.exitCode, 0);
}

void CliTest::numberingsRoundTrip_data()
{
    QTest::addColumn<Numbering>("numbering");
    QTest::addColumn<QString>("name");

    QTest::newRow("wlc") << Numbering::Leningrad << u"wlc"_s;
    QTest::newRow("kjv") << Numbering::English << u"kjv"_s;
}

// Every verse of the tables, typed as the first verse of its reference in
// the numbering, answers as the verse itself does, but where an earlier
// verse of the tables shares that verse, and a psalm's title, which English
// Bibles do not number.
void CliTest::numberingsRoundTrip()
{
    QFETCH(Numbering, numbering);
    QFETCH(QString, name);

    // The two batches stay in step: line n of one asks in the tables' numbering for what line n of
    // the other asks in the numbering tested.
    QByteArray asTables;
    QByteArray asNumbering;
    int typed = 0;
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        // Started anew for each book, as a chapter and verse alone do not say which book they
        // belong to. It is kept over the end of a chapter, since a verse of one chapter may belong
        // to the last verse of another.
        ChapterVerse before;
        for (qint16 chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (qint16 verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                const BibleReference reference = referenceIn(numbering, book, chapter, verse);
                // English 1 Kings 22:43 holds two verses of the tables. The first of them is
                // typed; the second refers to the same English verse, which would answer as the
                // first, so it is left out.
                if (reference.isTitle() || reference.first == before)
                    continue;
                // The last verse and not the first, since the next verse of the tables can only
                // begin within the end of this one.
                before = reference.last;
                asTables += u"to-sedarim\t%1\t%2\t%3\n"_s.arg(book).arg(chapter).arg(verse).toUtf8();
                asNumbering += u"to-sedarim\t%1\t%2\t%3\n"_s.arg(book)
                                   .arg(reference.first.chapter)
                                   .arg(reference.first.verse)
                                   .toUtf8();
                ++typed;
            }
        }
    }
    // Of the 23,204 verses few may be left out; if the condition above skipped too many, the
    // comparison below would pass with little tested.
    QVERIFY(typed > 23000);
    const Run tables = run({u"batch"_s}, asTables);
    const Run other = run({u"batch"_s, u"--numbering"_s, name}, asNumbering);
    QCOMPARE(other.exitCode, 0);
    const QStringList expected = tables.out.split(u'\n');
    const QStringList answered = other.out.split(u'\n');
    // One answer for each line typed, and the empty piece after the last line end.
    QCOMPARE(answered.size(), typed + 1);
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(answered[i] == expected[i], qPrintable(u"line %1: %2"_s.arg(i + 1).arg(answered[i])));
}

// The position is kept as the window has it: a direction and a book by number, the unit and the
// verse as typed text, since letters and digits are read there.
void CliTest::windowCopiesTheAnswersReferences_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("verse");
    QTest::newRow("Genesis seder 24:5 in letters") << Direction::ModeSdrToPrk << 1 << u"כד"_s << u"ה"_s;
    QTest::newRow("Genesis seder 29:53") << Direction::ModeSdrToPrk << 1 << u"29"_s << u"53"_s;
    QTest::newRow("Genesis 32:1") << Direction::ModePrkToSdr << 1 << u"32"_s << u"1"_s;
    QTest::newRow("Genesis 32:33 of other editions") << Direction::ModePrkToSdr << 1 << u"32"_s << u"33"_s;
    QTest::newRow("Exodus 20:13") << Direction::ModePrkToSdr << 2 << u"20"_s << u"13"_s;
    QTest::newRow("Numbers 26:1") << Direction::ModePrkToSdr << 4 << u"26"_s << u"1"_s;
    QTest::newRow("Isaiah 63:19") << Direction::ModePrkToSdr << 12 << u"סג"_s << u"יט"_s;
    // The one row whose kjv field is empty, for which the test takes its own branch.
    QTest::newRow("Psalm 3's title") << Direction::ModePrkToSdr << 27 << u"3"_s << u"1"_s;
    QTest::newRow("Psalms 51:3") << Direction::ModePrkToSdr << 27 << u"51"_s << u"3"_s;
    QTest::newRow("Malachi 3:19") << Direction::ModePrkToSdr << 26 << u"3"_s << u"19"_s;
    QTest::newRow("Ruth from sedarim") << Direction::ModeSdrToPrk << 14 << u"א"_s << u"5"_s;
    QTest::newRow("Ruth from chapters") << Direction::ModePrkToSdr << 31 << u"2"_s << u"1"_s;
    QTest::newRow("Nehemiah 7:73 of other editions") << Direction::ModePrkToSdr << 37 << u"7"_s << u"73"_s;
}

// What the verse window copies after a press, the references of its
// decision, is what kavmelo-cli answers for it: the same OSIS reference, and
// the English numbering that its kjv field gives, as English Bibles write it.
void CliTest::windowCopiesTheAnswersReferences()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, unit);
    QFETCH(QString, verse);
    // The window's decision is made in this process, without a window. It reads numbers as C does,
    // which matches the locale that run gives the program; convert goes by its environment.
    const PressDecision decision = decidePress(mode, qint16(book), u(unit), u(verse), cNumberReading());
    const PressResult *press = std::get_if<PressResult>(&decision);
    // A refusal is another kind of decision and gives a null pointer here, so this has to stand
    // before the pointer is used.
    QVERIFY(press);
    const ResultReferences references = referencesOf(*press);

    // The same position as arguments; the book's number belongs to the list that the direction
    // picks.
    const Run result = run({u"convert"_s, mode == Direction::ModeSdrToPrk ? u"--to-chapters"_s : u"--to-sedarim"_s,
                            QString::number(book), unit, verse, u"--json"_s});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject answer = QJsonDocument::fromJson(result.out.toUtf8()).object();
    QCOMPARE(q(references.osis), answer[u"osis"_s].toString());

    // "Isa.63.19-Isa.64.1" is "Isaiah 63:19–64:1"; no kjv, a psalm's title.
    const QString kjv = answer[u"kjv"_s].toString();
    const QString english = q(references.english);
    if (kjv.isEmpty()) {
        // A title has no number in English Bibles, so the window writes it in words.
        QVERIFY2(english.startsWith(u"Psalm "_s) && english.endsWith(u", title"_s), qPrintable(english));
        return;
    }
    // Builds the English form from the kjv field, so the two are tested against each other and not
    // against a third list.
    QStringList ends;
    QString chapter;
    for (const QString &end : kjv.split(u'-')) {
        const QStringList parts = end.split(u'.');
        // A chapter is written only where it differs from the one before: Exod.20.13-Exod.20.16
        // becomes 20:13 and 16, Isa.63.19-Isa.64.1 becomes 63:19 and 64:1. At the first end the
        // chapter is still empty, so it is written.
        ends += parts[1] == chapter ? parts[2] : parts[1] + u':' + parts[2];
        chapter = parts[1];
    }
    // The kjv field has the book as an OSIS identifier, and the English name is found by number,
    // so the number is looked up first. The search stops at the last book, which keeps the index
    // within the list.
    int osisBookNumber = 1;
    while (osisBookNumber < PrkBookCount && q(osisBook(osisBookNumber)) != kjv.section(u'.', 0, 0))
        ++osisBookNumber;
    const QString named = q(englishPrkBookName(osisBookNumber));
    // The ends are joined with an en dash; a single verse has one end and so none.
    QCOMPARE(english, named + u' ' + ends.join(u'\u2013'));
}

// Gives the tests an application object without a graphical interface, so they run on machines
// that have no display.
QTEST_GUILESS_MAIN(CliTest)
#include "test_cli.moc"
