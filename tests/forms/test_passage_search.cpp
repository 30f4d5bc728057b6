// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/tanakh_yomi.h"
#include "common/core_strings.h"
#include "data/verse_text.h"
#include "forms/passage.h"
#include "forms/reading_text.h"
#include "forms/verse_search.h"

#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// Writes a position as "book unit:verse", so {1, 24, 5} becomes "1 24:5". The unit is a seder or a
// chapter, depending on which numbering the caller passes in, and the text alone doesn't say
// which.
QString place(const Position &p)
{
    return u"%1 %2:%3"_s.arg(p.book).arg(p.unit).arg(p.verse);
}

// A passage in one line: its verses' count, and the first and the last,
// each "seder-book seder:verse = chapter-book chapter:verse", or the error.
QString passageAs(const QString &text)
{
    const auto read = readPassage(text.toStdU16String());
    // The error is taken out first, because std::get below would throw on a variant that holds the
    // string instead of the span.
    if (const std::string *error = std::get_if<std::string>(&read))
        return u"error: "_s + QString::fromStdString(*error);
    const std::vector<PassageVerse> verses = passageVerses(std::get<PassageSpan>(read));
    const auto verse = [](const PassageVerse &v) { return place(v.sedarim) + u" = "_s + place(v.chapters); };
    // front() and back() need at least one verse, so a passage that reads without error must yield
    // a non-empty list.
    return u"%1: %2 … %3"_s.arg(verses.size()).arg(verse(verses.front()), verse(verses.back()));
}

// The words found, each as the consonants write it, per verse found.
QStringList foundWords(const SearchAnswer &answer)
{
    QStringList out;
    for (const VerseFound &found : answer.verses) {
        // The offsets in WordPlace count bytes of this same UTF-8 string, with end one past the
        // word, so the string that was split must also be the one that is cut.
        const std::string text = verseTextUtf8(found.line, TextForm::Consonants);
        const std::vector<WordPlace> places = verseWords(std::string_view(text));
        QStringList words;
        // The search reports words by their index in the verse. That index can be used on the
        // consonants only because every form of a verse splits into the same number of words,
        // which sameWordsInEveryForm checks.
        for (const int word : found.words) {
            const WordPlace &at = places[std::size_t(word)];
            words += QString::fromStdString(text.substr(at.start, at.end - at.start));
        }
        out += QString::fromStdString(verseOsisUtf8(found.line)) + u": "_s + words.join(u' ');
    }
    return out;
}

} // namespace

// Checks the path from typed text to shown reading: passages turned into verses, lines mapped to
// verses, words searched and letters marked. Qt Test runs each slot once per row of the slot with
// the same name plus "_data", and once where there is none. The slots share no state, so their
// order doesn't matter.
class PassageSearchTest : public QObject
{
    Q_OBJECT

private slots:
    void passage_data();
    void passage();
    void dayReadingIsItsHalf();
    void verseOfEveryLine();
    void outcome_data();
    void outcome();
    void wordsFound_data();
    void wordsFound();
    void sameWordsInEveryForm();
    void sizedLettersInEveryForm();
    void readingInTheNumberingChosen_data();
    void readingInTheNumberingChosen();
};

