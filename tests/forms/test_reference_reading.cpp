// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core_strings.h"
#include "data/versification.h"
#include "forms/quotation.h"
#include "forms/reference_reading.h"

#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// What a reference was read as, in one line: the direction ("to-chapters"
// from a seder position, "to-sedarim" from a chapter position), the book's
// number in its list, the first position's unit and verse as the fields
// would hold them, the last position after a dash, "title" for a psalm's
// title, "whole" for a whole unit.
QString written(const Reference &reference)
{
    // The direction also decides which list the book number belongs to: 8 is Samuel as a whole
    // among the seder-books, but 1 Samuel alone among the chapter-books.
    QString out = reference.mode == Direction::ModeSdrToPrk ? u"to-chapters "_s : u"to-sedarim "_s;
    // The book has been resolved to a number, but the unit is still the text that was typed.
    // "בראשית כז ה" therefore gives "1 כז:ה" and not "1 27:5".
    out += QString::number(reference.book) + u' ' + q(reference.first.unit);
    // A title or a whole unit has no verse to show, so both cases return before the verse is
    // written.
    if (reference.psalmTitle)
        return out + u" title"_s;
    if (reference.wholeUnit)
        return out + u" whole"_s;
    out += u':' + q(reference.first.verse);
    // The last position is written with its own unit even when the input left it out: "Gen
    // 27:5-10" becomes "27:5-27:10".
    if (reference.last)
        out += u'-' + q(reference.last->unit) + u':' + q(reference.last->verse);
    return out;
}

// The same for a text, or the error.
QString readAs(const QString &text)
{
    const auto read = readReference(u(text));
    // The pointer refers into the local variant, so the message has to be copied into the result
    // before the function returns.
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return u"error: "_s + q(error->what);
    // A result of neither kind gets a text that no row expects, so it shows up as an ordinary
    // mismatch.
    const Reference *reference = std::get_if<Reference>(&read);
    return reference ? written(*reference) : u"neither a reference nor an error"_s;
}

// The text that a quotation's escapes stand for, its apostrophes and any
// ellipsis left out; empty where an escape is malformed.
std::optional<QString> readBack(const QString &quotation)
{
    // Drops the opening and closing apostrophe, so the quotation must have at least two
    // characters. The view points into the caller's string, and nothing is copied here.
    QStringView inside = QStringView(quotation).sliced(1).chopped(1);
    // The ellipsis marks a cut and is not part of the typed text. It has to go before the loop,
    // which would copy it like any other character.
    if (inside.endsWith(u'\u2026'))
        inside.chop(1);
    QString text;
    for (qsizetype i = 0; i < inside.size(); ++i) {
        // Anything but a backslash stands for itself. This holds only because a typed backslash is
        // doubled in the quotation.
        if (inside[i] != u'\\') {
            text += inside[i];
            continue;
        }
        // Steps from the backslash to the character that tells the kind of escape. A backslash
        // with nothing after it is malformed.
        if (++i == inside.size())
            return std::nullopt;
        if (inside[i] == u'\\') {
            text += u'\\';
            continue;
        }
        // A small u takes four hexadecimal digits and a capital U eight. Any other letter gives 0,
        // which the next line turns into a malformed escape.
        const qsizetype digits = inside[i] == u'u' ? 4 : inside[i] == u'U' ? 8 : 0;
        bool ok = digits > 0 && i + digits < inside.size();
        // toUInt sets ok to false when a character is not a hexadecimal digit, so one test below
        // covers both a short and a wrong escape.
        const uint c = ok ? inside.sliced(i + 1, digits).toUInt(&ok, 16) : 0;
        if (!ok)
            return std::nullopt;
        // Above 0xFFFF one code point takes two UTF-16 units, so U+E0001 goes through fromUcs4.
        // Smaller values are a single unit, and a lone surrogate such as 0xD800 is kept as it is.
        text += c > 0xFFFF ? QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1) : QString(QChar(c));
        // Leaves i on the last digit; the loop's own increment then moves to the character after
        // the escape.
        i += digits;
    }
    return text;
}

} // namespace

// Checks how typed references are read, singly and in lists, which abbreviations name which book,
// and how refused input is quoted back. The first two turn results into one-line texts and compare
// those with the rows, so a wrong direction, book, position or message all show as a text
// difference. The slots share no state; each one with a "_data" partner runs once for each of its
// rows.
class ReferenceReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
    void list_data();
    void list();
    void abbreviations();
    void quotationReadsBack_data();
    void quotationReadsBack();
};

