// SPDX-License-Identifier: GPL-3.0-or-later
// The references of the tables' verses in the Leningrad and English
// numberings, and the way back.
#include "common/core_strings.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"

#include <QHash>
#include <QTest>

#include <algorithm>
#include <functional>
#include <tuple>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

using Reason = NumberingRefusal::Reason;

// Every verse of the tables, in order.
void forEveryVerse(const std::function<void(std::int16_t, std::int16_t, std::int16_t)> &take)
{
    // Counters start at 1 and include their count, as books, chapters and verses are numbered from
    // 1. The ascending order matters: everyVerseReachedAndFoundAgain takes the first position
    // stored for a reference as the one that the way back must give.
    for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
        for (std::int16_t chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (std::int16_t verse = 1; verse <= PskInPrk(book, chapter); ++verse)
                take(book, chapter, verse);
        }
    }
}

// Every verse of `numbering` that `reference` names.
QList<ChapterVerse> versesOf(Numbering numbering, const BibleReference &reference)
{
    // A title names no verse of the numbering, so it gives an empty list. It has to return here,
    // because the loop below ends only on meeting the reference's last verse.
    QList<ChapterVerse> verses;
    if (reference.isTitle())
        return verses;
    // Needs a reference whose last verse exists and does not come before its first, since meeting
    // the last is the only way out. everyReferenceExists checks just that.
    for (ChapterVerse at = reference.first;; ++at.verse) {
        // A step past the end of a chapter goes on at verse 1 of the next. For Num.25.19-Num.26.1,
        // 25:19 is added, 25:20 is one too many and becomes 26:1, and that is the last.
        if (at.verse > versesIn(numbering, reference.book, at.chapter)) {
            ++at.chapter;
            at.verse = 1;
        }
        // Added before the comparison, so the last verse belongs to the list and a reference to a
        // single verse gives a list of one.
        verses += at;
        if (at == reference.last)
            return verses;
    }
}

// The OSIS name serves as the key of the hash in everyVerseReachedAndFoundAgain. Filling it,
// looking it up and the expected lists all rely on the same spelling, such as Josh.21.36.
QString text(std::int16_t book, ChapterVerse verse)
{
    return q(osisVerse(book, verse));
}

// Returns the verses and hands back the chapters through the reference, which is reset first, so
// what the caller had in it does not count.
int verseTotal(Numbering numbering, int &chapters)
{
    int verses = 0;
    chapters = 0;
    // The same list of books serves every numbering; only the chapters and their lengths depend on
    // it.
    for (int book = 1; book <= PrkBookCount; ++book) {
        chapters += chapterCountIn(numbering, book);
        for (int chapter = 1; chapter <= chapterCountIn(numbering, book); ++chapter)
            verses += versesIn(numbering, book, chapter);
    }
    return verses;
}

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot it is named after, which then runs once per row. Rows pin down single known verses, while
// the slots named "every" walk whole numberings, so a wrong run that no row touches still shows.
class BibleReferencesTest : public QObject
{
    Q_OBJECT

private slots:

    void references_data();
    void references();
    void findsTablesVerse_data();
    void findsTablesVerse();
    void numberingTotals_data();
    void numberingTotals();
    void everyReferenceExists();
    void everyVerseReachedAndFoundAgain_data();
    void everyVerseReachedAndFoundAgain();
};

