// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/notes.h"
#include "annotations/numbering_note.h"
#include "annotations/psalms_locator.h"
#include "annotations/seder_openings.h"
#include "common/core_strings.h"
#include "data/verse_counts.h"

#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

// Checks the texts that accompany an answer: the notes on differing editions, the place of a verse
// in the Psalms, the opening words of a seder and the note on other numberings. Qt Test runs a
// slot whose name ends in _data first, to fill a table, and then the slot of the same name once
// for each row, which fetches its values by column name. The class has no fields, so no slot
// depends on another having run. Texts are compared exactly, double and trailing spaces included,
// and the last slot walks through every verse of the tables instead of chosen rows.
class AnnotationsTest : public QObject
{
    Q_OBJECT

private slots:
    void noteTexts();
    void notes_data();
    void notes();
    void editionVerseNotes();
    void psalmPlace_data();
    void psalmPlace();
    void psalmPlaceOutsideThePsalms();
    void openings_data();
    void openings();
    void openingTextsAsStored();
    void numberingNoteTexts_data();
    void numberingNoteTexts();
    void numberingNoteWhereNumberingsDiffer();
};

void AnnotationsTest::noteTexts()
{
    const QString general = q(MsgNotes(MsgNote::General));
    QVERIFY(general.startsWith(u" גם הרעיון ... "_s));
    QVERIFY(general.endsWith(u"  הרב Dorvanel זצ'ל     "_s));
    // Only the last fifteen characters are compared. They end in a space because this text is a
    // beginning, to which noteFor's verse number is added: the rows of notes_data expect "69" or
    // "73" straight after it.
    QCOMPARE(q(MsgNotes(MsgNote::Neh7Edition)).right(15), u"[במהדורת לעטעריס] פרק  ז פסוק "_s.right(15));
    // A blank text fails for any note in the list, and the message gives the number of the note,
    // since the text itself would show nothing.
    for (const MsgNote note : AllMsgNotes)
        QVERIFY2(!q(MsgNotes(note)).trimmed().isEmpty(), qPrintable(QString::number(int(note))));
}