void ReferenceReadingTest::reference_data()
{
    // reference() fetches both columns by these names, so a renamed column must be renamed there
    // too.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read"); // as readAs writes it

    // Some results hold more than was typed. "Obad 5" becomes 1:5 because the book has one
    // chapter, and "עובדיה ה" becomes א:ה, the added chapter following the script of the verse.
    // "Ruth verse 23" likewise becomes 1:23, as the scroll is counted by verses alone. Digits and
    // letters may be mixed, and each is kept as typed. Reading a reference doesn't check that the
    // position exists: "Gen 0:5" passes here with its zero.
    const struct
    {
        // Labels the row in the test's output, so it should say which way of writing is covered.
        const char *name;
        const char16_t *text;
        // Holds either the position as written() puts it or "error: " and the exact message, so
        // changing a message means changing its rows.
        const char16_t *read;
    } rows[] = {
        // Chapter and verse, every way of writing them.
        {"colon", u"Gen 27:5", u"to-sedarim 1 27:5"},
        {"full stop", u"Gen 27.5", u"to-sedarim 1 27:5"},
        {"blank", u"Gen 27 5", u"to-sedarim 1 27:5"},
        {"OSIS", u"Gen.27.5", u"to-sedarim 1 27:5"},
        {"blanks around the colon", u"  Genesis  27 : 5 ", u"to-sedarim 1 27:5"},
        {"letters", u"בראשית כז ה", u"to-sedarim 1 כז:ה"},
        {"letters with a colon", u"בראשית כז:ה", u"to-sedarim 1 כז:ה"},
        {"gershayim, geresh and comma", u"בראשית כ״ז, ה׳", u"to-sedarim 1 כז:ה"},
        {"ASCII gershayim and geresh", u"בראשית כ\"ז ה'", u"to-sedarim 1 כז:ה"},
        {"letters and digits mixed", u"בראשית כז 5", u"to-sedarim 1 כז:5"},
        {"abbreviation with a full stop", u"1 Sam. 3:4", u"to-sedarim 8 3:4"},
        {"Roman numeral", u"II Chron 20:30", u"to-sedarim 39 20:30"},
        {"numeral without a blank", u"1Sm 3:4", u"to-sedarim 8 3:4"},
        {"spelled-out numeral", u"Second Kings 2:11", u"to-sedarim 11 2:11"},
        {"the longest name first", u"שמואל א׳ ג ד", u"to-sedarim 8 ג:ד"},
        {"the longest name first, without geresh", u"שמואל ב ג ד", u"to-sedarim 9 ג:ד"},
        {"Hebrew abbreviation with gershayim", u"דה״ב כ ל", u"to-sedarim 39 כ:ל"},
        {"Hebrew abbreviation in ASCII", u"דה\"ב כ ל", u"to-sedarim 39 כ:ל"},
        {"Hebrew abbreviation with geresh", u"בר׳ כז ה", u"to-sedarim 1 כז:ה"},
        {"Nahum and Malachi apart", u"נח׳ א ב", u"to-sedarim 21 א:ב"},
        {"Malachi", u"מל׳ ג א", u"to-sedarim 26 ג:א"},
        {"Song of Songs, two words of three", u"Song of Sol. 2:3", u"to-sedarim 30 2:3"},
        {"a name of several words", u"שיר השירים ב ג", u"to-sedarim 30 ב:ג"},
        {"zero goes to the window's refusal", u"Gen 0:5", u"to-sedarim 1 0:5"},
        {"a non-numeral goes to the window's refusal", u"בראשית יה א", u"to-sedarim 1 יה:א"},
        // One chapter, or a psalm's title.
        {"Obadiah, the verse alone", u"Obad 5", u"to-sedarim 18 1:5"},
        {"Obadiah in letters", u"עובדיה ה", u"to-sedarim 18 א:ה"},
        {"Obadiah with its chapter", u"Obadiah 1:5", u"to-sedarim 18 1:5"},
        {"a psalm's title", u"Psalm 3, title", u"to-sedarim 27 3 title"},
        {"a psalm's title without comma", u"Ps 3 title", u"to-sedarim 27 3 title"},
        {"a psalm's title in Hebrew", u"תהלים ג כותרת", u"to-sedarim 27 ג title"},
        // Seder positions.
        {"seder", u"בראשית סדר כד ה", u"to-chapters 1 כד:ה"},
        {"seder in English", u"Genesis seder 24 5", u"to-chapters 1 24:5"},
        {"a chapter-book that is its seder-book whole", u"Gen seder 24:5", u"to-chapters 1 24:5"},
        {"lament", u"קינות (איכה) קינה ג ה", u"to-chapters 20 ג:ה"},
        {"lament in English", u"Lamentations lament 3 5", u"to-chapters 20 3:5"},
        {"the verse of Ruth's scroll", u"רות פסוק כג", u"to-chapters 14 א:כג"},
        {"the verse of Ruth's scroll in English", u"Ruth verse 23", u"to-chapters 14 1:23"},
        {"the verse of the scroll of Song of Songs", u"Song verse 40", u"to-chapters 19 1:40"},
        {"the seder-book of Samuel", u"שמואל סדר כה א", u"to-chapters 8 כה:א"},
        // Ranges.
        {"range in a chapter", u"Gen 27:5-10", u"to-sedarim 1 27:5-27:10"},
        {"range with an en dash", u"Exodus 20:13–16", u"to-sedarim 2 20:13-20:16"},
        {"range across chapters", u"Isa 63:19-64:1", u"to-sedarim 12 63:19-64:1"},
        {"range with blanks", u"Isa 63:19 – 64:1", u"to-sedarim 12 63:19-64:1"},
        {"OSIS range", u"Exod.20.13-Exod.20.16", u"to-sedarim 2 20:13-20:16"},
        {"range in letters", u"בראשית כז ה-ח", u"to-sedarim 1 כז:ה-כז:ח"},
        {"range of sedarim", u"בראשית סדר כד ה - כה ב", u"to-chapters 1 כד:ה-כה:ב"},
        {"range in Obadiah", u"Obad 5-7", u"to-sedarim 18 1:5-1:7"},
        {"range in Ruth's scroll", u"Ruth verse 5-8", u"to-chapters 14 1:5-1:8"},
        // As Hebrew books write them: the words before the chapter and the
        // verse, a whole chapter or seder, a mark after the book, and the
        // typographic marks for the geresh and gershayim.
        {"the words פרק and פסוק", u"יחזקאל פרק א פסוק א", u"to-sedarim 14 א:א"},
        {"their abbreviations", u"בראשית פ׳ כז פס׳ ה", u"to-sedarim 1 כז:ה"},
        {"their abbreviations in ASCII", u"בראשית פ' כז פס' ה", u"to-sedarim 1 כז:ה"},
        {"the word פרק before a whole chapter", u"תהלים פרק כג", u"to-sedarim 27 כג whole"},
        {"a whole chapter in letters", u"יחזקאל פרק א", u"to-sedarim 14 א whole"},
        {"a whole psalm", u"Ps 23", u"to-sedarim 27 23 whole"},
        {"the numeral פ׳ alone is Psalm 80", u"תהלים פ׳", u"to-sedarim 27 פ whole"},
        {"a whole seder", u"בראשית סדר כד", u"to-chapters 1 כד whole"},
        {"a whole lament", u"איכה קינה ג", u"to-chapters 20 ג whole"},
        {"a comma after the book", u"בראשית, כז, ה", u"to-sedarim 1 כז:ה"},
        {"a comma after an English book", u"Gen, 27:5", u"to-sedarim 1 27:5"},
        {"a colon after the book", u"Gen: 27:5", u"to-sedarim 1 27:5"},
        {"a comma after a name's numeral", u"שמואל א׳, ג ד", u"to-sedarim 8 ג:ד"},
        {"a comma after a name of three words", u"Song of Songs, 1:1", u"to-sedarim 30 1:1"},
        {"a tab after the book", u"Gen\t27:5", u"to-sedarim 1 27:5"},
        {"a no-break space after the book", u"Gen\u00A027:5", u"to-sedarim 1 27:5"},
        {"a no-break space inside a name", u"Song\u00A0of Songs 1:1", u"to-sedarim 30 1:1"},
        {"typographic opening gershayim", u"בראשית כ\u201Cז ה", u"to-sedarim 1 כז:ה"},
        {"typographic closing gershayim and geresh", u"בראשית כ\u201Dז ה\u2019", u"to-sedarim 1 כז:ה"},
        {"typographic opening geresh", u"בר\u2018 כז ה", u"to-sedarim 1 כז:ה"},
        {"typographic closing gershayim in a book's abbreviation", u"דה\u201Dב כ\u201Dד ל", u"to-sedarim 39 כד:ל"},
        {"a seder-book with a chapter alone stays an error", u"שמואל כג",
         u"error: \"שמואל\" could mean chapter-book 8 (1 Samuel) or 9 (2 Samuel), which seder-book 8 (Samuel) holds"},
        // What is not read, and the part that could not be.
        {"no book of that name", u"Gnn 27:5", u"error: no book named 'Gnn'"},
        {"no book after a numeral", u"1 Smm 3:4", u"error: no book named '1 Smm'"},
        {"a book's number", u"8 3:4", u"error: no book named '8'"},
        {"a chapter without its verse is the whole chapter", u"Gen 27", u"to-sedarim 1 27 whole"},
        {"a range of whole chapters", u"Gen 27-28", u"error: cannot read '-28' after 'Gen 27'"},
        {"a list is not one reference", u"Gen 1:1, 3", u"error: cannot read ', 3' after 'Gen 1:1'"},
        {"a colon without its verse", u"Gen 27:", u"error: no verse after 'Gen 27:'"},
        {"a book alone", u"Gen", u"error: no chapter after 'Gen'"},
        {"a seder word alone", u"בראשית סדר", u"error: no seder after 'בראשית סדר'"},
        {"text after the verse", u"Gen 27:5a", u"error: cannot read 'a' after 'Gen 27:5'"},
        {"a verse that is no number", u"Gen 27:x", u"error: cannot read 'x' after 'Gen 27:'"},
        {"no verse after the dash", u"Gen 27:5-", u"error: no verse after 'Gen 27:5-'"},
        {"an OSIS range into another book", u"Gen.50.26-Exod.1.1",
         u"error: cannot read 'Exod.1.1' after 'Gen.50.26-': a range ends in the book it begins in"},
        {"a seder-book with a chapter position", u"Samuel 3:4",
         u"error: \"Samuel\" could mean chapter-book 8 (1 Samuel) or 9 (2 Samuel), which seder-book 8 (Samuel) holds"},
        {"The Twelve with a chapter position", u"שנים עשר ב ג",
         u"error: \"שנים עשר\" could mean any of chapter-books 15 (Hosea) to 26 (Malachi), which seder-book 13 "
         u"(The Twelve) holds"},
        {"part of a seder-book with a seder", u"1 Sam seder 3 4",
         u"error: \"1 Sam\" is chapter-book 8 (1 Samuel); from sedarim give seder-book 8 (Samuel), which holds it"},
        {"Lamentations by seder", u"איכה סדר ג ה",
         u"error: Lamentations is counted by laments: give \"קינה\" (lament) and its number"},
        {"Ruth by seder", u"Ruth seder 1 5",
         u"error: Ruth is counted by the verses of the scroll: give \"פסוק\" (verse) and its number"},
        {"a verse of the scroll for another book", u"Genesis verse 5",
         u"error: Genesis is counted by sedarim: give \"סדר\" (seder) and its number"},
        {"two numbers for the scroll", u"Ruth verse 1 5", u"error: cannot read '5' after 'Ruth verse 1'"},
        {"a name of several books", u"Jo 1:1", u"error: \"Jo\" could mean Joshua, Joel, Job or Jonah"},
        {"a name of two books", u"Ez 3:4", u"error: \"Ez\" could mean Ezra or Ezekiel"},
        {"a Hebrew name of several books", u"אי׳ ג ה", u"error: \"אי׳\" could mean Job or Lamentations"},
        {"a title outside Psalms", u"Gen 3 title", u"error: cannot read 'title' after 'Gen 3'"},
        {"a range from a title", u"Ps 3 title-5", u"error: cannot read 'title-5' after 'Ps 3'"},
        {"nothing", u"  ", u"error: no reference given"},
        // Copied from a right-to-left page: the marks between the parts are
        // ignored, one inside a word is shown in the message.
        {"a right-to-left mark before the book", u"\u200fבראשית כז ה", u"to-sedarim 1 כז:ה"},
        {"direction marks between the parts", u"\u202bGen\u200e 27:\u200f5\u202c", u"to-sedarim 1 27:5"},
        {"isolates around a range", u"\u2067Gen 1:1\u2069-\u2066\ufeff2:3\u2069", u"to-sedarim 1 1:1-2:3"},
        {"a mark inside the book's name", u"בר\u200fאשית כז ה", u"error: no book named 'בר\\u200fאשית'"},
        {"a mark inside a number", u"Gen 2\u200e7:5", u"error: cannot read '\\u200e7:5' after 'Gen 2'"},
    };
    // Refusals quote what was read and then what stopped the reading: "Gen 27:5a" is read as far
    // as the verse, and 'a' is reported. A name that fits several books is refused with the
    // candidates listed, as "Jo" is with Joshua, Joel, Job and Jonah. A name from the wrong list
    // is refused with the book to use instead: "1 Sam seder 3 4" points to seder-book 8.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.text) << QString::fromUtf16(row.read);
}