// The first three columns are a position in the tables, the last two the OSIS text expected in
// either numbering. An empty English text stands for a Psalm title.
void BibleReferencesTest::references_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("leningrad");
    QTest::addColumn<QString>("english");

    QTest::newRow("Genesis 1:1") << 1 << 1 << 1 << u"Gen.1.1"_s << u"Gen.1.1"_s;
    // The tables end chapter 31 with this verse, the Leningrad numbering opens 32 with it. Chapter
    // 32 therefore runs one ahead there, and 32:32 in the next row becomes 32:33, while the
    // English numbers stay as in the tables.
    QTest::newRow("Genesis 31:55 opens chapter 32") << 1 << 31 << 55 << u"Gen.32.1"_s << u"Gen.31.55"_s;
    QTest::newRow("Genesis 32:32") << 1 << 32 << 32 << u"Gen.32.33"_s << u"Gen.32.32"_s;
    // English chapter 8 starts four verses earlier, with what the Leningrad numbering counts as
    // 7:26-29, so 8:1 becomes 8:5.
    QTest::newRow("Exodus 8:1 after 7:26-29") << 2 << 8 << 1 << u"Exod.8.1"_s << u"Exod.8.5"_s;
    // One verse of the tables covers four here, 13 to 16. What follows is three further on: 20:14
    // becomes 20:17 and 20:23 becomes 20:26.
    QTest::newRow("Exodus 20:13, four commandments")
        << 2 << 20 << 13 << u"Exod.20.13-Exod.20.16"_s << u"Exod.20.13-Exod.20.16"_s;
    QTest::newRow("Exodus 20:14") << 2 << 20 << 14 << u"Exod.20.17"_s << u"Exod.20.17"_s;
    QTest::newRow("Exodus 20:23") << 2 << 20 << 23 << u"Exod.20.26"_s << u"Exod.20.26"_s;
    // A range may cross a chapter's end, so both ends carry their own chapter.
    QTest::newRow("Numbers 26:1 over two chapters") << 4 << 26 << 1 << u"Num.25.19-Num.26.1"_s << u"Num.26.1"_s;
    QTest::newRow("Deuteronomy 5:17") << 5 << 5 << 17 << u"Deut.5.17-Deut.5.20"_s << u"Deut.5.17-Deut.5.20"_s;
    QTest::newRow("Deuteronomy 5:30") << 5 << 5 << 30 << u"Deut.5.33"_s << u"Deut.5.33"_s;
    QTest::newRow("Joshua 21:35") << 6 << 21 << 35 << u"Josh.21.35"_s << u"Josh.21.35"_s;
    // The tables do not count the two verses 21:36 and 21:37 of the other numberings, so their own
    // 21:36 is 21:38 there.
    QTest::newRow("Joshua 21:36, after two verses") << 6 << 21 << 36 << u"Josh.21.38"_s << u"Josh.21.38"_s;
    QTest::newRow("1 Samuel 21:1 in English 20:42") << 8 << 21 << 1 << u"1Sam.21.1"_s << u"1Sam.20.42"_s;
    QTest::newRow("1 Samuel 23:29") << 8 << 23 << 29 << u"1Sam.24.1"_s << u"1Sam.23.29"_s;
    QTest::newRow("1 Samuel 24:22") << 8 << 24 << 22 << u"1Sam.24.23"_s << u"1Sam.24.22"_s;
    // The English division cuts inside a verse of the tables. 18:34 of the tables begins in
    // English 18:33, which it shares with 18:33 of the tables, hence a range of two.
    QTest::newRow("1 Kings 18:34, part of 18:33") << 10 << 18 << 34 << u"1Kgs.18.34"_s << u"1Kgs.18.33-1Kgs.18.34"_s;
    QTest::newRow("1 Kings 22:21, part of 22:22") << 10 << 22 << 21 << u"1Kgs.22.21"_s << u"1Kgs.22.21-1Kgs.22.22"_s;
    QTest::newRow("1 Kings 22:54") << 10 << 22 << 54 << u"1Kgs.22.54"_s << u"1Kgs.22.53"_s;
    QTest::newRow("Isaiah 63:19, part of 64:1") << 12 << 63 << 19 << u"Isa.63.19"_s << u"Isa.63.19-Isa.64.1"_s;
    QTest::newRow("Jeremiah 30:25") << 13 << 30 << 25 << u"Jer.31.1"_s << u"Jer.31.1"_s;
    QTest::newRow("Jeremiah 31:39") << 13 << 31 << 39 << u"Jer.31.40"_s << u"Jer.31.40"_s;
    // English Bibles count chapter 3 of the tables as the end of their chapter 2, and so chapter 4
    // as their chapter 3.
    QTest::newRow("Joel 3:1") << 16 << 3 << 1 << u"Joel.3.1"_s << u"Joel.2.28"_s;
    QTest::newRow("Joel 4:21") << 16 << 4 << 21 << u"Joel.4.21"_s << u"Joel.3.21"_s;
    QTest::newRow("Malachi 3:19") << 26 << 3 << 19 << u"Mal.3.19"_s << u"Mal.4.1"_s;
    QTest::newRow("Psalm 3:1, the title") << 27 << 3 << 1 << u"Ps.3.1"_s << QString();
    QTest::newRow("Psalm 3:2") << 27 << 3 << 2 << u"Ps.3.2"_s << u"Ps.3.1"_s;
    // The title takes one number, so 13:2 would be English 13:1 and 13:6 English 13:5; the last
    // verse is split in two there, which brings both counts to 6 at the end.
    QTest::newRow("Psalm 13:6, two English verses") << 27 << 13 << 6 << u"Ps.13.6"_s << u"Ps.13.5-Ps.13.6"_s;
    // Both verses of a long title are without an English number, so the shift in this Psalm is
    // two: 51:3 becomes 51:1.
    QTest::newRow("Psalm 51:2, of a two-verse title") << 27 << 51 << 2 << u"Ps.51.2"_s << QString();
    QTest::newRow("Psalm 51:3") << 27 << 51 << 3 << u"Ps.51.3"_s << u"Ps.51.1"_s;
    QTest::newRow("Psalm 119:176") << 27 << 119 << 176 << u"Ps.119.176"_s << u"Ps.119.176"_s;
    // English 7:68 has no counterpart in the tables. Up to 7:67 the numbers agree, and after it
    // English is one ahead, so 7:72 becomes 7:73.
    QTest::newRow("Nehemiah 7:67, before English 7:68") << 37 << 7 << 67 << u"Neh.7.67"_s << u"Neh.7.67"_s;
    QTest::newRow("Nehemiah 7:72") << 37 << 7 << 72 << u"Neh.7.72"_s << u"Neh.7.73"_s;
    QTest::newRow("1 Chronicles 5:27") << 38 << 5 << 27 << u"1Chr.5.27"_s << u"1Chr.6.1"_s;
    QTest::newRow("1 Chronicles 12:5") << 38 << 12 << 5 << u"1Chr.12.5"_s << u"1Chr.12.4"_s;
    QTest::newRow("Daniel 3:31") << 35 << 3 << 31 << u"Dan.3.31"_s << u"Dan.4.1"_s;
    QTest::newRow("Daniel 6:29") << 35 << 6 << 29 << u"Dan.6.29"_s << u"Dan.6.28"_s;
    QTest::newRow("2 Chronicles 36:23") << 39 << 36 << 23 << u"2Chr.36.23"_s << u"2Chr.36.23"_s;
}

