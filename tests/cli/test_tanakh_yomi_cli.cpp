// SPDX-License-Identifier: GPL-3.0-or-later
// kavmelo-cli tanakh-yomi run as a script runs it: the reading of a day or a
// range of days, plain, as JSON and as an iCalendar file.
#include "annotations/tanakh_yomi.h"
#include "common/core_strings.h"
#include "common/run_program.h"
#include "data/book_catalogue.h"
#include "data/civil_date.h"
#include "data/english_names.h"
#include "data/versification.h"
#include "writers/ics_calendar.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// The locale and the time zone are set for each run, so the expected output does not hang on the
// settings of the machine. todayOnTheLocalClock passes its own zone in place of the default.
Run run(const QStringList &arguments, const QString &timeZone = u"Asia/Jerusalem"_s)
{
    RunOptions options;
    options.environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    options.environment.insert(u"TZ"_s, timeZone);
    return runProgram(QStringLiteral(KAVMELO_CLI), arguments, options);
}

// The script finds the program in $K and must quote it, so that a path with a space stays one
// word. The shell is bash because failedWrite reads PIPESTATUS, which plain sh need not have.
Run runShell(const QString &script)
{
    RunOptions options;
    options.environment.insert(u"K"_s, QStringLiteral(KAVMELO_CLI));
    return runProgram(u"/bin/bash"_s, {u"-c"_s, script}, options);
}

// Arguments are split at spaces, so none of them may hold a space itself. An empty string leaves
// the command alone, without an empty argument after it.
QStringList tanakhYomi(const QString &arguments)
{
    return QStringList{u"tanakh-yomi"_s} + arguments.split(u' ', Qt::SkipEmptyParts);
}

// Nineteen columns, so each row holds eighteen tabs whether or not the day has a reading. The rows
// of oneDay_data that expect plain output begin with this text, to the letter.
const QString Heading =
    u"date\thebrew_date\tseder_book\tseder\tlast_seder\tsize\tfirst_book\tfirst_chapter\t"
    u"first_verse\tlast_book\tlast_chapter\tlast_verse\tfirst_osis\tlast_osis\tfirst_kjv\tlast_kjv\t"
    u"part\tround\tno_reading\n"_s;

} // namespace

// Most of the tests start the built program and look at its exit code and its two streams.
// calendarEvent, summariesInTheEnglishNumbering and foldingKeepsUtf8Whole call the functions
// directly instead: the first needs a stamp of its own choosing, the second goes through too many
// days for a process each, and the third needs text that no reading gives.
class TanakhYomiCliTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot once for each row that the slot of the same name with _data added, so
    // the two names must change together.
    void oneDay_data();
    void oneDay();
    void usageError_data();
    void usageError();
    void rangeHasADayALine();
    void wholeRange();
    void todayOnTheLocalClock_data();
    void todayOnTheLocalClock();
    void failedWrite_data();
    void failedWrite();
    void calendarEvent_data();
    void calendarEvent();
    void calendarFileOfALeapYear();
    void calendarWithoutReadingDayRefused();
    void summariesInTheEnglishNumbering();
    void foldingKeepsUtf8Whole_data();
    void foldingKeepsUtf8Whole();
};

