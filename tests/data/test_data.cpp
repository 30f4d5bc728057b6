// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core_strings.h"
#include "data/book_catalogue.h"
#include "data/civil_date.h"
#include "data/hebrew_numerals.h"
#include "data/parashot.h"
#include "data/verse_counts.h"
#include "data/versification.h"
#include "numbering_sizes.h"

#include <QDate>
#include <QSet>
#include <QTest>

#include <limits>
#include <optional>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace QTest {

// Holds the tables of books, chapters, sedarim, numerals and parashot, and the arithmetic of civil
// dates, against counts and rules stated apart from them. Tests with rows get them from the
// function of the same name ending in _data, which Qt Test calls first; the others walk whole
// ranges, usually one step past each end, because a question outside the tables must get an empty
// or zero answer. Dates are measured against QDate throughout, and the toString here lets a failed
// QCOMPARE print a CivilDate.
template<> inline char *toString(const CivilDate &date)
{
    // The overload for QString allocates the text and Qt Test frees it with delete[], so a string
    // literal must not be returned here.
    return toString(u"%1-%2-%3"_s.arg(date.year).arg(date.month).arg(date.day));
}

} // namespace QTest

// Which count of the tables a row of counts() reads.
enum class Count { Sedarim, Chapters, BookVerses, ChapterVerses, SederVerses };
// Lets the enum be a column type, which addColumn and QFETCH handle through the metatype system.
Q_DECLARE_METATYPE(Count)

class DataTest : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void counts_data();
    void counts();
    void totalsAgreeBookByBook();
    void runningTotalsSumTheUnitsBefore();
    void otherNumberingsAsTheirSourcesCountThem();
    void numerals_data();
    void numerals();
    void everyNumeralReadsBack();
    void parashotHoldTheTorah();
    void parashotFaultsFound_data();
    void parashotFaultsFound();
    void torahPortions_data();
    void torahPortions();
    void parashotByName_data();
    void parashotByName();
    void civilDaysAsQDateCountsThem();
    void civilDatesValidAsQDate();
    void isoTexts_data();
    void isoTexts();
};

// The two divisions number the books differently: Jeremiah is seder-book 10 but chapter-book 13,
// and Lamentations 20 but 32. The first column says which division a number belongs to.
void DataTest::names_data()
{
    QTest::addColumn<bool>("sdrBook");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("name");
    // The blanks around the names belong to the expected text, and their number differs from name
    // to name. Trimming them in the tables would fail these rows.
    QTest::newRow("Genesis") << true << 1 << u" בראשית  "_s;
    QTest::newRow("Jeremiah seder-book") << true << 10 << u"ירמיה   "_s;
    QTest::newRow("Ezekiel seder-book") << true << 11 << u"  יחזקאל "_s;
    QTest::newRow("Jeremiah chapter-book") << false << 13 << u" ירמיה  "_s;
    QTest::newRow("Ezekiel chapter-book") << false << 14 << u" יחזקאל  "_s;
    QTest::newRow("Lamentations seder-book") << true << 20 << u" קינות (איכה)  "_s;
    QTest::newRow("Lamentations chapter-book") << false << 32 << u" איכה  "_s;
    QTest::newRow("1 Samuel") << false << 8 << u" שמואל א'  "_s;
    QTest::newRow("2 Chronicles") << false << 39 << u" דברי הימים ב'  "_s;
    // A number outside the books gives an empty name. Seder-books end before 25, and both
    // divisions count from 1.
    QTest::newRow("no seder-book 25") << true << 25 << QString();
    QTest::newRow("no chapter-book 0") << false << 0 << QString();
}

void DataTest::names()
{
    QFETCH(bool, sdrBook);
    QFETCH(int, book);
    QFETCH(QString, name);
    QCOMPARE(q(sdrBook ? SdrBookNames(book) : PrkBookNames(book)), name);
}