// Each form that people write, read as the position it names, and each
// reference that cannot be read refused with the part that could not.
void ReferenceReadingTest::reference()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    // The whole text is compared, so a row fails even when the position is right but the direction
    // or the book's number is not.
    QCOMPARE(readAs(text), read);
}

void ReferenceReadingTest::list_data()
{
    // A list is expected even for a single result, since list() compares all the parts at once, in
    // order.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("read"); // each part as readAs writes it

    // The separator decides what the next number means: after a verse, a comma leads to another
    // verse of the same chapter, so 3 is 1:3, while a semicolon leads to a new chapter.
    QTest::newRow("a verse, a verse of its chapter, a chapter and verse")
        << u"Gen 1:1, 3; 2:4"_s << QStringList{u"to-sedarim 1 1:1"_s, u"to-sedarim 1 1:3"_s, u"to-sedarim 1 2:4"_s};
    // No verse has been read yet at this comma, so it joins chapter and verse, and the result is
    // one reference and not two.
    QTest::newRow("a comma after a chapter alone is before its verse")
        << u"Gen 27, 5"_s << QStringList{u"to-sedarim 1 27:5"_s};
    QTest::newRow("in letters") << u"בראשית כז ה, ו"_s << QStringList{u"to-sedarim 1 כז:ה"_s, u"to-sedarim 1 כז:ו"_s};
    // A range keeps its meaning after a comma, so 5-7 is 1:5 to 1:7. The 3 after the semicolon has
    // no verse and is the whole chapter.
    QTest::newRow("ranges, and a whole chapter after a semicolon")
        << u"Gen 1:1-3, 5-7; 3"_s
        << QStringList{u"to-sedarim 1 1:1-1:3"_s, u"to-sedarim 1 1:5-1:7"_s, u"to-sedarim 1 3 whole"_s};
    // A number after a comma is a verse only if no colon follows it. Here 2:4 has one, so 2 is
    // taken as a chapter.
    QTest::newRow("another chapter after a comma")
        << u"Gen 1:1, 2:4-3:1"_s << QStringList{u"to-sedarim 1 1:1"_s, u"to-sedarim 1 2:4-3:1"_s};
    // The chapter carried forward is that of the range's end, 64, so 3 becomes 64:3 and not 63:3.
    QTest::newRow("the verse after a range is of the range's last chapter")
        << u"Isa 63:19-64:1, 3"_s << QStringList{u"to-sedarim 12 63:19-64:1"_s, u"to-sedarim 12 64:3"_s};
    QTest::newRow("whole chapters") << u"Ps 23; 24"_s
                                    << QStringList{u"to-sedarim 27 23 whole"_s, u"to-sedarim 27 24 whole"_s};
    // The word for chapter may be repeated after the semicolon, and the book is still carried over
    // from the first part.
    QTest::newRow("Hebrew words after a semicolon")
        << u"תהלים פרק כג; פרק כד פסוק ג"_s << QStringList{u"to-sedarim 27 כג whole"_s, u"to-sedarim 27 כד:ג"_s};
    QTest::newRow("Obadiah's verses") << u"Obad 1:5, 7"_s
                                      << QStringList{u"to-sedarim 18 1:5"_s, u"to-sedarim 18 1:7"_s};
    // The direction is carried along with the book and the seder, so the second part is again a
    // seder position although the word for seder is not repeated.
    QTest::newRow("verses of a seder") << u"בראשית סדר כד ה, ו"_s
                                       << QStringList{u"to-chapters 1 כד:ה"_s, u"to-chapters 1 כד:ו"_s};
    // What the message misses depends on the separator: a verse after a comma, and a chapter after
    // the semicolon in the next row.
    QTest::newRow("nothing after the comma") << u"Gen 1:1,"_s << QStringList{u"error: no verse after 'Gen 1:1,'"_s};
    QTest::newRow("nothing after the semicolon")
        << u"Gen 1:1;"_s << QStringList{u"error: no chapter after 'Gen 1:1;'"_s};
    QTest::newRow("no number after the comma")
        << u"Gen 1:1, x"_s << QStringList{u"error: cannot read 'x' after 'Gen 1:1,'"_s};
    // A list stays in one book, so a second name is refused. The expected list holds the error
    // alone: Gen 1:1 was readable, but it isn't returned.
    QTest::newRow("another book") << u"Gen 1:1; Exod 2:3"_s
                                  << QStringList{u"error: cannot read 'Exod 2:3' after 'Gen 1:1;'"_s};
}