void PassageSearchTest::passage_data()
{
    // Column names and types must match the QFETCH calls in passage(), which look the values up by
    // name.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");

    QTest::newRow("a seder") << u"בראשית סדר כד"_s << u"27: 1 24:1 = 1 27:1 … 1 24:27 = 1 27:27"_s;
    // Genesis 27 takes the 27 verses of seder 24 and goes on to verse 19 of seder 25: 27 + 19 =
    // 46.
    QTest::newRow("a chapter across two sedarim") << u"Gen 27"_s << u"46: 1 24:1 = 1 27:1 … 1 25:19 = 1 27:46"_s;
    QTest::newRow("a range across chapters") << u"Isa 63:19-64:1"_s << u"2: 12 25:34 = 12 63:19 … 12 25:35 = 12 64:1"_s;
    QTest::newRow("one verse") << u"Gen 27:5"_s << u"1: 1 24:5 = 1 27:5 … 1 24:5 = 1 27:5"_s;
    QTest::newRow("a seder range") << u"בראשית סדר כד ה-ז"_s << u"3: 1 24:5 = 1 27:5 … 1 24:7 = 1 27:7"_s;
    // The seder runs over a book boundary: 7 verses of chapter 30, 13 of chapter 31, then 27 and 6
    // in the next chapter-book make 53. The seder-book stays 8 while the chapter-book goes from 8
    // to 9.
    QTest::newRow("a seder from one chapter-book into the next")
        << u"Samuel seder 20"_s << u"53: 8 20:1 = 8 30:25 … 8 20:53 = 9 2:6"_s;
    QTest::newRow("a lament") << u"איכה קינה ב"_s << u"22: 20 2:1 = 32 2:1 … 20 2:22 = 32 2:22"_s;
    // The title of this psalm covers two verses, so asking for the title gives 51:1 and 51:2.
    QTest::newRow("a psalm's title") << u"Ps 51 title"_s << u"2: 15 7:27 = 27 51:1 … 15 7:28 = 27 51:2"_s;
    QTest::newRow("a chapter in letters") << u"בראשית כ״ז"_s << u"46: 1 24:1 = 1 27:1 … 1 25:19 = 1 27:46"_s;
    // Messages are compared exactly, so the doubled and outer blanks belong to the expected text.
    QTest::newRow("no such chapter") << u"Gen 51"_s << u"error:  בספר  בראשית    יש  50  פרקים  "_s;
    // A chapter alone is a whole chapter, but a colon promises a verse, so its absence is an error
    // and not a fallback to the chapter.
    QTest::newRow("a chapter's colon without verse") << u"Gen 27:"_s << u"error: no verse after 'Gen 27:'"_s;
    QTest::newRow("a range backwards") << u"Gen 27:5-3"_s << u"error: the range ends before it begins"_s;
    QTest::newRow("a dash without end") << u"Gen 27-"_s << u"error: cannot read '-' after 'Gen 27'"_s;
}

void PassageSearchTest::passage()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    QCOMPARE(passageAs(text), read);
}

void PassageSearchTest::dayReadingIsItsHalf()
{
    // Jeremiah's seder 9 is read in two halves, the second on 8 March 2027.
    const std::optional<TanakhYomiReading> half = tanakhYomiDay(CivilDate{2027, 3, 8}).reading;
    // QVERIFY returns from the slot on failure, so the optional is not dereferenced below when the
    // day has no reading.
    QVERIFY(half && half->part == 2);
    const std::vector<PassageVerse> verses = passageVerses(dayReading(*half));
    // The half takes 17:26 and 17:27, then 18:1 to 18:18: 2 + 18 = 20 verses.
    QCOMPARE(verses.size(), 20U);
    QCOMPARE(verses.front().chapters, (Position{13, 17, 26}));
    QCOMPARE(verses.back().chapters, (Position{13, 18, 18}));
    // The same verse has book 10 here and 13 above, since the seder-books and chapter-books are
    // numbered in separate lists.
    QCOMPARE(verses.back().sedarim, (Position{10, 9, 39}));
}

void PassageSearchTest::verseOfEveryLine()
{
    // Each line of the text belongs to the verse of the tables whose lines
    // hold it, in order, but for the two verses the tables do not count.
    int previous = -1;
    int uncounted = 0;
    for (int line = 0; line < LeningradVerseCount; ++line) {
        const std::optional<PassageVerse> verse = verseOfLine(line);
        if (!verse) {
            ++uncounted;
            continue;
        }
        // A verse may span several lines, so the line is tested against a range and not against
        // one number.
        QVERIFY(verse->firstLine <= line && line <= verse->lastLine);
        // Packs the position into one ordered number: Genesis 27:5 becomes 1027005. This keeps the
        // order as long as units and verses stay below 1000.
        const int absolute = verse->chapters.book * 1000000 + verse->chapters.unit * 1000 + verse->chapters.verse;
        // Equality is allowed because consecutive lines may belong to one verse; only a step
        // backwards fails.
        QVERIFY2(absolute >= previous, verseOsisUtf8(line).c_str());
        previous = absolute;
    }
    QCOMPARE(uncounted, 2);
    QCOMPARE(QByteArray::fromStdString(verseOsisUtf8(0)), QByteArray("Gen.1.1"));
    QCOMPARE(QByteArray::fromStdString(verseOsisUtf8(LeningradVerseCount - 1)), QByteArray("2Chr.36.23"));
}