void TanakhYomiCliTest::oneDay_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("output");

    // The day reads Joshua 8:1 to 8:32, hence a size of 32. Both halves of a divided seder carry
    // the same seder number, and "part" tells which half this is.
    QTest::newRow("second half of a divided seder")
        << u"2026-10-08 --json"_s
        << u"{\"date\": \"2026-10-08\", \"hebrew_date\": \"כ״ז תשרי תשפ״ז\", \"reading\": {\"seder_book\": 6, "
           u"\"seder\": 4, \"last_seder\": 4, \"size\": 32, \"first_book\": 6, \"first_chapter\": 8, "
           u"\"first_verse\": 1, \"last_book\": 6, \"last_chapter\": 8, \"last_verse\": 32, \"first_osis\": "
           u"\"Josh.8.1\", \"last_osis\": \"Josh.8.32\", \"first_kjv\": \"Josh.8.1\", \"last_kjv\": \"Josh.8.32\", "
           u"\"part\": 2}}\n"_s;
    // The same day as a row. Here the round is written even when it is 1, where the JSON leaves it
    // out, and the empty last field is the reason for no reading, so the line ends in a tab.
    QTest::newRow("plain, with its heading") << u"2026-10-08"_s
                                             << Heading
            + u"2026-10-08\tכ״ז תשרי תשפ״ז\t6\t4\t4\t32\t6\t8\t1\t6\t8\t32\tJosh.8.1\tJosh.8.32\tJosh.8.1\tJosh.8.32\t2\t1\t\n"_s;
    // Chronicles is book 24 when counted by sedarim and 38 when counted by chapters, so the two
    // book fields differ. The size counts verses across chapters: 28 from 26:5 to 26:32, 34 in
    // chapter 27 and 9 in chapter 28 make 71.
    QTest::newRow("second round of Chronicles, after a leap year")
        << u"2027-10-04 --json"_s
        << u"{\"date\": \"2027-10-04\", \"hebrew_date\": \"ג׳ תשרי תשפ״ח\", \"reading\": {\"seder_book\": 24, "
           u"\"seder\": 10, \"last_seder\": 10, \"size\": 71, \"first_book\": 38, \"first_chapter\": 26, "
           u"\"first_verse\": 5, \"last_book\": 38, \"last_chapter\": 28, \"last_verse\": 9, \"first_osis\": "
           u"\"1Chr.26.5\", \"last_osis\": \"1Chr.28.9\", \"first_kjv\": \"1Chr.26.5\", \"last_kjv\": \"1Chr.28.9\", "
           u"\"round\": 2}}\n"_s;
    // One day may take several units: last_seder is 5 while seder is 1, and the size is the whole
    // book, 22 + 22 + 66 + 22 + 22 = 154. Neither "part" nor "round" is written.
    QTest::newRow("Lamentations whole")
        << u"1974-08-04 --json"_s
        << u"{\"date\": \"1974-08-04\", \"hebrew_date\": \"ט״ז אב תשל״ד\", \"reading\": {\"seder_book\": 20, "
           u"\"seder\": 1, \"last_seder\": 5, \"size\": 154, \"first_book\": 32, \"first_chapter\": 1, "
           u"\"first_verse\": 1, \"last_book\": 32, \"last_chapter\": 5, \"last_verse\": 22, \"first_osis\": "
           u"\"Lam.1.1\", \"last_osis\": \"Lam.5.22\", \"first_kjv\": \"Lam.1.1\", \"last_kjv\": \"Lam.5.22\"}}\n"_s;
    // A day without a reading still succeeds. "reading" stays in the object as null, and the
    // reasons that fall together are joined by a comma.
    QTest::newRow("a festival on Shabbat")
        << u"2026-10-03 --json"_s
        << u"{\"date\": \"2026-10-03\", \"hebrew_date\": \"כ״ב תשרי תשפ״ז\", \"reading\": null, \"no_reading\": "
           u"\"Shabbat, Shemini Atzeret\"}\n"_s;
    // Seventeen tabs step from the Hebrew date over the sixteen empty columns to no_reading, the
    // nineteenth.
    QTest::newRow("a festival on Shabbat, plain")
        << u"2026-10-03"_s
        << Heading + u"2026-10-03\tכ״ב תשרי תשפ״ז"_s + QString(17, u'\t') + u"Shabbat, Shemini Atzeret\n"_s;
    // The 9th of Av fell on Shabbat in 2022, so the fast moved to Sunday the 10th and it is that
    // day that has no reading.
    QTest::newRow("Tish'a B'Av postponed")
        << u"2022-08-07 --json"_s
        << u"{\"date\": \"2022-08-07\", \"hebrew_date\": \"י׳ אב תשפ״ב\", \"reading\": null, \"no_reading\": "
           u"\"Tish'a B'Av, postponed\"}\n"_s;
}

// Standard error is compared first, so a run that fails shows its own message rather than a
// difference in the output.
void TanakhYomiCliTest::oneDay()
{
    QFETCH(QString, arguments);
    QFETCH(QString, output);
    const Run result = run(tanakhYomi(arguments));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, output);
    QCOMPARE(result.exitCode, 0);
}