// Rows of the two tables of notes: seder-to-chapter takes a chapter-book
// position, chapter-to-seder a seder-book position.
void AnnotationsTest::notes_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("line");
    // The shared beginning of the Genesis lines. Each row adds the place that other editions give
    // the verse, so a change to this stored text does not touch the rows.
    const QString genesis = q(MsgNotes(MsgNote::Gen32Edition));
    // This line has no word for "chapter" before 32 and ends in a space, unlike the two rows after
    // it. The comparison is exact, so both differences must be kept. The verse becomes 32:1
    // elsewhere, which pushes 32:1 to 32:2 and so on, up to 32:32, which becomes 32:33.
    QTest::newRow("Genesis 31:55 opens chapter 32 elsewhere")
        << Direction::ModeSdrToPrk << 1 << 31 << 55 << genesis + u"32  פסוק: 1 "_s;
    QTest::newRow("Genesis 32:1, a verse higher elsewhere")
        << Direction::ModeSdrToPrk << 1 << 32 << 1 << genesis + u" פרק :  32  פסוק: 2"_s;
    QTest::newRow("Genesis 32:32, a verse higher elsewhere")
        << Direction::ModeSdrToPrk << 1 << 32 << 32 << genesis + u" פרק :  32  פסוק: 33"_s;
    // The verses on either side of the renumbered run, 31:54 and 33:1, must fall back to the
    // general note; they fix the run's two ends.
    QTest::newRow("Genesis 31:54, before the split")
        << Direction::ModeSdrToPrk << 1 << 31 << 54 << q(MsgNotes(MsgNote::General));
    QTest::newRow("Genesis 33:1, after the split")
        << Direction::ModeSdrToPrk << 1 << 33 << 1 << q(MsgNotes(MsgNote::General));
    QTest::newRow("Song of Songs from sedarim")
        << Direction::ModeSdrToPrk << 30 << 3 << 4 << q(MsgNotes(MsgNote::SongOfSongs));
    QTest::newRow("Ruth from sedarim") << Direction::ModeSdrToPrk << 31 << 1 << 1 << q(MsgNotes(MsgNote::Ruth));
    QTest::newRow("Lamentations from sedarim")
        << Direction::ModeSdrToPrk << 32 << 5 << 22 << q(MsgNotes(MsgNote::Lamentations));
    // The run in Nehemiah goes from 7:68 to 7:72, each verse one higher elsewhere, so 68 gives 69
    // and 72 gives 73. The rows for 7:67 and 8:1 stand just outside it.
    QTest::newRow("Nehemiah 7:68, a verse higher elsewhere")
        << Direction::ModeSdrToPrk << 37 << 7 << 68 << q(MsgNotes(MsgNote::Neh7Edition)) + u"69"_s;
    QTest::newRow("Nehemiah 7:72, a verse higher elsewhere")
        << Direction::ModeSdrToPrk << 37 << 7 << 72 << q(MsgNotes(MsgNote::Neh7Edition)) + u"73"_s;
    QTest::newRow("Nehemiah 7:67, before the extra verse")
        << Direction::ModeSdrToPrk << 37 << 7 << 67 << q(MsgNotes(MsgNote::General));
    QTest::newRow("Nehemiah 8:1, after chapter 7")
        << Direction::ModeSdrToPrk << 37 << 8 << 1 << q(MsgNotes(MsgNote::General));
    QTest::newRow("Psalms, the general note before the locator")
        << Direction::ModeSdrToPrk << 27 << 1 << 1 << q(MsgNotes(MsgNote::General));
    // In this direction the numbers go down by one: 29:54 becomes 53 and 30:30 becomes 29. Seder
    // 30:1 has no lower verse in its own seder, so it becomes 29:55, and its line ends in a space
    // that the others lack.
    QTest::newRow("Genesis seder 29:54, a verse lower elsewhere")
        << Direction::ModePrkToSdr << 1 << 29 << 54 << genesis + u" סדר :  29  פסוק: 53"_s;
    QTest::newRow("Genesis seder 29:55, a verse lower elsewhere")
        << Direction::ModePrkToSdr << 1 << 29 << 55 << genesis + u" סדר :  29  פסוק: 54"_s;
    QTest::newRow("Genesis seder 30:1 ends seder 29 elsewhere")
        << Direction::ModePrkToSdr << 1 << 30 << 1 << genesis + u" סדר :  29  פסוק: 55 "_s;
    QTest::newRow("Genesis seder 30:2, a verse lower elsewhere")
        << Direction::ModePrkToSdr << 1 << 30 << 2 << genesis + u" סדר :  30  פסוק: 1"_s;
    QTest::newRow("Genesis seder 30:30, a verse lower elsewhere")
        << Direction::ModePrkToSdr << 1 << 30 << 30 << genesis + u" סדר :  30  פסוק: 29"_s;
    QTest::newRow("Genesis seder 30:31, after the split")
        << Direction::ModePrkToSdr << 1 << 30 << 31 << q(MsgNotes(MsgNote::General));
    QTest::newRow("Genesis seder 29:53, before the split")
        << Direction::ModePrkToSdr << 1 << 29 << 53 << q(MsgNotes(MsgNote::General));
    QTest::newRow("Song of Songs from chapters")
        << Direction::ModePrkToSdr << 19 << 1 << 117 << q(MsgNotes(MsgNote::SongOfSongs));
    QTest::newRow("Ruth from chapters") << Direction::ModePrkToSdr << 14 << 1 << 1 << q(MsgNotes(MsgNote::Ruth));
    QTest::newRow("Lamentations from chapters")
        << Direction::ModePrkToSdr << 20 << 3 << 66 << q(MsgNotes(MsgNote::Lamentations));
    // Seder verses 73 to 77 are the five verses 68 to 72 of Nehemiah 7, so the two differ by 5.
    // Here the note is a fixed text without an added number, and 72 and 78 are the neighbours that
    // get the general note.
    QTest::newRow("Ezra seder 7:73, in 72-verse editions")
        << Direction::ModePrkToSdr << 23 << 7 << 73 << q(MsgNotes(MsgNote::Neh7Of72));
    QTest::newRow("Ezra seder 7:77, in 72-verse editions")
        << Direction::ModePrkToSdr << 23 << 7 << 77 << q(MsgNotes(MsgNote::Neh7Of72));
    QTest::newRow("Ezra seder 7:72, before Nehemiah 7:68")
        << Direction::ModePrkToSdr << 23 << 7 << 72 << q(MsgNotes(MsgNote::General));
    QTest::newRow("Ezra seder 7:78, after Nehemiah 7:72")
        << Direction::ModePrkToSdr << 23 << 7 << 78 << q(MsgNotes(MsgNote::General));
    // Book 0 belongs to no list and must give the general note, not an index into a table.
    QTest::newRow("no book yet, as at activation")
        << Direction::ModePrkToSdr << 0 << 0 << 0 << q(MsgNotes(MsgNote::General));
}

