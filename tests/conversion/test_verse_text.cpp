// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core_strings.h"
#include "conversion/reference_text.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"

#include <QFile>
#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

// Checks the Hebrew verse text of the program in its three forms, from single passages up to every
// verse of the Leningrad numbering. What ties the tests together is a line number counted from 0:
// verseLine makes it from book, chapter and verse, and verseText takes it together with a form.
// Expectations come from typed passages, from the data file, or from a second way of stripping the
// full form written out here. The last tests go from the numbering of the tables through
// referenceIn to a range of such lines, and compare the joined text.
Q_DECLARE_METATYPE(TextForm)

class VerseTextTest : public QObject
{
    Q_OBJECT

private slots:
    void verses_data();
    void verses();
    void everyVerseIsItsLineOfTheDataFile();
    void everyFormKeepsItsMarksAndTheLetters();
    void references_data();
    void references();
    void everyPositionHasTheTextOfItsLeningradVerses();
};

namespace {

// Takes an id such as Gen.8.17 apart at the dots and tries each book's OSIS name in turn. The id
// must have all three parts, as they are indexed without a look at their number. An unknown book
// ends the whole run, since qFatal does not return.
int lineOf(const QString &osisId)
{
    const QStringList parts = osisId.split(u'.');
    for (int book = 1; book <= PrkBookCount; ++book) {
        if (osisBook(book) == u(parts[0]))
            return verseLine(book, parts[1].toInt(), parts[2].toInt());
    }
    qFatal("no book %s", qPrintable(parts[0]));
}

// The range runs from alef to tav and has 27 code points, so the five final forms count as letters
// too.
bool isLetter(char32_t c)
{
    return c >= 0x05D0 && c <= 0x05EA;
}

// The letters of a text, without the section marks that stand as words.
QString lettersOf(const QString &text)
{
    QString letters;
    for (const QString &word : text.split(u' ')) {
        // Pe and samekh are ordinary letters, so only a word of exactly one of them is taken for a
        // section mark. The consonants drop these marks and the other forms keep them; without the
        // skip, the letters of Genesis 1:5 would differ by one pe.
        if (word == u"פ" || word == u"ס")
            continue;
        for (const QChar c : word) {
            if (isLetter(c.unicode()))
                letters += c;
        }
    }
    return letters;
}

} // namespace