// Each error is the first line on standard error without the "kavmelo-cli: " before it, which
// usageError adds.
void TanakhYomiCliTest::usageError_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("error");

    QTest::newRow("not a date") << u"tomorrow"_s << u"tomorrow is not a date: write it YYYY-MM-DD"_s;
    QTest::newRow("no such day") << u"2027-02-29"_s << u"2027-02-29 is not a date: write it YYYY-MM-DD"_s;
    QTest::newRow("digits left out") << u"2027-1-3"_s << u"2027-1-3 is not a date: write it YYYY-MM-DD"_s;
    QTest::newRow("a time with it") << u"2027-01-03T10:00"_s
                                    << u"2027-01-03T10:00 is not a date: write it YYYY-MM-DD"_s;
    // The day just before the first one allowed, so an off-by-one in the lower bound would show.
    // The row for 2440-09-27 does the same at the upper end.
    QTest::newRow("before the cycle") << u"1948-10-25"_s << u"1948-10-25 is before the cycle's first day, 1948-10-26"_s;
    QTest::newRow("a range that starts before the cycle")
        << u"--from 1948-01-01 --to 1948-12-31"_s << u"1948-01-01 is before the cycle's first day, 1948-10-26"_s;
    QTest::newRow("past the known years")
        << u"2440-09-27"_s << u"2440-09-27 is past 2440-09-26, the last day the schedule is known for"_s;
    QTest::newRow("DATE and a range") << u"2027-01-03 --from 2027-01-01 --to 2027-01-31"_s
                                      << u"tanakh-yomi takes a DATE or --from and --to, not both"_s;
    QTest::newRow("two dates") << u"2027-01-03 2027-01-04"_s << u"tanakh-yomi takes at most one DATE"_s;
    QTest::newRow("--from alone") << u"--from 2027-01-01"_s << u"--from and --to go together"_s;
    QTest::newRow("--to before --from") << u"--from 2027-01-31 --to 2027-01-01"_s
                                        << u"--to 2027-01-01 is before --from 2027-01-31"_s;
    QTest::newRow("--to without its DATE") << u"--from 2027-01-01 --to"_s << u"--to needs a DATE"_s;
    // An option's name is not taken as the date of the option before it: otherwise this would be
    // reported as "--to is not a date".
    QTest::newRow("--from without its DATE before --to") << u"--from --to 2027-01-01"_s << u"--from needs a DATE"_s;
    QTest::newRow("--from given twice") << u"--from 2027-01-01 --to 2027-01-02 --from 2027-01-03"_s
                                        << u"--from is given twice: give it once"_s;
    QTest::newRow("two forms") << u"2027-01-03 --ics --json"_s << u"--ics and --json are two forms: choose one"_s;
    QTest::newRow("another command's option")
        << u"2027-01-03 --locale he_IL"_s << u"--line-buffered and --locale belong to batch"_s;
}

void TanakhYomiCliTest::usageError()
{
    QFETCH(QString, arguments);
    QFETCH(QString, error);
    const Run result = run(tanakhYomi(arguments));
    // Scripts can tell failures apart by the code: 2 for wrong arguments, 1 where a calendar would
    // have no event, 3 where the output cannot be written.
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QString());
    // Only the first line is compared, so text after it does not matter here.
    QCOMPARE(result.err.section(u'\n', 0, 0), u"kavmelo-cli: "_s + error);
}

void TanakhYomiCliTest::rangeHasADayALine()
{
    const Run result = run(tanakhYomi(u"--from 2026-09-12 --to 2027-10-03 --json"_s));
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.out.split(u'\n', Qt::SkipEmptyParts);
    QDate date(2026, 9, 12);
    // The expected date moves on by one with each line, so a day left out, repeated or out of
    // order fails at that line.
    for (const QString &line : lines) {
        QCOMPARE(QJsonDocument::fromJson(line.toUtf8()).object()[u"date"_s].toString(), date.toString(Qt::ISODate));
        date = date.addDays(1);
    }
    // The loop alone would pass if the output stopped early or were empty. Only a last line for
    // 2027-10-03 leaves the date at the 4th.
    QCOMPARE(date, QDate(2027, 10, 4));
    // Two line ends are the heading and the one day, which has its row although it has no reading.
    const Run plain = run(tanakhYomi(u"--from 2026-09-12 --to 2026-09-12"_s));
    QCOMPARE(plain.out.count(u'\n'), 2);
}