void PassageSearchTest::outcome_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("count");

    // The TooShort rows show what counts towards the length: Hebrew consonants do, while vowels,
    // punctuation and Latin letters don't. "Gen" has three letters and still counts as none.
    QTest::newRow("nothing typed") << QString() << int(SearchOutcome::TooShort) << 0;
    QTest::newRow("one letter") << u"ו"_s << int(SearchOutcome::TooShort) << 0;
    QTest::newRow("one letter with its vowels") << u"וַ"_s << int(SearchOutcome::TooShort) << 0;
    QTest::newRow("marks alone") << u"ְ ׃ ־"_s << int(SearchOutcome::TooShort) << 0;
    QTest::newRow("latin letters") << u"Gen"_s << int(SearchOutcome::TooShort) << 0;
    QTest::newRow("no such word") << u"זזזז"_s << int(SearchOutcome::NothingFound) << 0;
    // Both words stand in Genesis 1:1 but not side by side, and a phrase matches only consecutive
    // words.
    QTest::newRow("words apart in the verse") << u"בראשית הארץ"_s << int(SearchOutcome::NothingFound) << 0;
    // Genesis 1:1 ends with the first word and 1:2 begins with the second, so a match must not run
    // across the verse boundary.
    QTest::newRow("the end of a verse and the start of the next")
        << u"הארץ והארץ"_s << int(SearchOutcome::NothingFound) << 0;
    QTest::newRow("the start of a word is not the word") << u"ויאמ"_s << int(SearchOutcome::NothingFound) << 0;
    // This has one consonant, yet it isn't too short, because with its mark it stands for the
    // whole name. The count is still given when the answer is TooMany, though no verses are.
    QTest::newRow("the name's substitute, too many") << u"ה׳"_s << int(SearchOutcome::TooMany) << 5195;
    QTest::newRow("the same, typed with an apostrophe") << u"ה'"_s << int(SearchOutcome::TooMany) << 5195;
    QTest::newRow("the same, typed with a closing quotation mark")
        << u"ה\u2019"_s << int(SearchOutcome::TooMany) << 5195;
    QTest::newRow("the same, typed with an opening quotation mark")
        << u"ה\u2018"_s << int(SearchOutcome::TooMany) << 5195;
    QTest::newRow("the name as written") << u"יְהוָה"_s << int(SearchOutcome::TooMany) << 5195;
    QTest::newRow("a section mark is no word") << u"פ פ"_s << int(SearchOutcome::NothingFound) << 0;
    // Twelve repeats make 24 words. If a search tried two readings for each in every combination,
    // it would face 2^24 = 16,777,216 of them, so this row would stall it.
    QTest::newRow("two dozen substitutes, answered at once")
        << u"אלוקים יקוק "_s.repeated(12) << int(SearchOutcome::NothingFound) << 0;
    // Differs only in its last word from the phrase that wordsFound_data finds in Joshua 22:22, so
    // seven matching words out of eight must not be enough.
    QTest::newRow("a phrase that goes on otherwise after its first words")
        << u"אל אלוקים יקוק אל אלקים יקוק הוא לא"_s << int(SearchOutcome::NothingFound) << 0;
    // The substitutes write ק for ה. Changing that letter back everywhere would damage this name,
    // so only the substitutes themselves may be converted.
    QTest::newRow("Elkanah stays himself") << u"אלקנה"_s << int(SearchOutcome::Found) << 18;
    QTest::newRow("a phrase at the end of a verse") << u"השמים ואת הארץ׃"_s << int(SearchOutcome::Found) << 13;
}

void PassageSearchTest::outcome()
{
    QFETCH(QString, typed);
    QFETCH(int, outcome);
    QFETCH(int, count);

    const SearchAnswer answer = searchVerses(typed.toStdU16String());
    QCOMPARE(int(answer.outcome), outcome);
    QCOMPARE(answer.count, count);
    // A size equal to the count is expected only for Found; every other outcome must leave the
    // list empty, even with a count of 5195.
    QCOMPARE(answer.verses.size(), outcome == int(SearchOutcome::Found) ? std::size_t(count) : 0U);
}