void BibleReferencesTest::references()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, leningrad);
    QFETCH(QString, english);

    // Takes the fetched position and leaves only the numbering open, so the comparisons below ask
    // about the same verse.
    const auto referenceOfVerse = [&](Numbering numbering) {
        return referenceIn(numbering, std::int16_t(book), std::int16_t(chapter), std::int16_t(verse));
    };
    QCOMPARE(q(osisText(referenceOfVerse(Numbering::Leningrad))), leningrad);
    QCOMPARE(q(osisText(referenceOfVerse(Numbering::English))), english);
    // In the tables' own numbering the answer must be the position itself, as a range of one
    // verse.
    QCOMPARE(referenceOfVerse(Numbering::Tables),
             (BibleReference{std::int16_t(book),
                             {std::int16_t(chapter), std::int16_t(verse)},
                             {std::int16_t(chapter), std::int16_t(verse)}}));
}

void BibleReferencesTest::findsTablesVerse_data()
{
    QTest::addColumn<Numbering>("numbering");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("found"); // chapter:verse of the tables, or the refusal and its count

    // A verse inside a range leads back to the one verse that covers it: 20:15 lies in 20:13-16
    // and gives 20:13.
    QTest::newRow("Exodus 20:15, a commandment") << Numbering::Leningrad << 2 << 20 << 15 << u"20:13"_s;
    QTest::newRow("Exodus 20:26") << Numbering::Leningrad << 2 << 20 << 26 << u"20:23"_s;
    // The count in a refusal is that of the numbering asked about: chapter 20 has 26 verses in the
    // Leningrad numbering but 23 in the tables, as the next row shows.
    QTest::newRow("Exodus 20:27") << Numbering::Leningrad << 2 << 20 << 27 << u"no verse 26"_s;
    QTest::newRow("Exodus 20:24 of the tables") << Numbering::Tables << 2 << 20 << 24 << u"no verse 23"_s;
    QTest::newRow("Numbers 25:19") << Numbering::Leningrad << 4 << 25 << 19 << u"26:1"_s;
    // The verse exists in this numbering, so the refusal has to differ from the one for a number
    // past the chapter's end.
    QTest::newRow("Joshua 21:36") << Numbering::Leningrad << 6 << 21 << 36 << u"not in the tables"_s;
    QTest::newRow("Joshua 21:37") << Numbering::Leningrad << 6 << 21 << 37 << u"not in the tables"_s;
    QTest::newRow("Joshua 21:38") << Numbering::Leningrad << 6 << 21 << 38 << u"21:36"_s;
    QTest::newRow("Joshua 21:45") << Numbering::Leningrad << 6 << 21 << 45 << u"21:43"_s;
    QTest::newRow("Joshua 21:36 of English Bibles") << Numbering::English << 6 << 21 << 36 << u"not in the tables"_s;
    QTest::newRow("1 Samuel 24:1") << Numbering::Leningrad << 8 << 24 << 1 << u"23:29"_s;
    QTest::newRow("1 Samuel 24:23") << Numbering::Leningrad << 8 << 24 << 23 << u"24:22"_s;
    QTest::newRow("Jeremiah 31:40") << Numbering::Leningrad << 13 << 31 << 40 << u"31:39"_s;
    QTest::newRow("Genesis 32:33") << Numbering::Leningrad << 1 << 32 << 33 << u"32:32"_s;
    QTest::newRow("Psalm 3:1 of English Bibles") << Numbering::English << 27 << 3 << 1 << u"3:2"_s;
    QTest::newRow("Psalm 3:9 of English Bibles") << Numbering::English << 27 << 3 << 9 << u"no verse 8"_s;
    QTest::newRow("Psalm 51:1 of English Bibles") << Numbering::English << 27 << 51 << 1 << u"51:3"_s;
    QTest::newRow("Psalm 13:6 of English Bibles") << Numbering::English << 27 << 13 << 6 << u"13:6"_s;
    // Two verses of the tables meet in this one; the earlier, 18:33, is the answer.
    QTest::newRow("1 Kings 18:33, shared") << Numbering::English << 10 << 18 << 33 << u"18:33"_s;
    QTest::newRow("1 Kings 18:34") << Numbering::English << 10 << 18 << 34 << u"18:34"_s;
    QTest::newRow("1 Samuel 20:42, shared") << Numbering::English << 8 << 20 << 42 << u"20:42"_s;
    QTest::newRow("Nehemiah 7:68 of English Bibles") << Numbering::English << 37 << 7 << 68 << u"not in the tables"_s;
    QTest::newRow("Nehemiah 7:73 of English Bibles") << Numbering::English << 37 << 7 << 73 << u"7:72"_s;
    QTest::newRow("Joel 2:28 of English Bibles") << Numbering::English << 16 << 2 << 28 << u"3:1"_s;
    QTest::newRow("Joel 4 of English Bibles") << Numbering::English << 16 << 4 << 1 << u"no chapter 3"_s;
    // The tables' 3:19 is English 4:1, so 4:6 lies five verses on, at 3:24.
    QTest::newRow("Malachi 4:6 of English Bibles") << Numbering::English << 26 << 4 << 6 << u"3:24"_s;
    QTest::newRow("Malachi 4 of the Leningrad numbering") << Numbering::Leningrad << 26 << 4 << 1 << u"no chapter 3"_s;
}