void DataTest::counts_data()
{
    QTest::addColumn<Count>("count");
    QTest::addColumn<int>("book");
    // Zero in the rows that ask about a whole book, where the unit is not read.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("expected");
    QTest::newRow("Ruth has one unit") << Count::Sedarim << 14 << 0 << 1;
    QTest::newRow("Song of Songs has one unit") << Count::Sedarim << 19 << 0 << 1;
    QTest::newRow("five laments") << Count::Sedarim << 20 << 0 << 5;
    QTest::newRow("five chapters of Lamentations") << Count::Chapters << 32 << 0 << 5;
    QTest::newRow("Genesis sedarim") << Count::Sedarim << 1 << 0 << 43;
    QTest::newRow("Psalms chapters") << Count::Chapters << 27 << 0 << 150;
    QTest::newRow("1 Samuel verses") << Count::BookVerses << 8 << 0 << 811;
    QTest::newRow("1 Kings verses") << Count::BookVerses << 10 << 0 << 817;
    QTest::newRow("Ezra verses") << Count::BookVerses << 36 << 0 << 280;
    QTest::newRow("1 Chronicles verses") << Count::BookVerses << 38 << 0 << 943;
    QTest::newRow("Genesis 31") << Count::ChapterVerses << 1 << 31 << 55;
    QTest::newRow("Genesis 32") << Count::ChapterVerses << 1 << 32 << 32;
    QTest::newRow("Nehemiah 7") << Count::ChapterVerses << 37 << 7 << 72;
    QTest::newRow("Psalms 117") << Count::ChapterVerses << 27 << 117 << 2;
    QTest::newRow("Psalms 119, the largest chapter") << Count::ChapterVerses << 27 << 119 << 176;
    QTest::newRow("Psalms seder 16, the largest seder") << Count::SederVerses << 15 << 16 << 167;
    QTest::newRow("Numbers seder 10, the smallest seder") << Count::SederVerses << 4 << 10 << 7;
    QTest::newRow("Lamentations lament 3") << Count::SederVerses << 20 << 3 << 66;
    // A unit outside its book has 0 verses and is no error. As totalsAgreeBookByBook finds no
    // empty seder within a book's count, Exodus must have fewer than 30.
    QTest::newRow("Exodus seder 30 is empty") << Count::SederVerses << 2 << 30 << 0;
    QTest::newRow("Genesis seder 44 is outside") << Count::SederVerses << 1 << 44 << 0;
    QTest::newRow("Psalms chapter 151 is outside") << Count::ChapterVerses << 27 << 151 << 0;
}

void DataTest::counts()
{
    QFETCH(Count, count);
    QFETCH(int, book);
    QFETCH(int, unit);
    QFETCH(int, expected);
    // No default, so that a compiler can point out an enumerator added without a case.
    switch (count) {
    case Count::Sedarim:
        // The counts are narrower than int, and both sides of QCOMPARE should have one type, hence
        // the casts here and below.
        QCOMPARE(int(SdrCount(book)), expected);
        break;
    case Count::Chapters:
        QCOMPARE(int(PrkCount(book)), expected);
        break;
    case Count::BookVerses:
        QCOMPARE(int(PskInPrkBook(book)), expected);
        break;
    case Count::ChapterVerses:
        QCOMPARE(int(PskInPrk(book, unit)), expected);
        break;
    case Count::SederVerses:
        QCOMPARE(int(PskInSdr(book, unit)), expected);
        break;
    }
}