// A list read part by part, each part in the book of the first; a part that
// cannot be read refuses the whole list.
void ReferenceReadingTest::list()
{
    QFETCH(QString, text);
    QFETCH(QStringList, read);
    const auto parts = readReferences(u(text));
    QStringList found;
    // A refusal becomes a list of one entry, so that errors and references can be compared in the
    // same way.
    if (const ReferenceError *error = std::get_if<ReferenceError>(&parts)) {
        found << u"error: "_s + q(error->what);
    } else if (const auto *references = std::get_if<std::vector<Reference>>(&parts)) {
        // The parts keep the order in which they were typed. Had the result been of neither kind,
        // the list would stay empty and fail, since every row expects at least one entry.
        for (const Reference &part : *references)
            found << written(part);
    }
    QCOMPARE(found, read);
}

// The abbreviations of the Old Testament's books that English references
// use, from the SBL Handbook's and the Chicago Manual's lists (the
// traditional and the shorter forms) and common use, and the Hebrew
// abbreviations of Hebrew study texts, each with its OSIS book. The Hebrew
// ones are read with the Hebrew geresh and gershayim and with the ASCII
// apostrophe and quotation mark.
void ReferenceReadingTest::abbreviations()
{
    // Only names that point to one book belong here. "Jo" and "Ez" are left to reference_data,
    // which expects them to be refused as ambiguous. Forms with a full stop have entries of their
    // own, because the stop must be accepted as part of the abbreviation and not break the reading
    // of the chapter after it.
    const struct
    {
        const char16_t *name;
        // The book's OSIS code, compared letter by letter with what osisBook gives, so "1Sam" must
        // have no blank.
        const char16_t *osis;
    } english[] = {{u"Gen", u"Gen"},
                   {u"Gen.", u"Gen"},
                   {u"Ge", u"Gen"},
                   {u"Gn", u"Gen"},
                   {u"Exod", u"Exod"},
                   {u"Exod.", u"Exod"},
                   {u"Exo", u"Exod"},
                   {u"Ex", u"Exod"},
                   {u"Lev", u"Lev"},
                   {u"Lev.", u"Lev"},
                   {u"Le", u"Lev"},
                   {u"Lv", u"Lev"},
                   {u"Num", u"Num"},
                   {u"Num.", u"Num"},
                   {u"Nu", u"Num"},
                   {u"Nm", u"Num"},
                   {u"Nb", u"Num"},
                   {u"Deut", u"Deut"},
                   {u"Deut.", u"Deut"},
                   {u"De", u"Deut"},
                   {u"Dt", u"Deut"},
                   {u"Josh", u"Josh"},
                   {u"Josh.", u"Josh"},
                   {u"Jos", u"Josh"},
                   {u"Jsh", u"Josh"},
                   {u"Judg", u"Judg"},
                   {u"Judg.", u"Judg"},
                   {u"Jdg", u"Judg"},
                   {u"Jg", u"Judg"},
                   {u"Jgs", u"Judg"},
                   {u"Jdgs", u"Judg"},
                   {u"Ruth", u"Ruth"},
                   {u"Ru", u"Ruth"},
                   {u"Rth", u"Ruth"},
                   {u"1 Sam", u"1Sam"},
                   {u"1 Sam.", u"1Sam"},
                   {u"1 Sa", u"1Sam"},
                   {u"1 Sm", u"1Sam"},
                   {u"1Sam", u"1Sam"},
                   {u"I Sam", u"1Sam"},
                   {u"I Samuel", u"1Sam"},
                   {u"1st Samuel", u"1Sam"},
                   {u"First Samuel", u"1Sam"},
                   {u"2 Sam", u"2Sam"},
                   {u"2 Sm", u"2Sam"},
                   {u"II Sam", u"2Sam"},
                   {u"2Sa", u"2Sam"},
                   {u"1 Kgs", u"1Kgs"},
                   {u"1 Kings", u"1Kgs"},
                   {u"1 Ki", u"1Kgs"},
                   {u"1Kgs", u"1Kgs"},
                   {u"I Kings", u"1Kgs"},
                   {u"2 Kgs", u"2Kgs"},
                   {u"2 Ki", u"2Kgs"},
                   {u"II Kgs", u"2Kgs"},
                   {u"2 Kin", u"2Kgs"},
                   {u"1 Chr", u"1Chr"},
                   {u"1 Chron", u"1Chr"},
                   {u"1 Chron.", u"1Chr"},
                   {u"1 Ch", u"1Chr"},
                   {u"I Chron", u"1Chr"},
                   {u"I Chr", u"1Chr"},
                   {u"2 Chr", u"2Chr"},
                   {u"2 Chron", u"2Chr"},
                   {u"2 Chron.", u"2Chr"},
                   {u"II Chron", u"2Chr"},
                   {u"2 Ch", u"2Chr"},
                   {u"Ezra", u"Ezra"},
                   {u"Ezr", u"Ezra"},
                   {u"Neh", u"Neh"},
                   {u"Neh.", u"Neh"},
                   {u"Ne", u"Neh"},
                   {u"Esth", u"Esth"},
                   {u"Esth.", u"Esth"},
                   {u"Est", u"Esth"},
                   {u"Es", u"Esth"},
                   {u"Job", u"Job"},
                   {u"Jb", u"Job"},
                   {u"Ps", u"Ps"},
                   {u"Ps.", u"Ps"},
                   {u"Pss", u"Ps"},
                   {u"Psa", u"Ps"},
                   {u"Psalm", u"Ps"},
                   {u"Psm", u"Ps"},
                   {u"Pslm", u"Ps"},
                   {u"Prov", u"Prov"},
                   {u"Prov.", u"Prov"},
                   {u"Pr", u"Prov"},
                   {u"Prv", u"Prov"},
                   {u"Eccl", u"Eccl"},
                   {u"Eccl.", u"Eccl"},
                   {u"Eccles", u"Eccl"},
                   {u"Eccles.", u"Eccl"},
                   {u"Ecc", u"Eccl"},
                   {u"Ec", u"Eccl"},
                   {u"Qoh", u"Eccl"},
                   {u"Song", u"Song"},
                   {u"Song of Sol", u"Song"},
                   {u"Song of Sol.", u"Song"},
                   {u"Sg", u"Song"},
                   {u"Cant", u"Song"},
                   {u"SOS", u"Song"},
                   {u"Isa", u"Isa"},
                   {u"Isa.", u"Isa"},
                   {u"Is", u"Isa"},
                   {u"Jer", u"Jer"},
                   {u"Jer.", u"Jer"},
                   {u"Je", u"Jer"},
                   {u"Jr", u"Jer"},
                   {u"Lam", u"Lam"},
                   {u"Lam.", u"Lam"},
                   {u"La", u"Lam"},
                   {u"Ezek", u"Ezek"},
                   {u"Ezek.", u"Ezek"},
                   {u"Eze", u"Ezek"},
                   {u"Ezk", u"Ezek"},
                   {u"Dan", u"Dan"},
                   {u"Dan.", u"Dan"},
                   {u"Da", u"Dan"},
                   {u"Dn", u"Dan"},
                   {u"Hos", u"Hos"},
                   {u"Hos.", u"Hos"},
                   {u"Ho", u"Hos"},
                   {u"Joel", u"Joel"},
                   {u"Jl", u"Joel"},
                   {u"Amos", u"Amos"},
                   {u"Am", u"Amos"},
                   {u"Obad", u"Obad"},
                   {u"Obad.", u"Obad"},
                   {u"Ob", u"Obad"},
                   {u"Oba", u"Obad"},
                   {u"Jonah", u"Jonah"},
                   {u"Jon", u"Jonah"},
                   {u"Jnh", u"Jonah"},
                   {u"Mic", u"Mic"},
                   {u"Mic.", u"Mic"},
                   {u"Mi", u"Mic"},
                   {u"Nah", u"Nah"},
                   {u"Nah.", u"Nah"},
                   {u"Na", u"Nah"},
                   {u"Hab", u"Hab"},
                   {u"Hab.", u"Hab"},
                   {u"Hb", u"Hab"},
                   {u"Zeph", u"Zeph"},
                   {u"Zeph.", u"Zeph"},
                   {u"Zep", u"Zeph"},
                   {u"Zp", u"Zeph"},
                   {u"Hag", u"Hag"},
                   {u"Hag.", u"Hag"},
                   {u"Hg", u"Hag"},
                   {u"Zech", u"Zech"},
                   {u"Zech.", u"Zech"},
                   {u"Zec", u"Zech"},
                   {u"Zc", u"Zech"},
                   {u"Mal", u"Mal"},
                   {u"Mal.", u"Mal"},
                   {u"Ml", u"Mal"}};
    // One mark or letter can decide the book: מל׳ is Malachi but מל״א is 1 Kings, and נח׳ is Nahum
    // but נחמ׳ is Nehemiah. With gershayim the last letter is the book's numeral, as in שמ״א and
    // שמ״ב. Entries are written with the Hebrew marks only, since the loop below derives the ASCII
    // spelling from them.
    const struct
    {
        const char16_t *name;
        const char16_t *osis;
    } hebrew[] = {{u"בר׳", u"Gen"},   {u"ברא׳", u"Gen"},  {u"שמ׳", u"Exod"},  {u"ויק׳", u"Lev"},  {u"במ׳", u"Num"},
                  {u"במד׳", u"Num"},  {u"דב׳", u"Deut"},  {u"דבר׳", u"Deut"}, {u"יהו׳", u"Josh"}, {u"שופ׳", u"Judg"},
                  {u"שמ״א", u"1Sam"}, {u"שמ״ב", u"2Sam"}, {u"מל״א", u"1Kgs"}, {u"מל״ב", u"2Kgs"}, {u"יש׳", u"Isa"},
                  {u"ישע׳", u"Isa"},  {u"יר׳", u"Jer"},   {u"ירמ׳", u"Jer"},  {u"יח׳", u"Ezek"},  {u"יחז׳", u"Ezek"},
                  {u"הו׳", u"Hos"},   {u"נח׳", u"Nah"},   {u"מל׳", u"Mal"},   {u"תה׳", u"Ps"},    {u"מש׳", u"Prov"},
                  {u"קה׳", u"Eccl"},  {u"שה״ש", u"Song"}, {u"איכ׳", u"Lam"},  {u"דנ׳", u"Dan"},   {u"עז׳", u"Ezra"},
                  {u"נחמ׳", u"Neh"},  {u"אס׳", u"Esth"},  {u"אסת׳", u"Esth"}, {u"דה״א", u"1Chr"}, {u"דהי״א", u"1Chr"},
                  {u"דה״ב", u"2Chr"}, {u"דהי״ב", u"2Chr"}};
    // Collects the names that fail, so one bad abbreviation doesn't keep the rest from being
    // checked.
    QStringList unread;
    // Adds a position before reading, because a book alone is refused for lack of a chapter.
    // Chapter 1, verse 1 suits every book, and its colon makes the result a chapter position,
    // whose book number is the kind that osisBook is given here.
    const auto check = [&](const QString &name, const char16_t *osis) {
        const auto read = readReference(u(name + u" 1:1"_s));
        const Reference *reference = std::get_if<Reference>(&read);
        // The null test comes first, so a refused name is recorded without being dereferenced. The
        // string_view makes this a comparison of text and not of pointers.
        if (!reference || osisBook(reference->book) != std::u16string_view(osis))
            unread += name;
    };
    for (const auto &name : english)
        check(QString::fromUtf16(name.name), name.osis);
    for (const auto &name : hebrew) {
        // Kept unchanged so that both spellings start from the same text.
        const QString marked = QString::fromUtf16(name.name);
        check(marked, name.osis);
        // Replaces in a copy, as replace() changes the string it is called on. The geresh U+05F3
        // becomes an apostrophe and the gershayim U+05F4 a quotation mark, so דה״ב is also tried
        // as דה"ב.
        check(QString(marked).replace(u'\u05F3', u'\'').replace(u'\u05F4', u'"'), name.osis);
    }
    // Any name left over means it was refused, read as several possible books, or read as the
    // wrong one.
    QCOMPARE(unread, QStringList());
}