void BibleReferencesTest::findsTablesVerse()
{
    QFETCH(Numbering, numbering);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, found);

    const auto answer = tablesVerse(numbering, std::int16_t(book), std::int16_t(chapter), std::int16_t(verse));
    QString text;
    if (const Position *position = std::get_if<Position>(&answer)) {
        // The text built below holds only chapter and verse, so the book is compared on its own.
        QCOMPARE(position->book, book);
        text = u"%1:%2"_s.arg(position->unit).arg(position->verse);
    } else {
        const NumberingRefusal *refusal = std::get_if<NumberingRefusal>(&answer);
        QVERIFY(refusal);
        // Only the two refusals for a missing chapter or verse carry a count worth showing. The
        // last branch takes whatever reason is left, so a new reason would be printed as a missing
        // verse unless it gets its own branch.
        text = refusal->reason == Reason::NotInTables  ? u"not in the tables"_s
            : refusal->reason == Reason::NoSuchChapter ? u"no chapter %1"_s.arg(refusal->count)
                                                       : u"no verse %1"_s.arg(refusal->count);
    }
    QCOMPARE(text, found);
}

void BibleReferencesTest::numberingTotals_data()
{
    QTest::addColumn<Numbering>("numbering");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<int>("verses");

    QTest::newRow("the tables") << Numbering::Tables << 929 << 23204;
    // Nine more than the tables: three each from the commandments in Exodus 20 and Deuteronomy 5,
    // one from Numbers 26:1 and the two verses of Joshua 21.
    QTest::newRow("the Leningrad Codex") << Numbering::Leningrad << 929 << 23213;
    // 59 fewer than the tables: 67 title verses drop out, and splits and verses that the tables
    // lack bring back 8 more than shared verses take away.
    QTest::newRow("English Bibles") << Numbering::English << 929 << 23145;
}