// Every seder-book holds the same verses as its chapter-books; the
// conversion depends on it.
void DataTest::totalsAgreeBookByBook()
{
    int sedarim = 0, chapters = 0, sdrVerses = 0, prkVerses = 0;
    for (int s = 1; s <= SdrBookCount; ++s) {
        int sdrTotal = 0;
        for (int u = 1; u <= SdrCount(s); ++u) {
            // An empty seder inside the count would not change the sum, so it is looked for by
            // itself.
            QVERIFY2(PskInSdr(s, u) > 0, qPrintable(u"seder-book %1 seder %2 is empty"_s.arg(s).arg(u)));
            sdrTotal += PskInSdr(s, u);
        }
        // The unit after the last must be empty; otherwise the count is too small and the sum
        // above misses verses.
        QCOMPARE(PskInSdr(s, SdrCount(s) + 1), qint16(0));
        int prkTotal = 0;
        // Indexed by seder-book from 1, each entry gives the first and last of the chapter-books
        // that belong to it.
        for (int c = PrkBooksOfSdrBook[s].first; c <= PrkBooksOfSdrBook[s].last; ++c) {
            int sum = 0;
            for (int u = 1; u <= PrkCount(c); ++u)
                sum += PskInPrk(c, u);
            QCOMPARE(PskInPrkBook(c), qint16(sum));
            prkTotal += sum;
            chapters += PrkCount(c);
        }
        // Compared for each book and not just at the end, where a verse too many in one book could
        // cancel one too few in another.
        QVERIFY2(sdrTotal == prkTotal,
                 qPrintable(u"seder-book %1: %2 against %3"_s.arg(s).arg(sdrTotal).arg(prkTotal)));
        sedarim += SdrCount(s);
        sdrVerses += sdrTotal;
        prkVerses += prkTotal;
    }
    // The fixed totals catch a mistake made alike in both divisions, which the comparison by books
    // would let through. They also show that the ranges of chapter-books leave out no chapter.
    QCOMPARE(sedarim, 451);
    QCOMPARE(chapters, 929);
    QCOMPARE(sdrVerses, 23204);
    QCOMPARE(prkVerses, 23204);
}

// The conversion reads where a unit starts from the running totals; they
// must be the sums of the sizes, inside and outside every book.
void DataTest::runningTotalsSumTheUnitsBefore()
{
    for (const bool sedarim : {true, false}) {
        const int books = sedarim ? SdrBookCount : PrkBookCount;
        const int units = sedarim ? MaxSdrInBook : MaxPrkInBook;
        // Starts below the first book and ends after the last, so that the bounds checks of both
        // functions are used as well.
        for (int b = -1; b <= books + 1; ++b) {
            int sum = 0;
            for (int u = -1; u <= units + 3; ++u) {
                const qint16 before = sedarim ? PskBeforeSdr(b, u) : PskBeforePrk(b, u);
                const QString where = u"%1 book %2 unit %3"_s.arg(sedarim ? u"seder"_s : u"chapter"_s).arg(b).arg(u);
                // Compared before the unit's own size is added, because the total covers only the
                // units before it. Genesis 31 has 55 verses and Genesis 32 has 32, so the total
                // before chapter 33 is 87 more than before chapter 31. Past the last chapter the
                // sizes are 0 and the total must stand still.
                QVERIFY2(before == sum, qPrintable(where));
                sum += sedarim ? PskInSdr(b, u) : PskInPrk(b, u);
            }
        }
    }
}

// The chapters of the Leningrad and the English numbering, worked out from
// the tables and the renumbered runs, against the counts of their sources.
void DataTest::otherNumberingsAsTheirSourcesCountThem()
{
    for (const auto &[numbering, sizes] :
         {std::pair{Numbering::Leningrad, LeningradSizes}, std::pair{Numbering::English, EnglishSizes}}) {
        for (int book = 1; book <= PrkBookCount; ++book) {
            // The sizes are listed from index 0 while books count from 1; the same shift applies
            // to the chapters below.
            const std::initializer_list<qint16> &chapters = sizes[book - 1];
            QCOMPARE(chapterCountIn(numbering, book), qint16(chapters.size()));
            for (int chapter = 1; chapter <= qint16(chapters.size()); ++chapter) {
                // An initializer_list has no index operator, so the chapter is reached from
                // begin().
                QVERIFY2(versesIn(numbering, book, chapter) == chapters.begin()[chapter - 1],
                         qPrintable(u"numbering %1, book %2, chapter %3: %4 verses"_s.arg(int(numbering))
                                        .arg(book)
                                        .arg(chapter)
                                        .arg(versesIn(numbering, book, chapter))));
            }
            // One chapter past the end must be empty, so that a caller cannot run on into the next
            // book.
            QCOMPARE(versesIn(numbering, book, int(chapters.size()) + 1), qint16(0));
        }
    }
}