// A quotation of the input shows every invisible character, is cut between
// characters, and reads back to what was typed: a backslash typed is told
// from the start of an escape.
void ReferenceReadingTest::quotationReadsBack_data()
{
    // The second column is the quotation with its apostrophes, escapes and ellipsis, exactly as a
    // message would show it.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quotation");
    QTest::newRow("plain") << u"Gnn"_s << u"'Gnn'"_s;
    // The marks are written out as escapes, while the visible letter among them stays as it is.
    QTest::newRow("direction marks and embeddings") << u"\u200e\u200fא\u202a\u202b\u202c\u202d\u202e"_s
                                                    << u"'\\u200e\\u200fא\\u202a\\u202b\\u202c\\u202d\\u202e'"_s;
    QTest::newRow("isolates and byte-order mark")
        << u"\u2066\u2067\u2068\u2069\ufeff"_s << u"'\\u2066\\u2067\\u2068\\u2069\\ufeff'"_s;
    // The null character is part of the text here: the literal's length is known, so the string
    // doesn't end at it.
    QTest::newRow("controls and separators")
        << u"\u001b\u0000\u007f\u009b\u2028\u2029"_s << u"'\\u001b\\u0000\\u007f\\u009b\\u2028\\u2029'"_s;
    // This mark takes two units in UTF-16 but must give one escape with eight digits, not two
    // escapes for the halves of the pair.
    QTest::newRow("a format mark beyond the Basic Plane") << u"a\U000E0001b"_s << u"'a\\U000e0001b'"_s;
    // Built from a QChar, since C++ doesn't allow a surrogate to be written as an escape in a
    // literal. Half a pair has no visible form, so it is escaped too.
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + u"x"_s << u"'\\ud800x'"_s;
    // The typed text is six visible characters that begin with a backslash. Doubling the backslash
    // keeps them apart from a real U+200F, which is quoted with a single one.
    QTest::newRow("a backslash that looks like an escape") << u"\\u200f"_s << u"'\\\\u200f'"_s;
    // The limit is inclusive: 40 units are shown whole, and the next row's 41 are cut to 40 with
    // an ellipsis.
    QTest::newRow("forty units whole") << QString(40, u'a') << u"'"_s + QString(40, u'a') + u"'"_s;
    QTest::newRow("cut after forty") << QString(41, u'a') << u"'"_s + QString(40, u'a') + u"…'"_s;
    // The first emoji takes units 40 and 41. Cutting at 40 would leave half a pair, so the cut
    // moves back to 39.
    QTest::newRow("cut before a pair") << QString(39, u'a') + u"😀😀"_s << u"'"_s + QString(39, u'a') + u"…'"_s;
    // The letter ב would fit as the fortieth unit, but its points would not. It is left out
    // together with them, because a letter shown without its points would misquote the input.
    QTest::newRow("cut before a letter's points")
        << QString(39, u'a') + u"בְּרֵאשִׁית"_s << u"'"_s + QString(39, u'a') + u"…'"_s;
}

void ReferenceReadingTest::quotationReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QString, quotation);
    QCOMPARE(q(quoted(u(text))), quotation);
    // Reading back the expected quotation is as good as reading the actual one, since the
    // comparison above has already found them equal.
    const std::optional<QString> back = readBack(quotation);
    // Stops on a malformed escape, before the optional is dereferenced below.
    QVERIFY(back);
    // This holds for each row, cut or not: what is shown must be the beginning of what was typed.
    QVERIFY(text.startsWith(*back));
    // Without an ellipsis nothing may be missing, which the test for a beginning alone would not
    // notice. A cut quotation is exempt, such as the one that gives back 39 of its units.
    if (!quotation.endsWith(u"…'"_s))
        QCOMPARE(*back, text);
}

// This main sets up a core application without a graphical interface, so the tests run without a
// display.
QTEST_GUILESS_MAIN(ReferenceReadingTest)
#include "test_reference_reading.moc"