void AnnotationsTest::notes()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(int, unit);
    QFETCH(int, verse);
    QFETCH(QString, line);
    // The table holds plain ints, which are easier to write in rows, and they are narrowed to the
    // parameter type here. The two edition flags are left at their defaults; editionVerseNotes
    // covers them.
    QCOMPARE(q(noteText(noteFor(mode, std::int16_t(book), std::int16_t(unit), std::int16_t(verse)))), line);
}

// Typed 7:73: the note of 73-verse editions; typed 7:72, of 72-verse ones.
// Typed 32:33: no note on the other numbering of Genesis 32.
void AnnotationsTest::editionVerseNotes()
{
    // Each position is asked with and without its flag, so that the flag alone accounts for the
    // difference. The last flag turns the 72-verse note at 7:77 into the 73-verse one; the flag
    // before it silences the Genesis 32 note at 30:30.
    QCOMPARE(q(noteText(noteFor(Direction::ModePrkToSdr, 23, 7, 77, false, true))), q(MsgNotes(MsgNote::Neh7Of73)));
    QCOMPARE(q(noteText(noteFor(Direction::ModePrkToSdr, 23, 7, 77))), q(MsgNotes(MsgNote::Neh7Of72)));
    QCOMPARE(q(noteText(noteFor(Direction::ModePrkToSdr, 1, 30, 30, true))), q(MsgNotes(MsgNote::General)));
    QCOMPARE(q(noteText(noteFor(Direction::ModePrkToSdr, 1, 30, 30))),
             q(MsgNotes(MsgNote::Gen32Edition)) + u" סדר :  30  פסוק: 29"_s);
}