void DataTest::numerals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // 0: not a numeral
    QTest::newRow("alef") << u"א"_s << 1;
    // Fifteen is 9 + 6 and sixteen 9 + 7, also after a hundred: 115 is 100 + 9 + 6.
    QTest::newRow("fifteen") << u"טו"_s << 15;
    QTest::newRow("sixteen") << u"טז"_s << 16;
    QTest::newRow("forty") << u"מ"_s << 40;
    QTest::newRow("fifty-nine") << u"נט"_s << 59;
    QTest::newRow("hundred") << u"ק"_s << 100;
    QTest::newRow("hundred ten") << u"קי"_s << 110;
    QTest::newRow("hundred fifteen") << u"קטו"_s << 115;
    QTest::newRow("hundred sixteen") << u"קטז"_s << 116;
    QTest::newRow("hundred fifty") << u"קנ"_s << 150;
    // The largest numeral, 100 + 70 + 6, as many as the verses of Psalm 119. One more is refused
    // below.
    QTest::newRow("hundred seventy-six") << u"קעו"_s << 176;
    // The letters add up to 15 as 10 + 5, yet the spelling is refused: each number has one
    // accepted text, and adding up letter values is not enough.
    QTest::newRow("fifteen as yh") << u"יה"_s << 0;
    QTest::newRow("sixteen as yv") << u"יו"_s << 0;
    QTest::newRow("hundred fifteen as qyh") << u"קיה"_s << 0;
    QTest::newRow("hundred sixteen as qyv") << u"קיו"_s << 0;
    QTest::newRow("hundred seventy-seven") << u"קעז"_s << 0;
    // Final forms are refused though they are the same letters as the mem and tsadi that stand for
    // 40 and 90.
    QTest::newRow("final mem") << u"ם"_s << 0;
    QTest::newRow("final tsadi") << u"ץ"_s << 0;
    QTest::newRow("letters reversed") << u"בי"_s << 0;
    QTest::newRow("trailing blank") << u"כא "_s << 0;
    QTest::newRow("leading blank") << u" כא"_s << 0;
    QTest::newRow("geresh") << u"ג\u05F3"_s << 0;
    QTest::newRow("gershayim") << u"כ\u05F4א"_s << 0;
    QTest::newRow("ASCII apostrophe") << u"ג'"_s << 0;
    QTest::newRow("ASCII quotation mark") << u"כ\"א"_s << 0;
    QTest::newRow("empty") << QString() << 0;
}

void DataTest::numerals()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    // No numeral has the value -7, so finding it again shows that a refused text leaves the output
    // untouched.
    qint16 read = -7;
    QCOMPARE(ParseHebNumeral(u(text), read), value != 0);
    QCOMPARE(int(read), value != 0 ? value : -7);
}

// The 176 texts are distinct, use only the nineteen letters of the numerals
// and read back as their own value.
void DataTest::everyNumeralReadsBack()
{
    // Nine letters for the units, nine for the tens and qof for the hundred, with no final forms.
    const QString letters = u"אבגדהוזחטיכלמנסעפצק"_s;
    QSet<QString> seen;
    for (int n = 1; n <= MaxHebNumeral; ++n) {
        const HebNumeral &numeral = HebNumerals(n);
        const QString text = q(numeral.Text);
        QCOMPARE(int(numeral.Value), n);
        for (QChar c : text)
            QVERIFY2(letters.contains(c), qPrintable(u"%1: %2"_s.arg(n).arg(text)));
        QVERIFY2(!seen.contains(text), qPrintable(text));
        seen.insert(text);
        qint16 value = 0;
        QVERIFY(ParseHebNumeral(numeral.Text, value));
        QCOMPARE(int(value), n);
    }
    // Both neighbours of the range give an entry with an empty text, so a caller may ask for any
    // of them.
    QVERIFY(HebNumerals(0).Text.empty());
    QVERIFY(HebNumerals(177).Text.empty());
}