void PassageSearchTest::wordsFound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("book"); // a chapter-book to search in, 0 for all
    QTest::addColumn<QStringList>("found");

    QTest::newRow("a phrase") << u"ברא אלהים"_s << 1 << QStringList{u"Gen.1.1: ברא אלהים"_s, u"Gen.2.3: ברא אלהים"_s};
    QTest::newRow("across a maqaf, every time in the verse")
        << u"על פני"_s << 1 << QStringList{u"Gen.1.2: על פני על פני"_s};
    // Where the written and the read text differ, both can be searched: this row finds the two
    // words read, and the next one finds the single word written, followed by the word after the
    // pair.
    QTest::newRow("a qere of two words for one") << u"בא גד"_s << 0 << QStringList{u"Gen.30.11: בא גד"_s};
    QTest::newRow("its ketiv") << u"בגד ותקרא"_s << 0 << QStringList{u"Gen.30.11: בגד ותקרא"_s};
    QTest::newRow("a qere for a ketiv of two words")
        << u"לאכזר כיענים"_s << 0 << QStringList{u"Lam.4.3: לאכזר כיענים"_s};
    // The prefix stays in front of the name, so the typed לה׳ matches ליהוה. The expected text is
    // the verse's own spelling, not the typed one.
    QTest::newRow("the name's substitute after a prefix")
        << u"מזבח לה׳"_s << 1 << QStringList{u"Gen.8.20: מזבח ליהוה"_s, u"Gen.12.7: מזבח ליהוה"_s};
    QTest::newRow("four substitutes in a phrase, the last words compared one by one")
        << u"אל אלוקים יקוק אל אלקים יקוק הוא ידע"_s << 0
        << QStringList{u"Josh.22.22: אל אלהים יהוה אל אלהים יהוה הוא ידע"_s};
    QTest::newRow("another substitute, typed with vowels")
        << u"בָּרָא אֱלוֹקִים"_s << 1 << QStringList{u"Gen.1.1: ברא אלהים"_s};
}

void PassageSearchTest::wordsFound()
{
    QFETCH(QString, typed);
    QFETCH(int, book);
    QFETCH(QStringList, found);

    const auto lines = book ? std::optional(chapterBookLines(book)) : std::nullopt;
    // Only as many verses as the row lists are compared, so a row may give just the first matches.
    // Finding fewer than listed still fails.
    QCOMPARE(foundWords(searchVerses(typed.toStdU16String(), lines)).mid(0, found.size()), found);
}

void PassageSearchTest::sameWordsInEveryForm()
{
    // The words are counted alike in the three forms, so that a word found
    // is marked in the form shown: the section marks, paseq and the inverted
    // nun are no words in any of them.
    for (int line = 0; line < LeningradVerseCount; ++line) {
        const std::string full = verseTextUtf8(line, TextForm::Full);
        // The full form sets the number the other two must reach. It is split as UTF-8 and they as
        // UTF-16, so both versions of verseWords are covered.
        const std::size_t words = verseWords(std::string_view(full)).size();
        for (const TextForm form : {TextForm::Pointed, TextForm::Consonants}) {
            const std::u16string text = verseText(line, form);
            QVERIFY2(verseWords(std::u16string_view(text)).size() == words, verseOsisUtf8(line).c_str());
        }
    }
}

void PassageSearchTest::sizedLettersInEveryForm()
{
    // The Codex's 11: Deuteronomy 6:4's ע and ד, the first and last, large.
    const std::vector<SizedLetter> &all = sizedLetters();
    QCOMPARE(all.size(), 11U);
    // Gives the letter and size of the sized letter at the given rank in a line. A rank past the
    // end gives a null character, so the comparison fails without an out-of-range read.
    const auto letterIn = [](int line, TextForm form, std::size_t which) {
        const std::u16string text = verseText(line, form);
        const auto sized = sizedLettersIn(line, text);
        return which < sized.size() ? std::pair(text[sized[which].first], sized[which].second)
                                    : std::pair(char16_t(), LetterSize::Large);
    };
    const int shema = verseLine(5, 6, 4);
    QCOMPARE(letterIn(shema, TextForm::Full, 0), std::pair(u'ע', LetterSize::Large));
    QCOMPARE(letterIn(shema, TextForm::Consonants, 1), std::pair(u'ד', LetterSize::Large));
    QCOMPARE(letterIn(verseLine(7, 18, 30), TextForm::Pointed, 0), std::pair(u'נ', LetterSize::Suspended));
    // Each is the same letter in the three forms.
    for (const SizedLetter &sized : all) {
        // The rank is the number of sized letters earlier in the same line: 0 for the ע of
        // Deuteronomy 6:4 and 1 for its ד. Offsets shift between forms as vowels come and go, but
        // the rank doesn't.
        const std::size_t which = std::size_t(std::count_if(all.begin(), all.end(), [&](const SizedLetter &s) {
            return s.line == sized.line && s.letter < sized.letter;
        }));
        const auto full = letterIn(sized.line, TextForm::Full, which);
        QVERIFY2(full.first != 0 && full.second == sized.size, verseOsisUtf8(sized.line).c_str());
        for (const TextForm form : {TextForm::Pointed, TextForm::Consonants})
            QVERIFY2(letterIn(sized.line, form, which) == full, verseOsisUtf8(sized.line).c_str());
    }
}