void AnnotationsTest::psalmPlace_data()
{
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("psalm");
    QTest::addColumn<QString>("psalmVerse");
    QTest::newRow("1:1") << 1 << 1 << u" ראשון "_s << u"א"_s << u"א"_s;
    // Psalm 10 continues psalm 9, which has 21 verses, so 10:1 is verse 22 and 10:18 is verse 39
    // of psalm 9. From 11 on the psalm's number is one lower.
    QTest::newRow("10:1 joins 9") << 10 << 1 << u" ראשון "_s << u"ט"_s << u"כב"_s;
    QTest::newRow("10:18") << 10 << 18 << u" ראשון "_s << u"ט"_s << u"לט"_s;
    QTest::newRow("11:1") << 11 << 1 << u" ראשון "_s << u"י"_s << u"א"_s;
    QTest::newRow("41, end of the first book") << 41 << 14 << u" ראשון "_s << u"מ"_s << u"יד"_s;
    QTest::newRow("42, the second book") << 42 << 1 << u" שני "_s << u"מא"_s << u"א"_s;
    QTest::newRow("72") << 72 << 20 << u" שני "_s << u"עא"_s << u"כ"_s;
    QTest::newRow("73, the third book") << 73 << 1 << u" שלישי "_s << u"עב"_s << u"א"_s;
    QTest::newRow("89") << 89 << 53 << u" שלישי "_s << u"פח"_s << u"נג"_s;
    QTest::newRow("90, the fourth book") << 90 << 1 << u" רביעי "_s << u"פט"_s << u"א"_s;
    QTest::newRow("106") << 106 << 48 << u" רביעי "_s << u"קה"_s << u"מח"_s;
    QTest::newRow("107, the fifth book") << 107 << 1 << u" חמישי "_s << u"קו"_s << u"א"_s;
    QTest::newRow("114:8") << 114 << 8 << u" חמישי "_s << u"קיג"_s << u"ח"_s;
    // Psalm 115 continues 114 after its 8 verses, so its first verse is the ninth of psalm 113 in
    // this count. Psalm 117 likewise follows the 19 verses of 116, giving verse 20. With three
    // joins made, the difference has grown to 3 by 118, and 150 comes out as 147.
    QTest::newRow("115:1 joins 114") << 115 << 1 << u" חמישי "_s << u"קיג"_s << u"ט"_s;
    QTest::newRow("116:1") << 116 << 1 << u" חמישי "_s << u"קיד"_s << u"א"_s;
    QTest::newRow("117:1 joins 116") << 117 << 1 << u" חמישי "_s << u"קיד"_s << u"כ"_s;
    QTest::newRow("117:2") << 117 << 2 << u" חמישי "_s << u"קיד"_s << u"כא"_s;
    QTest::newRow("118:1") << 118 << 1 << u" חמישי "_s << u"קטו"_s << u"א"_s;
    QTest::newRow("119:176") << 119 << 176 << u" חמישי "_s << u"קטז"_s << u"קעו"_s;
    QTest::newRow("150:6") << 150 << 6 << u" חמישי "_s << u"קמז"_s << u"ו"_s;
}

void AnnotationsTest::psalmPlace()
{
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, book);
    QFETCH(QString, psalm);
    QFETCH(QString, psalmVerse);
    const std::optional<PsalmPlace> place = locatePsalm(std::int16_t(chapter), std::int16_t(verse));
    // QVERIFY leaves the slot on failure, so the empty optional is not dereferenced in the next
    // line.
    QVERIFY(place);
    // The names of the books in the rows carry a space on both sides, and the sentence has double
    // spaces of its own around the psalm's number; both are part of the expected text.
    QCOMPARE(q(psalmPlaceText(*place)),
             u" הפסוק המבוקש נמצא בספר"_s + book + u" במזמור "_s + psalm + u"  שלנו   בפסוק  "_s + psalmVerse);
}

void AnnotationsTest::psalmPlaceOutsideThePsalms()
{
    // Psalms run from 1 to 150, so 0 and 151 are the nearest chapters outside, and a negative one
    // must be refused as well before it can serve as an index.
    QVERIFY(!locatePsalm(0, 1));
    QVERIFY(!locatePsalm(151, 1));
    QVERIFY(!locatePsalm(-3, 1));
}

void AnnotationsTest::openings_data()
{
    QTest::addColumn<int>("sdrBook");
    QTest::addColumn<int>("seder");
    QTest::addColumn<int>("slot"); // 0: none
    QTest::newRow("Genesis 24") << 1 << 24 << 1;
    // Seder 23 and 37 stand right before a seder with an opening and have none themselves, so a
    // search that takes the nearest entry would fail here.
    QTest::newRow("Genesis 23") << 1 << 23 << 0;
    QTest::newRow("Genesis 37") << 1 << 37 << 0;
    QTest::newRow("Genesis 38") << 1 << 38 << 2;
    QTest::newRow("Psalms 17") << 15 << 17 << 16;
    QTest::newRow("Job 7") << 16 << 7 << 20;
    QTest::newRow("Job 3") << 16 << 3 << 0;
    QTest::newRow("Proverbs 6, the last") << 17 << 6 << 24;
    QTest::newRow("Ruth") << 14 << 1 << 0;
    QTest::newRow("Song of Songs") << 19 << 1 << 0;
    QTest::newRow("Lamentations") << 20 << 1 << 0;
    QTest::newRow("outside the lists") << 0 << 0 << 0;
}