// The table as compiled: every verse of the Torah in one aliyah, in order,
// and every pair its two halves; the four aliyot that some sources end
// otherwise, and Vezot Haberakhah without a maftir.
void DataTest::parashotHoldTheTorah()
{
    // An empty list means that no fault was found; a failure prints the descriptions.
    QCOMPARE(parashotFaults(parashot()), std::vector<std::string>{});
    int verses = 0;
    for (int book = 1; book <= 5; ++book) {
        for (int chapter = 1; chapter <= PrkCount(book); ++chapter) {
            // Asks for the portion of every verse of the five books, so the sum equals 5846 only
            // if none is left without one.
            for (int verse = 1; verse <= PskInPrk(book, chapter); ++verse)
                verses += torahPortionOf(book, chapter, verse) ? 1 : 0;
        }
    }
    QCOMPARE(verses, 5846);
    int notes = 0;
    for (const Parasha &parasha : parashot()) {
        // Compares addresses: the lookup must give this very entry of the table. Two entries with
        // one number would fail here.
        QCOMPARE(parashaNumbered(parasha.number), &parasha);
        // Room for notes that is not used has aliyah 0 and is not counted.
        for (const AliyahNote &note : parasha.notes)
            notes += note.aliyah ? 1 : 0;
    }
    QCOMPARE(notes, 4);
    QVERIFY(parashaNumbered(54)->maftir.empty());
    QVERIFY(!parashaNumbered(53)->maftir.empty());
}

// A copy of the table with one fault planted in it.
using Plant = void (*)(std::vector<Parasha> &);
// A plain function pointer can be a column too, which lets each row bring its own change to the
// table.
Q_DECLARE_METATYPE(Plant)

void DataTest::parashotFaultsFound_data()
{
    // The indices count from 0 and the numbers of the parashot from 1: t[5] is number 6, Toldot,
    // and aliyot[4] its fifth aliyah. The expected texts use the numbers from 1.
    QTest::addColumn<Plant>("plant");
    QTest::addColumn<QString>("fault");
    // Moving the start on by one leaves a verse between aliyah 4 and 5 uncovered. The fault is put
    // down to the later aliyah.
    QTest::newRow("a verse left out") << Plant([](std::vector<Parasha> &t) { t[5].aliyot[4].firstVerse += 1; })
                                      << u"Toldot 5 does not begin where the aliyah before ends"_s;
    // Exodus 20:15 already belongs to aliyah 7, so ending the sixth there gives the verse to both.
    // Again the later aliyah is named.
    QTest::newRow("a verse in two aliyot") << Plant([](std::vector<Parasha> &t) { t[16].aliyot[5].lastVerse = 15; })
                                           << u"Yitro 7 does not begin where the aliyah before ends"_s;
    // Neither of the first two chapters of Genesis has 40 verses.
    QTest::newRow("past the chapter's end") << Plant([](std::vector<Parasha> &t) { t[0].aliyot[0].lastVerse = 40; })
                                            << u"Bereshit 1 holds no verses of the tables"_s;
    // The last verse is Deuteronomy 34:12. No aliyah follows whose start could show the gap, so
    // the end needs a check of its own.
    QTest::newRow("the Torah's end missing") << Plant([](std::vector<Parasha> &t) { t[53].aliyot[6].lastVerse = 11; })
                                             << u"the aliyot do not end with the Torah's last verse"_s;
    // The maftir is named as number 8 but repeats the end of the seventh aliyah, and must stop at
    // the same verse.
    QTest::newRow("a maftir past aliyah 7") << Plant([](std::vector<Parasha> &t) { t[1].maftir.lastVerse = 31; })
                                            << u"Noach 8, the maftir, does not end with aliyah 7"_s;
    // Gives the pair the seventh aliyah of a parasha that is not one of its halves. The expected
    // text names aliyah 1 although the seventh was changed.
    QTest::newRow("a pair not its halves") << Plant([](std::vector<Parasha> &t) { t[54].aliyot[6] = t[20].aliyot[6]; })
                                           << u"Vayakhel-Pekudei 1 is not its two halves"_s;
    QTest::newRow("a pair of parashot apart") << Plant([](std::vector<Parasha> &t) {
        // Metzora is number 28, so 27 and 29 are not neighbours and cannot be read as one portion.
        t[55].halves = {27, 29};
    }) << u"Tazria-Metzora 1 is not its two halves"_s;
}