// The range that the published schedule is checked on (tanakh_yomi_hebcal).
void TanakhYomiCliTest::wholeRange()
{
    QElapsedTimer timer;
    timer.start();
    const Run result = run(tanakhYomi(u"--from 1948-10-26 --to 2100-12-31 --json"_s));
    qInfo("55,584 days answered in %lld ms", timer.elapsed());
    QCOMPARE(result.exitCode, 0);
    // Both ends of the range count: 55,583 days lie between the two dates, and the first day makes
    // 55,584.
    QCOMPARE(result.out.count(u'\n'), 55584);
    // The days without a reading are counted by the exact spelling of the JSON, its space after
    // the colon included. They are 9,372, the rest after 46,212 reading days.
    QCOMPARE(result.out.count(u"\"reading\": null"_s), 55584 - 46212);
}

// Without DATE the day is today on the local clock, whatever UTC's date; a
// TZ that names no zone, and a system without time zones (a root of its
// own, without zoneinfo or /etc/localtime), keep UTC's clock as the C
// library does.
void TanakhYomiCliTest::todayOnTheLocalClock_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("clock");
    // This zone and the next are 25 hours apart, so their dates differ at every moment and at
    // least one of them differs from UTC's. A program that answered with UTC's date would fail one
    // of the two rows at any hour.
    QTest::newRow("UTC+14") << u"Pacific/Kiritimati"_s << u"Pacific/Kiritimati"_s;
    QTest::newRow("UTC-11") << u"Pacific/Pago_Pago"_s << u"Pacific/Pago_Pago"_s;
    QTest::newRow("a path to a zone") << u":/usr/share/zoneinfo/Pacific/Kiritimati"_s << u"Pacific/Kiritimati"_s;
    QTest::newRow("a misspelt zone") << u"Europe/Jeruslem"_s << u"UTC"_s;
    QTest::newRow("no such zone") << u"Invalid/Zone"_s << u"UTC"_s;
    // The empty zone is no value for TZ: it sends todayOnTheLocalClock to the shell script that
    // hides the system's zones.
    QTest::newRow("no time zones on the system") << QString() << u"UTC"_s;
}

void TanakhYomiCliTest::todayOnTheLocalClock()
{
    QFETCH(QString, zone);
    QFETCH(QString, clock);
    const QDate today = QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone(clock.toLatin1())).date();
    // Guards the expectation itself: a zone that Qt cannot find gives an invalid date, whose text
    // is empty.
    QVERIFY(today.isValid());
    Run result;
    // The first unshare only tries whether a mount namespace is allowed. The second makes the
    // mounts in one of its own, so they vanish with it and the system's files stay as they were.
    // TZ is taken out of the environment, and exec hands the program's exit code on.
    if (zone.isEmpty()) {
        // An empty directory mounted over the zones, and an empty file over
        // /etc/localtime unless it is a link into them, where this may.
        result = runShell(u"unshare -m true 2>/dev/null || exit 77; "
                          u"unshare -m sh -c 'mount -t tmpfs none /usr/share/zoneinfo && "
                          u"{ test ! -e /etc/localtime || mount --bind /dev/null /etc/localtime; } || exit 77; "
                          u"exec env -u TZ \"$K\" tanakh-yomi --json'"_s);
        // 77 is the script's own sign that a namespace or a mount was refused, so the row is
        // skipped and not counted as a failure.
        if (result.exitCode == 77)
            QSKIP("no mount namespace of its own here");
    } else {
        result = run(tanakhYomi(u"--json"_s), zone);
    }
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(result.out.toUtf8()).object()[u"date"_s].toString(), today.toString(Qt::ISODate));
}

void TanakhYomiCliTest::failedWrite_data()
{
    QTest::addColumn<QString>("script");
    // Every write to /dev/full fails as on a disk without space. The long range and the single
    // event of the next row try both a large and a small output.
    QTest::newRow("to a full disk") << u"\"$K\" tanakh-yomi --from 1948-10-26 --to 2100-12-31 >/dev/full"_s;
    QTest::newRow("calendar file to a full disk") << u"\"$K\" tanakh-yomi 2027-01-03 --ics >/dev/full"_s;
    // With SIGPIPE ignored, which the program inherits, a write after head has gone returns an
    // error instead of killing the process. The range is long because a pipe would take in a short
    // output whole. PIPESTATUS[0] is the program's exit code, where $? would be head's.
    QTest::newRow("into a closed pipe, SIGPIPE ignored")
        << u"trap '' PIPE; \"$K\" tanakh-yomi --from 1948-10-26 --to 2100-12-31 --json | head -c 1 >/dev/null; "
           u"exit ${PIPESTATUS[0]}"_s;
}