void VerseTextTest::verses_data()
{
    QTest::addColumn<QString>("verse");
    QTest::addColumn<TextForm>("form");
    QTest::addColumn<QString>("part");
    using enum TextForm;
    // The whole verse, in the source's order of marks: no normalisation.
    QTest::newRow("Gen 1:1") << u"Gen.1.1"_s << Full << u"בְּרֵאשִׁ֖ית בָּרָ֣א אֱלֹהִ֑ים אֵ֥ת הַשָּׁמַ֖יִם וְאֵ֥ת הָאָֽרֶץ׃"_s;
    // Against the row before, the accents and the meteg under the last word's alef are gone, while
    // vowels, dagesh, shin dot and sof pasuq stay.
    QTest::newRow("Gen 1:1 pointed") << u"Gen.1.1"_s << Pointed << u"בְּרֵאשִׁית בָּרָא אֱלֹהִים אֵת הַשָּׁמַיִם וְאֵת הָאָרֶץ׃"_s;
    QTest::newRow("Gen 1:1 consonants") << u"Gen.1.1"_s << Consonants << u"בראשית ברא אלהים את השמים ואת הארץ׃"_s;
    // The ketiv stands bare of points, and its qere follows in square brackets. Brackets and maqaf
    // are kept in each of the three forms.
    QTest::newRow("ketiv and qere") << u"Gen.8.17"_s << Full << u"עַל־הָאָ֖רֶץ הוצא [הַיְצֵ֣א] אִתָּ֑ךְ"_s;
    QTest::newRow("ketiv and qere, consonants") << u"Gen.8.17"_s << Consonants << u"על־הארץ הוצא [היצא] אתך"_s;
    QTest::newRow("one ketiv, two qere words") << u"Gen.30.11"_s << Full << u"לֵאָ֖ה בגד [בָּ֣א גָ֑ד] וַתִּקְרָ֥א"_s;
    QTest::newRow("two ketiv words, two qere words")
        << u"2Sam.21.12"_s << Full << u"תלום [תְּלָא֥וּם] שם הפלשתים [שָׁ֨מָּה֙ פְּלִשְׁתִּ֔ים] בְּי֨וֹם"_s;
    QTest::newRow("two ketiv words written as one") << u"2Kgs.6.25"_s << Consonants << u"חרייונים [דביונים]"_s;
    // With no ketiv before it, the bracket follows the maqaf without a blank, so split at blanks
    // this is all one word.
    QTest::newRow("qere without ketiv after a maqaf") << u"2Sam.8.3"_s << Full << u"בִּֽנְהַר־[פְּרָֽת]׃"_s;
    QTest::newRow("qere without ketiv after a word") << u"Ruth.3.5"_s << Full << u"אֲשֶׁר־תֹּאמְרִ֥י [אֵלַ֖י] אֶֽעֱשֶֽׂה׃"_s;
    // The empty pair of brackets stays, as a sign that the word before it is written but not read.
    QTest::newRow("ketiv with an empty qere") << u"Ruth.3.12"_s << Full << u"כִּ֥י אם [] גֹאֵ֖ל"_s;
    QTest::newRow("qere before a maqaf") << u"Ruth.4.6"_s << Full << u"לגאול [לִגְאָל]־לִ֔י"_s;
    QTest::newRow("five ketiv in a verse")
        << u"Jer.51.34"_s << Consonants
        << u"אכלנו [אכלני] הממנו [הממני] נבוכדראצר מלך בבל הציגנו [הציגני] כלי ריק בלענו [בלעני] כתנין מלא כרשו מעדני הדיחנו [הדיחני]׃"_s;
    QTest::newRow("pe at the end") << u"Gen.1.5"_s << Full << u"י֥וֹם אֶחָֽד׃ פ"_s;
    QTest::newRow("pe at the end, consonants") << u"Gen.1.5"_s << Consonants << u"יום אחד׃"_s;
    QTest::newRow("pe inside a verse") << u"Gen.35.22"_s << Full << u"יִשְׂרָאֵ֑ל פ וַיִּֽהְי֥וּ"_s;
    // The part spans the place where the pe stood, so a mark left in, or a second blank left
    // behind, would break the match.
    QTest::newRow("pe inside a verse, consonants") << u"Gen.35.22"_s << Consonants << u"ישראל ויהיו"_s;
    QTest::newRow("samekh inside a verse") << u"1Sam.16.2"_s << Pointed << u"וַהֲרָגָנִי ס וַיֹּאמֶר"_s;
    QTest::newRow("second accentuation left out") << u"Gen.35.22"_s << Full << u"וַיִּשְׁכַּב֙ אֶת־בִּלְהָה֙ פִּילֶ֣גֶשׁ"_s;
    QTest::newRow("remark on the source left out") << u"1Chr.2.52"_s << Full << u"קִרְיַ֣ת יְעָרִ֑ים הָרֹאֶ֖ה חֲצִ֥י"_s;
    QTest::newRow("inverted nun and samekh") << u"Num.10.36"_s << Full << u"רִֽבְב֖וֹת אַלְפֵ֥י יִשְׂרָאֵֽל׃ ׆ ס"_s;
    // U+05C6 goes with the points here, so it outlasts the accents and disappears only in the
    // consonants.
    QTest::newRow("inverted nun, pointed") << u"Num.10.36"_s << Pointed << u"יִשְׂרָאֵל׃ ׆ ס"_s;
    QTest::newRow("inverted nun, consonants") << u"Num.10.36"_s << Consonants << u"שובה יהוה רבבות אלפי ישראל׃"_s;
    QTest::newRow("no sof pasuq") << u"Lev.19.1"_s << Full << u"וַיְדַבֵּ֥ר יְהוָ֖ה אֶל־מֹשֶׁ֥ה לֵּאמֹֽר"_s;
    QTest::newRow("paseq") << u"Ps.3.1"_s << Full << u"מִפְּנֵ֤י ׀ אַבְשָׁל֬וֹם"_s;
    QTest::newRow("paseq inside a qere, between blanks") << u"Job.38.1"_s << Full << u"[מִ֥ן ׀ הַסְּעָרָ֗ה]"_s;
    // The paseq goes with the accents. It stood between blanks as a word, so one of the blanks has
    // to go with it.
    QTest::newRow("paseq, pointed") << u"Ps.3.1"_s << Pointed << u"מִזְמוֹר לְדָוִד בְּבָרְחוֹ מִפְּנֵי אַבְשָׁלוֹם בְּנוֹ׃"_s;
    QTest::newRow("dots above the letters") << u"Gen.33.4"_s << Full << u"וַׄיִּׄשָּׁׄקֵ֑ׄהׄוּׄ"_s;
    QTest::newRow("dots above the letters, pointed") << u"Gen.33.4"_s << Pointed << u"וַיִּשָּׁקֵהוּ"_s;
    QTest::newRow("large letter") << u"Deut.6.4"_s << Consonants << u"שמע ישראל יהוה אלהינו יהוה אחד׃"_s;
}