void DataTest::parashotFaultsFound()
{
    QFETCH(Plant, plant);
    QFETCH(QString, fault);
    // The fault is planted in a copy; the program's own table stays whole for the other tests.
    std::vector<Parasha> table(parashot().begin(), parashot().end());
    plant(table);
    const std::vector<std::string> faults = parashotFaults(table);
    QVERIFY(!faults.empty());
    // Only the first report is compared, as one change may lead to further faults after it. The
    // order of the reports therefore matters here.
    QCOMPARE(QString::fromStdString(faults.front()), fault);
}

void DataTest::torahPortions_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("parasha"); // empty outside the Torah
    QTest::addColumn<int>("aliyah");
    QTest::newRow("Genesis 1:1") << 1 << 1 << 1 << u"Bereshit"_s << 1;
    QTest::newRow("Genesis 27:5") << 1 << 27 << 5 << u"Toldot"_s << 5;
    QTest::newRow("Genesis 32:2, Vayetzei's last") << 1 << 32 << 2 << u"Vayetzei"_s << 7;
    // Hebcal's and the Leningrad Codex's 32:4.
    QTest::newRow("Genesis 32:3 of the tables") << 1 << 32 << 3 << u"Vayishlach"_s << 1;
    // The three verses around the Ten Commandments pin the border between two aliyot in the
    // numbering of the tables: 20:14 closes the sixth and 20:15 opens the seventh.
    QTest::newRow("Exodus 20:13, four commandments") << 2 << 20 << 13 << u"Yitro"_s << 6;
    QTest::newRow("Exodus 20:14") << 2 << 20 << 14 << u"Yitro"_s << 6;
    QTest::newRow("Exodus 20:15") << 2 << 20 << 15 << u"Yitro"_s << 7;
    QTest::newRow("Deuteronomy 5:18") << 5 << 5 << 18 << u"Vaetchanan"_s << 4;
    QTest::newRow("Deuteronomy 5:19") << 5 << 5 << 19 << u"Vaetchanan"_s << 5;
    // The end of one chapter and the start of the next lie in the same aliyah, so a portion must
    // be able to run across a chapter's end.
    QTest::newRow("Numbers 25:18") << 4 << 25 << 18 << u"Pinchas"_s << 1;
    QTest::newRow("Numbers 26:1") << 4 << 26 << 1 << u"Pinchas"_s << 1;
    QTest::newRow("Deuteronomy 34:12") << 5 << 34 << 12 << u"Vezot Haberakhah"_s << 7;
    QTest::newRow("Joshua 1:1") << 6 << 1 << 1 << QString() << 0;
    // Genesis 50 ends with verse 26. A verse that does not exist has no portion, even inside the
    // Torah's books.
    QTest::newRow("Genesis 50:27") << 1 << 50 << 27 << QString() << 0;
}

void DataTest::torahPortions()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, parasha);
    QFETCH(int, aliyah);
    const std::optional<TorahPortion> portion = torahPortionOf(book, chapter, verse);
    // An empty name in the row asks for no portion at all. A mismatch returns here, so below the
    // two agree.
    QCOMPARE(portion.has_value(), !parasha.isEmpty());
    if (portion) {
        QCOMPARE(QString::fromStdU16String(std::u16string(portion->parasha->name)), parasha);
        QCOMPARE(portion->aliyah, aliyah);
    }
}