// The chapter lengths compiled in hold the verses that each numbering counts.
void BibleReferencesTest::numberingTotals()
{
    QFETCH(Numbering, numbering);
    QFETCH(int, chapters);
    QFETCH(int, verses);

    int counted = 0;
    // Has to come before the comparison of the chapters, as the call fills in their number.
    QCOMPARE(verseTotal(numbering, counted), verses);
    QCOMPARE(counted, chapters);
}

// Every reference that an answer can carry names verses of its numbering, in
// order, and the runs are in the order in which they are looked up.
void BibleReferencesTest::everyReferenceExists()
{
    const auto runs = renumberedRuns();
    QVERIFY(std::is_sorted(runs.begin(), runs.end(), [](const RenumberedRun &a, const RenumberedRun &b) {
        return std::tuple(a.numbering, a.book, a.chapter, a.first)
            < std::tuple(b.numbering, b.book, b.chapter, b.first);
    }));
    int titles = 0;
    // A failed check returns from the lambda alone, so the walk goes on with the next verse.
    forEveryVerse([&](std::int16_t book, std::int16_t chapter, std::int16_t verse) {
        for (const Numbering numbering : {Numbering::Leningrad, Numbering::English}) {
            const BibleReference reference = referenceIn(numbering, book, chapter, verse);
            const QString where = u"%1 %2:%3"_s.arg(book).arg(chapter).arg(verse);
            QVERIFY2(reference.book == book, qPrintable(where));
            if (reference.isTitle()) {
                // Only Psalms in the English numbering have titles outside the count. Such a
                // reference still carries its chapter, though it names no verse.
                QVERIFY2(numbering == Numbering::English && book == PrkPsalms && reference.first.chapter == chapter,
                         qPrintable(where));
                ++titles;
                continue;
            }
            QVERIFY2(!(reference.last < reference.first), qPrintable(where));
            // The chapter is tested first, so a verse count is asked for only in a chapter that
            // the numbering has.
            for (const ChapterVerse &at : {reference.first, reference.last}) {
                QVERIFY2(at.chapter >= 1 && at.chapter <= chapterCountIn(numbering, book) && at.verse >= 1
                             && at.verse <= versesIn(numbering, book, at.chapter),
                         qPrintable(where + u" gives "_s + q(osisText(reference))));
            }
        }
    });
    // 59 one-verse titles and four of two verses.
    QCOMPARE(titles, 59 + 2 * 4);
}