void VerseTextTest::verses()
{
    QFETCH(QString, verse);
    QFETCH(TextForm, form);
    QFETCH(QString, part);
    const QString text = q(verseText(lineOf(verse), form));
    // The part must begin and end at a blank or at an end of the verse, which takes four cases. A
    // bare contains would also accept a part that begins or ends in the middle of a word.
    QVERIFY2(text == part || text.startsWith(part + u' ') || text.endsWith(u' ' + part)
                 || text.contains(u' ' + part + u' '),
             qPrintable(text));
}

// The committed file, read as a test reads it, against what the program
// unpacks from its own compressed copy.
void VerseTextTest::everyVerseIsItsLineOfTheDataFile()
{
    QFile file(QStringLiteral(KAVMELO_VERSE_TEXT));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A file that ends in a newline splits into one piece more than it has lines, the last one
    // empty. Hence the count plus one, and the check of the last piece.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), LeningradVerseCount + 1);
    QVERIFY(lines.last().isEmpty());
    int line = 0;
    for (int book = 1; book <= PrkBookCount; ++book) {
        for (int chapter = 1; chapter <= chapterCountIn(Numbering::Leningrad, book); ++chapter) {
            for (int verse = 1; verse <= versesIn(Numbering::Leningrad, book, chapter); ++verse, ++line) {
                // The counter moves only in the innermost loop, so this shows that line numbers
                // run on without gap or repeat across chapters and books.
                QCOMPARE(verseLine(book, chapter, verse), line);
                const QByteArray expected =
                    (q(osisVerse(qint16(book), {qint16(chapter), qint16(verse)})) + u'\t').toUtf8()
                    + QByteArray::fromStdString(verseTextUtf8(line, TextForm::Full));
                // The id ends at the first tab of the expected line, and the text of the verse
                // begins after it.
                QCOMPARE(QByteArray::fromStdString(verseOsisUtf8(line)), expected.first(expected.indexOf('\t')));
                QCOMPARE(lines[line], expected);
            }
        }
    }
    QCOMPARE(line, LeningradVerseCount);
}