void DataTest::parashotByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number"); // 0: none
    QTest::newRow("Hebcal's English") << u"Lech-Lecha"_s << 3;
    // Case does not count, and a blank does as well as the hyphen.
    QTest::newRow("in small letters, blank for hyphen") << u"lech lecha"_s << 3;
    // The apostrophe may be missing or take several shapes: these rows and the next ones all have
    // to find the same entries as the plain spelling.
    QTest::newRow("without the apostrophe") << u"Shlach"_s << 37;
    QTest::newRow("a typographic apostrophe") << u"Re\u2019eh"_s << 47;
    QTest::newRow("an opening quotation mark for the apostrophe") << u"Sh\u2018lach"_s << 37;
    QTest::newRow("the Hebrew geresh for the apostrophe") << u"Ha\u05F3azinu"_s << 53;
    QTest::newRow("libhdate's Hebrew") << u"שלח"_s << 37;
    // Two Hebrew names, the short and the long, lead to one parasha, and the maqaf counts as a
    // hyphen does.
    QTest::newRow("Hebcal's Hebrew with maqaf") << u"שלח־לך"_s << 37;
    QTest::newRow("full spelling") << u"תצווה"_s << 20;
    QTest::newRow("defective spelling") << u"מצרע"_s << 28;
    // Pairs have numbers of their own after the 54 single parashot, so a pair's name must not find
    // its first half.
    QTest::newRow("a pair, blank for hyphen") << u"מטות מסעי"_s << 60;
    QTest::newRow("a pair in English") << u"Nitzavim-Vayeilech"_s << 61;
    // Begins with the name of a parasha, but the whole name has to match.
    QTest::newRow("no parasha") << u"Bereshit Rabbah"_s << 0;
    // With blanks and hyphens set aside nothing is left, and that must not match an entry.
    QTest::newRow("blanks only") << u" - "_s << 0;
}

void DataTest::parashotByName()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    const Parasha *found = parashaNamed(name.toStdU16String());
    // The lookup gives a null pointer for an unknown name, which the rows write as 0.
    QCOMPARE(found ? found->number : 0, number);
}

// Every day from before the start of the Julian period to past the last year
// of four digits, against QDate: its Julian day both ways, its weekday, its
// ISO text and that text read back.
void DataTest::civilDaysAsQDateCountsThem()
{
    const qint64 first = QDate(-4801, 1, 1).toJulianDay(), last = QDate(10001, 12, 31).toJulianDay();
    // Makes sure that negative days are among those tried. Integer division in C++ rounds towards
    // zero, so day arithmetic can be right above zero and off by one below it.
    QVERIFY(first < 0);
    for (qint64 day = first; day <= last; ++day) {
        const QDate expected = QDate::fromJulianDay(day);
        const CivilDate date = civilDate(day);
        const std::u16string text = isoText(date);
        const std::optional<CivilDate> read = fromIsoText(text);
        // One condition for the whole day, since the loop runs over about 5.4 million of them and
        // a failure should name the day. Outside the years of four digits QDate writes an empty
        // text; isoText must do so too, and reading that text back must give nothing.
        const bool agrees = date == CivilDate{expected.year(), expected.month(), expected.day()}
            && julianDay(date) == day && weekday(day) == expected.dayOfWeek()
            && q(text) == expected.toString(Qt::ISODate) && read == (text.empty() ? std::nullopt : std::optional(date));
        if (!agrees)
            QFAIL(qPrintable(u"Julian day %1: %2-%3-%4"_s.arg(day).arg(date.year).arg(date.month).arg(date.day)));
    }
    // The first and last days whose years an int counts, and none beyond.
    for (const qint64 day : {Q_INT64_C(-784350574879), Q_INT64_C(784354017364)}) {
        const QDate expected = QDate::fromJulianDay(day);
        // The inner parentheses keep the commas between the braces from being taken for further
        // arguments of the macro.
        QCOMPARE(civilDate(day), (CivilDate{expected.year(), expected.month(), expected.day()}));
        QCOMPARE(julianDay(civilDate(day)), day);
        // Steps away from zero, to the day just outside the range at either end.
        const qint64 beyond = day < 0 ? day - 1 : day + 1;
        QVERIFY(!QDate::fromJulianDay(beyond).isValid());
        // A day outside gives a default CivilDate instead of a year that has wrapped around.
        QCOMPARE(civilDate(beyond), CivilDate{});
    }
}