void TanakhYomiCliTest::failedWrite()
{
    QFETCH(QString, script);
    const Run result = runShell(script);
    QCOMPARE(result.exitCode, 3);
    // The text after the colon is left open, since a full disk and a closed pipe fail for
    // different reasons.
    QVERIFY2(result.err.startsWith(u"kavmelo-cli: cannot write standard output: "_s), qPrintable(result.err));
}

// One day's event whole, every line of it as written: the summary names a
// seder only where the book has more than one (Ruth is read whole, in
// halves), its commas escaped; the end date is the next day, across a year's
// end too; the stamp is the moment given, in UTC.
void TanakhYomiCliTest::calendarEvent_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<QString>("event");
    // The description folds after exactly 75 octets: 12 for its name and colon, 26 for the Hebrew
    // date, 8 for "\nOSIS: ", 18 for the reference and 11 for "\nEnglish n". The space that opens
    // the next line belongs to the fold.
    QTest::newRow("Ruth, first half")
        << QDate(2027, 7, 20) << qint64(1798977600)
        << u"BEGIN:VEVENT\r\nUID:20270720-tanakh-yomi@kavmelo\r\nDTSTAMP:20270103T120000Z\r\n"
           u"DTSTART;VALUE=DATE:20270720\r\nDTEND;VALUE=DATE:20270721\r\n"
           u"SUMMARY:Ruth\\, first half: Ruth 1:1–2:11\r\n"
           u"DESCRIPTION:ט״ו תמוז תשפ״ז\\nOSIS: Ruth.1.1-Ruth.2.11\\nEnglish n\r\n umbering: Ruth.1.1-Ruth.2.11\r\n"
           u"TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"_s;
    // Here the 75th octet is the space after "English". It stays at the end of the first line as
    // part of the text, and the space on the next line is the fold's own, so a reader that drops
    // one space gets the words back apart.
    QTest::newRow("a seder on the year's last day")
        << QDate(2026, 12, 31) << qint64(1798761547)
        << u"BEGIN:VEVENT\r\nUID:20261231-tanakh-yomi@kavmelo\r\nDTSTAMP:20261231T235907Z\r\n"
           u"DTSTART;VALUE=DATE:20261231\r\nDTEND;VALUE=DATE:20270101\r\n"
           u"SUMMARY:Kings\\, seder 14: 1 Kings 16:15–17:23\r\n"
           u"DESCRIPTION:כ״א טבת תשפ״ז\\nOSIS: 1Kgs.16.15-1Kgs.17.23\\nEnglish \r\n"
           u" numbering: 1Kgs.16.15-1Kgs.17.23\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"_s;
    // The stamp falls one second into a leap day and long after the event, so it can only have
    // come from the moment given.
    QTest::newRow("Lamentations whole")
        << QDate(1974, 8, 4) << qint64(951782401)
        << u"BEGIN:VEVENT\r\nUID:19740804-tanakh-yomi@kavmelo\r\nDTSTAMP:20000229T000001Z\r\n"
           u"DTSTART;VALUE=DATE:19740804\r\nDTEND;VALUE=DATE:19740805\r\n"
           u"SUMMARY:Lamentations\\, laments 1–5: Lamentations 1:1–5:22\r\n"
           u"DESCRIPTION:ט״ז אב תשל״ד\\nOSIS: Lam.1.1-Lam.5.22\\nEnglish numberi\r\n ng: Lam.1.1-Lam.5.22\r\n"
           u"TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n"_s;
}

void TanakhYomiCliTest::calendarEvent()
{
    QFETCH(QDate, date);
    QFETCH(qint64, now);
    QFETCH(QString, event);
    const TanakhYomiDay day = tanakhYomiDay({date.year(), date.month(), date.day()});
    QVERIFY(day.reading);
    QCOMPARE(QString::fromStdString(icsEvent(day, std::time_t(now))), event);
}