void AnnotationsTest::openings()
{
    QFETCH(int, sdrBook);
    QFETCH(int, seder);
    QFETCH(int, slot);
    QCOMPARE(sdrOpeningSlot(std::int16_t(sdrBook), std::int16_t(seder)), slot);
    // Slot 0 must give an empty text, so a caller can ask for the text without testing the slot
    // first. For other slots this only ties the two calls together; openingTextsAsStored looks at
    // the words.
    QCOMPARE(q(SdrOpenings(sdrOpeningSlot(std::int16_t(sdrBook), std::int16_t(seder)))),
             slot ? q(SdrOpenings(slot)) : QString());
}

void AnnotationsTest::openingTextsAsStored()
{
    QCOMPARE(q(SdrOpenings(1)), u"סדר כד בבראשית פותח\r\nויהי\r\nכי-זקן יצחק"_s);
    // The final point and the marks stand in front of the letters because the texts are stored for
    // a left-to-right box. They reach other output through logicalOrder, so this order must not be
    // tidied here.
    QCOMPARE(q(SdrOpenings(5)), u"סדר יב בדברים פותח\r\nבנים אתם\r\n.'לה' א"_s);
    QCOMPARE(q(SdrOpenings(14)).split(u"\r\n"_s).at(1), u"| והיה "_s);
    QVERIFY(q(SdrOpenings(10)).startsWith(u"סדר ד  בירמיה פותח\r\n"_s));
    // A heading, then the opening words; no line break after the last line.
    for (int slot = 1; slot <= SdrOpeningSlots; ++slot) {
        // Splitting at CR LF leaves an empty last piece when a text ends in a line break, which is
        // what the check on the last line catches.
        const QStringList lines = q(SdrOpenings(slot)).split(u"\r\n"_s);
        QVERIFY2(lines.size() >= 2 && lines[0].startsWith(u"סדר "_s) && lines[0].endsWith(u" פותח"_s),
                 qPrintable(QString::number(slot)));
        QVERIFY(!lines.last().isEmpty());
    }
    // One past slot 24, the last that openings_data names, gives an empty text.
    QVERIFY(q(SdrOpenings(25)).isEmpty());
}