void BibleReferencesTest::everyVerseReachedAndFoundAgain_data()
{
    QTest::addColumn<Numbering>("numbering");
    // Both lists are compared in order, so they must follow the walk by book, chapter and verse.
    QTest::addColumn<QStringList>("unreached");
    QTest::addColumn<QStringList>("shared"); // by two verses of the tables

    QTest::newRow("Leningrad") << Numbering::Leningrad << QStringList{u"Josh.21.36"_s, u"Josh.21.37"_s}
                               << QStringList{};
    QTest::newRow("English") << Numbering::English << QStringList{u"Josh.21.36"_s, u"Josh.21.37"_s, u"Neh.7.68"_s}
                             << QStringList{u"1Sam.20.42"_s, u"1Kgs.18.33"_s, u"1Kgs.20.2"_s,
                                            u"1Kgs.22.22"_s, u"1Kgs.22.43"_s, u"1Chr.12.4"_s};
}

// Every verse of the numbering is reached by the verses of the tables that
// the runs say, none by any other, and is found again as the first of them;
// a verse that none reaches is refused as not counted in the tables.
void BibleReferencesTest::everyVerseReachedAndFoundAgain()
{
    QFETCH(Numbering, numbering);
    QFETCH(QStringList, unreached);
    QFETCH(QStringList, shared);

    // Maps a verse of the numbering to the verses of the tables whose references include it, in
    // the tables' order.
    QHash<QString, QList<Position>> reachedBy;
    forEveryVerse([&](std::int16_t book, std::int16_t chapter, std::int16_t verse) {
        for (const ChapterVerse &at : versesOf(numbering, referenceIn(numbering, book, chapter, verse)))
            reachedBy[text(book, at)] += Position{book, chapter, verse};
    });
    QStringList none;
    QStringList two;
    int verses = 0;
    for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
        for (std::int16_t chapter = 1; chapter <= chapterCountIn(numbering, book); ++chapter) {
            for (std::int16_t verse = 1; verse <= versesIn(numbering, book, chapter); ++verse) {
                ++verses;
                const QString name = text(book, {chapter, verse});
                // Taking the entry out leaves behind only names that the numbering itself does not
                // have; the check after the loops demands that none remain.
                const QList<Position> tables = reachedBy.take(name);
                if (tables.size() > 1)
                    two += name;
                const auto found = tablesVerse(numbering, book, chapter, verse);
                if (tables.isEmpty()) {
                    none += name;
                    QVERIFY2(std::get_if<NumberingRefusal>(&found)
                                 && std::get<NumberingRefusal>(found).reason == Reason::NotInTables,
                             qPrintable(name));
                } else {
                    // Where two verses share this one, the way back must choose the earlier, which
                    // was appended first.
                    QVERIFY2(std::get_if<Position>(&found) && std::get<Position>(found) == tables.first(),
                             qPrintable(name));
                }
            }
        }
    }
    QVERIFY2(reachedBy.isEmpty(), qPrintable(reachedBy.keys().join(u' ')));
    QCOMPARE(none, unreached);
    QCOMPARE(two, shared);
    // Guards against a walk that visits next to nothing; numberingTotals holds the exact numbers.
    QVERIFY(verses > 23000);
}

// No window is needed, so the tests run with a core application. The moc file is included below
// because the class with Q_OBJECT is declared in a source file, not a header.
QTEST_GUILESS_MAIN(BibleReferencesTest)
#include "test_bible_references.moc"