// A year's file as calendar programs read it: RFC 5545's rules checked, then
// parsed back by libical and python3-icalendar (tests/cli/check_ics.py),
// one event on each reading day and on no other.
void TanakhYomiCliTest::calendarFileOfALeapYear()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"tanakh-yomi.ics"_s);
    RunOptions options;
    options.outputFile = file;
    const QStringList range = tanakhYomi(u"--from 2026-09-12 --to 2027-10-03"_s);
    const Run written = runProgram(QStringLiteral(KAVMELO_CLI), range + QStringList{u"--ics"_s}, options);
    QCOMPARE(written.exitCode, 0);
    // The script prints a line for each event, its date and its summary with a tab between, which
    // the checks below rely on.
    const Run parsed = runProgram(u"/usr/bin/python3"_s, {QStringLiteral(KAVMELO_CHECK_ICS), file});
    QVERIFY2(parsed.exitCode == 0, qPrintable(parsed.err));

    QStringList readingDays;
    for (const QString &line : run(range + QStringList{u"--json"_s}).out.split(u'\n', Qt::SkipEmptyParts)) {
        const QJsonObject day = QJsonDocument::fromJson(line.toUtf8()).object();
        if (!day[u"reading"_s].isNull())
            readingDays += day[u"date"_s].toString();
    }
    QStringList eventDays;
    for (const QString &line : parsed.out.split(u'\n', Qt::SkipEmptyParts))
        eventDays += line.section(u'\t', 0, 0);
    // The lists are compared in order, so an event missing, doubled or on a day without a reading
    // fails alike.
    QCOMPARE(eventDays, readingDays);
    // The parser has undone the escapes, so the commas stand bare here. The three lines are a
    // half, a range that passes into another book, and a second round.
    QVERIFY(parsed.out.contains(u"2026-10-08\tJoshua, seder 4, second half: Joshua 8:1–32\n"_s));
    QVERIFY(parsed.out.contains(u"2026-09-15\tChronicles, seder 11: 1 Chronicles 28:10–2 Chronicles 2:3\n"_s));
    QVERIFY(parsed.out.contains(u"2027-09-22\tChronicles, seder 1, second round: 1 Chronicles 1:1–4:9\n"_s));
}

// On every day that the schedule knows, the event's English summary names
// the verses that its description's English reference names: both in the
// English numbering ("1 Chronicles 4:10–6:48" beside 1Chr.4.10-1Chr.6.48).
void TanakhYomiCliTest::summariesInTheEnglishNumbering()
{
    QHash<QString, QString> englishOf; // an OSIS book, its English name
    for (qint16 book = 1; book <= PrkBookCount; ++book)
        englishOf.insert(q(osisBook(book)), q(englishPrkBookName(book)));
    // "1Chr.6.48" as the summary writes it, after the book and chapter
    // before it: "1 Chronicles 6:48", "6:48", "48".
    const auto written = [&](const QString &osis, const QStringList &before) {
        const QStringList parts = osis.split(u'.');
        // What the end shares with the beginning is left out: Josh.8.1 to Josh.8.32 gives "Joshua
        // 8:1–32", while 1Chr.28.10 to 2Chr.2.3 names its second book in full.
        if (!before.isEmpty() && before[0] == parts[0])
            return before[1] == parts[1] ? parts[2] : parts[1] + u':' + parts[2];
        return englishOf.value(parts[0]) + u' ' + parts[1] + u':' + parts[2];
    };
    const std::time_t now = std::time(nullptr);
    int events = 0;
    for (std::int64_t julian = julianDay(CycleStart); julian <= julianDay(CycleKnownUntil); ++julian) {
        const CivilDate date = civilDate(julian);
        const TanakhYomiDay day = tanakhYomiDay(date);
        if (!day.reading)
            continue;
        // The folds are undone first, since one may fall inside the label or the reference sought
        // below.
        const QString event = QString::fromStdString(icsEvent(day, now)).replace(u"\r\n "_s, QString());
        const qsizetype at = event.indexOf(u"English numbering: "_s);
        // 19 is the length of "English numbering: ", so the two must change together. The
        // reference must have both its ends, as each is read by its index.
        const QStringList english = event.sliced(at + 19).section(u'\r', 0, 0).split(u'-');
        // The verses follow the last colon that has a space after it. A colon inside "16:15" has
        // none, so it does not divide them.
        const QString summary = event.section(u"SUMMARY:"_s, 1).section(u'\r', 0, 0).section(u": "_s, -1);
        const QString expected = written(english[0], {}) + u'–' + written(english[1], english[0].split(u'.'));
        if (summary != expected)
            QFAIL(qPrintable(q(isoText(date)) + u": "_s + summary + u" for "_s + expected));
        ++events;
    }
    // Keeps the test from passing on a loop that found few readings or none.
    QVERIFY(events > 100000);
}