void AnnotationsTest::numberingNoteTexts_data()
{
    QTest::addColumn<Numbering>("shown");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("spoken");

    const Numbering tables = Numbering::Tables;
    QTest::newRow("Genesis 1:1, alike everywhere") << tables << 1 << 1 << 1 << QString() << QString();
    // Numberings that agree share one note, so both are named before a single 20:17. The note to
    // be read has Hebrew letters, the spoken one digits and the words for chapter and verse.
    QTest::newRow("Exodus 20:14, both alike")
        << tables << 2 << 20 << 14 << u"בכתב יד לנינגרד ובתרגומים האנגליים: כ, יז"_s
        << u"בכתב יד לנינגרד ובתרגומים האנגליים: פרק 20 פסוק 17"_s;
    // One verse of the tables may cover several of another numbering: 20:13 is 13 to 16 there, so
    // the spoken form changes to the plural "verses". In the Numbers row the range crosses a
    // chapter, and both ends name their chapter.
    QTest::newRow("Exodus 20:13, four verses there")
        << tables << 2 << 20 << 13 << u"בכתב יד לנינגרד ובתרגומים האנגליים: כ, יג–טז"_s
        << u"בכתב יד לנינגרד ובתרגומים האנגליים: פרק 20 פסוקים 13 עד 16"_s;
    QTest::newRow("Genesis 32:1, the Leningrad numbering alone")
        << tables << 1 << 32 << 1 << u"בכתב יד לנינגרד: לב, ב"_s << u"בכתב יד לנינגרד: פרק 32 פסוק 2"_s;
    QTest::newRow("Numbers 26:1, across a chapter's end")
        << tables << 4 << 26 << 1 << u"בכתב יד לנינגרד: כה, יט–כו, א"_s
        << u"בכתב יד לנינגרד: פרק 25 פסוק 19 עד פרק 26 פסוק 1"_s;
    // A title has no verse number in English Bibles, so the written and the spoken note are the
    // same words.
    QTest::newRow("Psalm 3:1, a title in English Bibles")
        << tables << 27 << 3 << 1 << u"בתרגומים האנגליים: כותרת המזמור"_s << u"בתרגומים האנגליים: כותרת המזמור"_s;
    QTest::newRow("Jeremiah 31:1, each otherwise")
        << tables << 13 << 31 << 1 << u"בכתב יד לנינגרד ובתרגומים האנגליים: לא, ב"_s
        << u"בכתב יד לנינגרד ובתרגומים האנגליים: פרק 31 פסוק 2"_s;
    // The position is in the numbering of the tables whichever numbering is shown. The shown one
    // is left out of the note, and the tables take its place among the others, here with 21:37
    // unchanged.
    QTest::newRow("Exodus 21:37 shown in English, the tables and Leningrad alike")
        << Numbering::English << 2 << 21 << 37 << u"בלוחות התוכנה ובכתב יד לנינגרד: כא, לז"_s
        << u"בלוחות התוכנה ובכתב יד לנינגרד: פרק 21 פסוק 37"_s;
    QTest::newRow("Genesis 31:55 shown in Leningrad's numbering")
        << Numbering::Leningrad << 1 << 31 << 55 << u"בלוחות התוכנה ובתרגומים האנגליים: לא, נה"_s
        << u"בלוחות התוכנה ובתרגומים האנגליים: פרק 31 פסוק 55"_s;
}

// The note names every other numbering that gives the verse another chapter
// or verse, those that agree together, the numbers in letters to be read and
// in digits to be spoken.
void AnnotationsTest::numberingNoteTexts()
{
    QFETCH(Numbering, shown);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, verse);
    QFETCH(QString, note);
    QFETCH(QString, spoken);

    // One list serves both notes, so the written and the spoken form cannot disagree about which
    // numberings differ.
    const auto others = otherNumberings(shown, std::int16_t(book), std::int16_t(chapter), std::int16_t(verse));
    QCOMPARE(q(numberingNote(others)), note);
    QCOMPARE(q(spokenNumberingNote(others)), spoken);
}

// Over every verse of the tables: the note names the Leningrad numbering at
// the 130 verses that it numbers otherwise, the English at 2,056, as counted
// from their own texts, and is empty everywhere else.
void AnnotationsTest::numberingNoteWhereNumberingsDiffer()
{
    int leningrad = 0;
    int english = 0;
    for (std::int16_t book = 1; book <= PrkBookCount; ++book) {
        for (std::int16_t chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (std::int16_t verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                const auto others = otherNumberings(Numbering::Tables, book, chapter, verse);
                const QString note = q(numberingNote(others));
                // The bool adds 0 or 1. A verse may count for both: Exodus 20:14 raises each
                // total, Genesis 32:1 the Leningrad one alone and Psalm 3:1 the English one alone.
                leningrad += note.contains(u"לנינגרד"_s);
                english += note.contains(u"האנגליים"_s);
                // The note must be empty exactly when the list is, so no differing verse goes
                // without a text.
                QCOMPARE(note.isEmpty(), others.empty());
            }
        }
    }
    // The totals cover the whole of the tables, so a shifted verse far from the rows of
    // numberingNoteTexts_data changes them too.
    QCOMPARE(leningrad, 130);
    QCOMPARE(english, 2056);
}

// Runs the slots without a graphical application, so no display is needed.
QTEST_GUILESS_MAIN(AnnotationsTest)
#include "test_annotations.moc"