// The reading view numbers the chapters and verses as the numbering chosen
// does: the tables' Genesis 31:54-32:1 is the Codex's 31:54-32:2, its chapter
// beginning a verse earlier; Exodus 20:13 is four verses there; Psalm 3:1 is
// a title in English Bibles.
void PassageSearchTest::readingInTheNumberingChosen_data()
{
    QTest::addColumn<Numbering>("numbering");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("chapter");
    QTest::addColumn<int>("firstVerse");
    QTest::addColumn<int>("lastVerse");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("numbers"); // each verse's chapter and verse, its headings before it
    QTest::newRow("the tables' own") << Numbering::Tables << 1 << 31 << 54 << 55 << u"בראשית לא נד – לא נה"_s
                                     << QStringList{u"בראשית פרק לא"_s, u"לא נד"_s, u"לא נה"_s};
    // The verse asked for as 31:55 is shown as 32:1, so a chapter heading falls between the two
    // verses. Only the first heading carries the book's name.
    QTest::newRow("the Codex begins chapter 32 earlier")
        << Numbering::Leningrad << 1 << 31 << 54 << 55 << u"בראשית לא נד – לב א"_s
        << QStringList{u"בראשית פרק לא"_s, u"לא נד"_s, u"פרק לב"_s, u"לב א"_s};
    // One verse asked for, 20:13, is shown as 13 to 16. The title repeats the chapter at both
    // ends, while the verse's own number writes it once.
    QTest::newRow("a verse that is four of the Codex")
        << Numbering::Leningrad << 2 << 20 << 13 << 13 << u"שמות כ יג – כ טז"_s
        << QStringList{u"שמות פרק כ"_s, u"כ יג–טז"_s};
    QTest::newRow("a psalm's title in English Bibles")
        << Numbering::English << 27 << 3 << 1 << 2 << u"תהילים ג כותרת – ג א"_s
        << QStringList{u"תהילים פרק ג"_s, u"ג כותרת"_s, u"ג א"_s};
}

void PassageSearchTest::readingInTheNumberingChosen()
{
    QFETCH(Numbering, numbering);
    QFETCH(int, book);
    QFETCH(int, chapter);
    QFETCH(int, firstVerse);
    QFETCH(int, lastVerse);
    QFETCH(QString, title);
    QFETCH(QStringList, numbers);
    // The span is always given in the tables' chapter numbering; the numbering chosen affects only
    // what is shown. The casts are needed because braces don't allow narrowing from int.
    const PassageSpan span{Direction::ModePrkToSdr,
                           std::int16_t(book),
                           {std::int16_t(chapter), std::int16_t(firstVerse)},
                           {std::int16_t(chapter), std::int16_t(lastVerse)}};
    const ReadingText reading = readingText(passageVerses(span), TextForm::Consonants, std::nullopt, numbering);
    QCOMPARE(q(reading.title), title);
    QStringList shown;
    for (const ReadingParagraph &paragraph : reading.paragraphs) {
        for (const std::u16string &heading : paragraph.headings) {
            // Seder headings are left out because the rows list only chapter headings and verse
            // numbers.
            if (!heading.starts_with(u"סדר "))
                shown << q(heading);
        }
        // "(נב | לא נד)": the chapter and verse after the bar.
        const QString paragraphNumbers = q(paragraph.numbers);
        // Skips past the bar and its blank, then drops the closing bracket, so "(נב | לא נד)"
        // becomes "לא נד".
        shown << paragraphNumbers.sliced(paragraphNumbers.indexOf(u"| "_s) + 2).chopped(1);
    }
    QCOMPARE(shown, numbers);
}

// This main creates no application object, so a slot added here can't rely on an event loop.
QTEST_APPLESS_MAIN(PassageSearchTest)
#include "test_passage_search.moc"