// A range without a reading day (a Shabbat, Rosh Hashana) would be a
// calendar without a component, which RFC 5545 does not allow: it is
// refused, and nothing is written.
void TanakhYomiCliTest::calendarWithoutReadingDayRefused()
{
    const Run result = run(tanakhYomi(u"--from 2026-09-12 --to 2026-09-13 --ics"_s));
    // The arguments themselves are well formed, so this is not the 2 of a usage error.
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err,
             u"kavmelo-cli: no reading day from 2026-09-12 to 2026-09-13, and a calendar file needs one\n"_s);
}

// Hebrew letters are two octets, the en dash three: a fold at 75 octets that
// fell inside one would leave a line that is not UTF-8.
void TanakhYomiCliTest::foldingKeepsUtf8Whole_data()
{
    QTest::addColumn<QString>("text");
    // The leads of 0, 1 and 2 octets shift the limit through each place in a character. After the
    // 12 of "DESCRIPTION:" the first line has 63 octets left: 21 dashes fill them, but a Hebrew
    // letter would be cut there, and with a lead of 1 it is the other way round.
    for (int lead = 0; lead < 3; ++lead) {
        QTest::addRow("Hebrew after %d octets", lead) << QString(lead, u'x') + QString(120, u'א');
        QTest::addRow("dashes after %d octets", lead) << QString(lead, u'x') + QString(80, u'–');
    }
    // "DESCRIPTION:" is 12 octets.
    QTest::newRow("75 octets, one line") << QString(54, u'x') + u"אבג–"_s;
    // 12 + 55 + 6 for the letters + 3 for the dash make 76. The dash would end one octet past the
    // limit, so it has to move whole to the second line.
    QTest::newRow("76 octets, folded") << QString(55, u'x') + u"אבג–"_s;
}

void TanakhYomiCliTest::foldingKeepsUtf8Whole()
{
    QFETCH(QString, text);
    const QByteArray content = "DESCRIPTION:" + text.toUtf8();
    const QByteArray folded = QByteArray::fromStdString(foldedLine(content.toStdString()));
    QVERIFY(folded.endsWith("\r\n"));
    QByteArray unfolded;
    // Without the closing line end, each piece but the last still ends in the '\r' of its fold,
    // which the loop checks and takes off.
    const QList<QByteArray> lines = folded.chopped(2).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (i + 1 < lines.size()) {
            QVERIFY(line.endsWith('\r'));
            line.chop(1);
        }
        // The limit counts octets, not characters, and includes the space that opens a continued
        // line but not its line end.
        QVERIFY2(line.size() <= 75, line.constData());
        QVERIFY(i == 0 || line.startsWith(' '));
        // A new decoder for each line carries nothing over: the rest of a character cut by a fold
        // would stand on the next line without its beginning and count as an error.
        QStringDecoder decoder(QStringDecoder::Utf8);
        // The decoding happens when the result becomes a QString, so this must come before
        // hasError is asked.
        const QString decoded = decoder(line);
        QVERIFY2(!decoder.hasError(), qPrintable(u"line %1 is not UTF-8"_s.arg(i + 1)));
        // Exactly one octet is dropped from each continued line, so a space of the text itself
        // next to a fold is kept.
        unfolded += i == 0 ? line : line.sliced(1);
    }
    QCOMPARE(unfolded, content);
    // Holds both ways: a line that fits is not folded, and one that does not fit is.
    QCOMPARE(lines.size() == 1, content.size() <= 75);
}

QTEST_GUILESS_MAIN(TanakhYomiCliTest)
#include "test_tanakh_yomi_cli.moc"