// Every year, month and day a little outside the calendar's, as QDate takes
// them: no year 0, no 29 February but in a leap year, Julian day none.
void DataTest::civilDatesValidAsQDate()
{
    // The years try each leap rule: 1900 and 100 are common years, 2000 and 2024 leap years. With
    // no year 0, the year before 1 is -1, so the leap years before it are shifted by one: -1, -5
    // and -401 are leap years, while -101 is not.
    for (const int year : {-4801, -401, -101, -5, -1, 0, 1, 4, 100, 1900, 2000, 2024, 2027, 9999, 10000}) {
        for (int month = -1; month <= 13; ++month) {
            for (int day = -1; day <= 32; ++day) {
                const CivilDate date{year, month, day};
                const QDate expected(year, month, day);
                QCOMPARE(isValid(date), expected.isValid());
                // The smallest qint64 means no day. It lies far below the first day whose year
                // fits an int, so it cannot be mistaken for a real one.
                QCOMPARE(julianDay(date),
                         expected.isValid() ? expected.toJulianDay() : std::numeric_limits<qint64>::min());
            }
        }
    }
}

// The rows hold only texts, with no expected result: isoTexts asks QDate about each one. The row
// names say what is unusual in the text, not whether it is accepted.
void DataTest::isoTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a day") << u"2027-01-03"_s;
    QTest::newRow("29 February of a leap year") << u"2024-02-29"_s;
    QTest::newRow("no 30 February") << u"2027-02-30"_s;
    QTest::newRow("no month 13") << u"2027-13-01"_s;
    QTest::newRow("no day 0") << u"2027-01-00"_s;
    QTest::newRow("no year 0") << u"0000-01-01"_s;
    QTest::newRow("the first year") << u"0001-01-01"_s;
    QTest::newRow("the last year") << u"9999-12-31"_s;
    QTest::newRow("year in two digits") << u"27-1-1"_s;
    QTest::newRow("month in one digit") << u"2027-1-01"_s;
    QTest::newRow("a blank before") << u" 2027-01-01"_s;
    QTest::newRow("a blank after") << u"2027-01-01 "_s;
    QTest::newRow("a time after") << u"2027-01-01T10:00"_s;
    QTest::newRow("a digit after") << u"2027-01-011"_s;
    // Beside the row before, this tells a check for Unicode digits from one for ASCII digits
    // alone.
    QTest::newRow("an Arabic-Indic digit after") << u"2027-01-01\u0661"_s;
    QTest::newRow("slashes") << u"2027/01/03"_s;
    QTest::newRow("maqaf") << u"2027\u05BE01\u05BE03"_s;
    QTest::newRow("letters between") << u"2027a01b03"_s;
    // A sign or a blank in place of a digit keeps the length right, and many number parsers would
    // take it.
    QTest::newRow("a sign in the month") << u"2027-+1-01"_s;
    QTest::newRow("a blank in the day") << u"2027-01- 1"_s;
    QTest::newRow("a negative year") << u"-001-01-01"_s;
    QTest::newRow("Arabic-Indic digits") << u"\u0662\u0660\u0662\u0667-01-01"_s;
    QTest::newRow("empty") << QString();
}

// A text read as QDate::fromString(text, Qt::ISODate) reads it, and a day read
// written back as QDate writes it.
void DataTest::isoTexts()
{
    QFETCH(QString, text);
    const QDate expected = QDate::fromString(text, Qt::ISODate);
    const std::optional<CivilDate> read = fromIsoText(u(text));
    // Accepting too much fails as well as accepting too little.
    QCOMPARE(read.has_value(), expected.isValid());
    if (read) {
        QCOMPARE(*read, (CivilDate{expected.year(), expected.month(), expected.day()}));
        // Compared with what QDate writes and not with the text read, because a text may be
        // accepted in a shape that is never written.
        QCOMPARE(q(isoText(*read)), expected.toString(Qt::ISODate));
    }
}

QTEST_GUILESS_MAIN(DataTest)
#include "test_data.moc"
