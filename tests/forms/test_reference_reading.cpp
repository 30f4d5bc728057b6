// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/reference_reading.h"

#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// What a reference was read as, in one line: the direction ("to-chapters"
// from a seder position, "to-sedarim" from a chapter position), the book's
// number in its list, the first position's unit and verse as the fields
// would hold them, the last position after a dash, "title" for a psalm's
// title; or the error.
QString readAs(const QString &text)
{
    const auto read = readReference(text);
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return u"error: "_s + error->what;
    const Reference &reference = std::get<Reference>(read);
    QString out = reference.mode == Direction::ModeSdrToPrk ? u"to-chapters "_s : u"to-sedarim "_s;
    out += QString::number(reference.book) + u' ' + reference.first.unit;
    if (reference.psalmTitle)
        return out + u" title"_s;
    out += u':' + reference.first.verse;
    if (reference.last)
        out += u'-' + reference.last->unit + u':' + reference.last->verse;
    return out;
}

} // namespace

class ReferenceReadingTest : public QObject
{
    Q_OBJECT

private slots:
    void reference_data();
    void reference();
};

void ReferenceReadingTest::reference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read"); // as readAs writes it

    const struct
    {
        const char *name;
        const char16_t *text;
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
        // What is not read, and the part that could not be.
        {"no book of that name", u"Gnn 27:5", u"error: no book named 'Gnn'"},
        {"no book after a numeral", u"1 Smm 3:4", u"error: no book named '1 Smm'"},
        {"a book's number", u"8 3:4", u"error: no book named '8'"},
        {"a chapter without its verse", u"Gen 27", u"error: no verse after 'Gen 27'"},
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
        {"a Hebrew name of several books", u"אי׳ ג ה", u"error: \"אי׳\" could mean Job or Lamentations"},
        {"a title outside Psalms", u"Gen 3 title", u"error: cannot read 'title' after 'Gen 3'"},
        {"a range from a title", u"Ps 3 title-5", u"error: cannot read 'title-5' after 'Ps 3'"},
        {"nothing", u"  ", u"error: no reference given"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf16(row.text) << QString::fromUtf16(row.read);
}

// Each form that people write, read as the position it names, and each
// reference that cannot be read refused with the part that could not.
void ReferenceReadingTest::reference()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    QCOMPARE(readAs(text), read);
}

QTEST_GUILESS_MAIN(ReferenceReadingTest)
#include "test_reference_reading.moc"