void VerseTextTest::everyFormKeepsItsMarksAndTheLetters()
{
    const auto keptIn = [](TextForm form, char32_t c) {
        // Blank, brackets, letters, maqaf and sof pasuq belong to every form.
        if (c == u' ' || c == u'[' || c == u']' || isLetter(c) || c == 0x05BE || c == 0x05C3)
            return true;
        // Vowels and dagesh, rafe, the shin and sin dots and the inverted nun.
        const bool point = (c >= 0x05B0 && c <= 0x05BC) || c == 0x05BF || c == 0x05C1 || c == 0x05C2 || c == 0x05C6;
        // The accents proper, then meteg, paseq, and the upper and lower dots.
        const bool accent = (c >= 0x0591 && c <= 0x05AF) || c == 0x05BD || c == 0x05C0 || c == 0x05C4 || c == 0x05C5;
        // Full keeps both groups, Pointed the first, Consonants neither. A character in no group,
        // such as U+05C7, is refused even in the full form and so fails the test below.
        return form == TextForm::Full ? point || accent : form == TextForm::Pointed && point;
    };
    // The shorter forms word by word, a word left with nothing dropped, and
    // the section marks in the consonants.
    const auto made = [&](const QString &full, TextForm form) {
        QStringList words;
        for (const QString &word : full.split(u' ')) {
            if (form == TextForm::Consonants && (word == u"פ" || word == u"ס"))
                continue;
            QString kept;
            for (const QChar c : word) {
                if (keptIn(form, c.unicode()))
                    kept += c;
            }
            // An empty qere still has its brackets and stays; a lone paseq strips to nothing in
            // the shorter forms and would leave two blanks in a row.
            if (!kept.isEmpty())
                words << kept;
        }
        return words.join(u' ');
    };
    // The first verses asked for are stripped one by one, the others taken
    // from the whole form: both ways give the same.
    for (int line = 0; line < LeningradVerseCount; ++line) {
        const QString full = q(verseText(line, TextForm::Full));
        // Splitting at single blanks relies on this: a stray blank would give an empty word.
        QVERIFY(!full.startsWith(u' ') && !full.endsWith(u' ') && !full.contains(u"  "));
        for (const char32_t c : full.toUcs4())
            QVERIFY2(keptIn(TextForm::Full, c), qPrintable(u"%1 in line %2"_s.arg(int(c), 0, 16).arg(line)));
        for (const TextForm form : {TextForm::Pointed, TextForm::Consonants}) {
            const QString text = q(verseText(line, form));
            QVERIFY(!text.isEmpty());
            QCOMPARE(text, made(full, form));
            QCOMPARE(lettersOf(text), lettersOf(full));
        }
        QCOMPARE(full.count(u'['), full.count(u']'));
    }
}

void VerseTextTest::references_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("text");
    QTest::newRow("one verse") << 3 << 19 << 1 << u"וידבר יהוה אל־משה לאמר"_s;
    // One verse of the tables covers four Leningrad verses here, each with its own sof pasuq,
    // joined by blanks.
    QTest::newRow("four short commandments") << 2 << 20 << 13 << u"לא תרצח׃ לא תנאף׃ לא תגנב׃ לא־תענה ברעך עד שקר׃"_s;
    // The first three words end a chapter in the Leningrad numbering and have no sof pasuq, so the
    // reference starts in chapter 25 and ends in 26.
    QTest::newRow("across a chapter") << 4 << 26 << 1
                                      << u"ויהי אחרי המגפה ויאמר יהוה אל־משה ואל אלעזר בן־אהרן הכהן לאמר׃"_s;
}

void VerseTextTest::references()
{
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, text);
    const BibleReference leningrad = referenceIn(Numbering::Leningrad, qint16(book), qint16(chapter), qint16(verse));
    QCOMPARE(q(referenceText(leningrad, TextForm::Consonants)), text);
}

// Every verse of the tables, through its Leningrad reference: its lines are
// the verses of the reference, and the verses of the tables in order reach
// every line but Joshua 21:36-37, which the tables do not count.
void VerseTextTest::everyPositionHasTheTextOfItsLeningradVerses()
{
    // Counts from zero how often each line is used, so that a line skipped and a line used twice
    // both show at the end.
    QList<int> reached(LeningradVerseCount);
    for (int book = 1; book <= PrkBookCount; ++book) {
        for (int chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (int verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                const BibleReference leningrad =
                    referenceIn(Numbering::Leningrad, qint16(book), qint16(chapter), qint16(verse));
                const TextLines lines = textLinesOf(leningrad);
                QCOMPARE(lines.first, verseLine(book, leningrad.first.chapter, leningrad.first.verse));
                // A verse of the tables spans one to four lines; Exodus 20:13 needs all four.
                QVERIFY(lines.last >= lines.first && lines.last <= lines.first + 3);
                QStringList texts;
                for (int line = lines.first; line <= lines.last; ++line) {
                    ++reached[line];
                    texts += q(verseText(line, TextForm::Pointed));
                }
                QCOMPARE(q(referenceText(leningrad, TextForm::Pointed)), texts.join(u' '));
            }
        }
    }
    // Joshua is chapter-book 6, and verse 37 is the line after verse 36.
    const int joshua2136 = verseLine(6, 21, 36);
    for (int line = 0; line < LeningradVerseCount; ++line)
        QCOMPARE(reached[line], line == joshua2136 || line == joshua2136 + 1 ? 0 : 1);
}

// Runs without a display. The moc output is included below because the class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(VerseTextTest)
#include "test_verse_text.moc"
