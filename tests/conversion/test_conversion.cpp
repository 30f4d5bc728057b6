// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core_strings.h"
#include "conversion/conversion_core.h"
#include "conversion/input_reading.h"
#include "conversion/range_check.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"
#include "qt/locale_number_reading.h"

#include <QStringDecoder>
#include <QTest>

#include <cmath>
#include <random>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// Book, then unit and verse, as in "1 2:3". The unit is a seder or a chapter, depending on the
// division the position belongs to, and the text does not say which.
QString text(Position p)
{
    return u"%1 %2:%3"_s.arg(p.book).arg(p.unit).arg(p.verse);
}

// How the C locale's reading differs from QLocale::c()'s for `text`; empty
// where they agree (on NaN too, and on the sign of zero).
QString cReadingDifference(const QString &text)
{
    bool ok = false;
    const double qt = QLocale::c().toDouble(text, &ok);
    const std::optional<double> ours = cNumberReading().toDouble(u(text));
    // 17 significant digits tell any two different doubles apart, so a difference in the last bit
    // is still visible in the message.
    const auto written = [](std::optional<double> value) {
        return value ? QString::number(*value, 'g', 17) : u"no number"_s;
    };
    // Equality alone would not do: NaN differs from itself, and 0 equals -0. Where neither reads a
    // number, the values are not looked at.
    if (ok == ours.has_value()
        && (!ok || (std::isnan(qt) && std::isnan(*ours)) || (qt == *ours && std::signbit(qt) == std::signbit(*ours))))
        return {};
    // The bytes in hex show characters that cannot be seen in print, such as a no-break space or a
    // byte-order mark. The texts go in with one call, so a percent sign in one of them is not
    // taken for a place to fill.
    return u"\"%1\" (%2): Qt reads %3, we read %4"_s.arg(text, QString::fromLatin1(text.toUtf8().toHex(' ')),
                                                         written(ok ? std::optional(qt) : std::nullopt), written(ours));
}

} // namespace

// Follows a request through its stages: reading the typed fields, checking them against the
// lengths of the book, converting the position. Each stage is tested on its own, with a refusal
// told apart from a result by the alternative that the variant holds. Slots without a _data
// partner run once and walk their cases themselves.
class ConversionTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsPosition_data();
    void convertsPosition();
    void everyVerseThereAndBack();
    void mapBookLeavesBooksOutsideTheLists();
    void rangeCheck_data();
    void rangeCheck();
    void inputReading_data();
    void inputReading();
    void inputReadingFollowsTheLocale_data();
    void inputReadingFollowsTheLocale();
    void asciiDigitsAreReadAlikeInEveryLocale();
    void cReadingIsTheCLocales_data();
    void cReadingIsTheCLocales();
    void cReadingIsTheCLocalesOnRandomTexts();
    void fieldBytesAreReadAsTheirText_data();
    void fieldBytesAreReadAsTheirText();
};

// The result is a position in the other division, with that division's own book number. Most rows
// sit on both sides of a border, where an error of one verse would show as a wrong unit or book.
void ConversionTest::convertsPosition_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("verse");
    QTest::addColumn<QString>("result");
    // The seder runs past the end of chapter 1, which has 31 verses, so its verse 34 is the third
    // of chapter 2. The next row goes on from there: 2:1 is 2:4.
    QTest::newRow("Genesis seder 1:34, its last") << Direction::ModeSdrToPrk << 1 << 1 << 34 << u"1 2:3"_s;
    QTest::newRow("Genesis seder 2:1") << Direction::ModeSdrToPrk << 1 << 2 << 1 << u"1 2:4"_s;
    // Samuel is one book in the sedarim and two among the chapters. The border falls inside seder
    // 20, so neighbouring verses of one seder get the book numbers 8 and 9.
    QTest::newRow("Samuel 20:20, last of 1 Samuel") << Direction::ModeSdrToPrk << 8 << 20 << 20 << u"8 31:13"_s;
    QTest::newRow("Samuel 20:21, first of 2 Samuel") << Direction::ModeSdrToPrk << 8 << 20 << 21 << u"9 1:1"_s;
    QTest::newRow("Kings 19:12, last of 1 Kings") << Direction::ModeSdrToPrk << 9 << 19 << 12 << u"10 22:54"_s;
    QTest::newRow("Kings 19:13, first of 2 Kings") << Direction::ModeSdrToPrk << 9 << 19 << 13 << u"11 1:1"_s;
    // One book of the sedarim, 13, spreads over books 15 to 26. The following rows test its first
    // and last verse and the step from Hosea to Joel inside seder 4.
    QTest::newRow("The Twelve 1:1, Hosea") << Direction::ModeSdrToPrk << 13 << 1 << 1 << u"15 1:1"_s;
    QTest::newRow("The Twelve 4:5, end of Hosea") << Direction::ModeSdrToPrk << 13 << 4 << 5 << u"15 14:10"_s;
    QTest::newRow("The Twelve 4:6, Joel") << Direction::ModeSdrToPrk << 13 << 4 << 6 << u"16 1:1"_s;
    QTest::newRow("The Twelve 21:56, end of Malachi") << Direction::ModeSdrToPrk << 13 << 21 << 56 << u"26 3:24"_s;
    QTest::newRow("Ezra 4:61, end of Ezra") << Direction::ModeSdrToPrk << 23 << 4 << 61 << u"36 10:44"_s;
    QTest::newRow("Ezra 4:62, Nehemiah") << Direction::ModeSdrToPrk << 23 << 4 << 62 << u"37 1:1"_s;
    QTest::newRow("Chronicles 11:42, end of 1 Chronicles")
        << Direction::ModeSdrToPrk << 24 << 11 << 42 << u"38 29:30"_s;
    QTest::newRow("Chronicles 11:43, 2 Chronicles") << Direction::ModeSdrToPrk << 24 << 11 << 43 << u"39 1:1"_s;
    // The two lists also order their books differently: Ruth is 14 in one and 31 in the other,
    // Lamentations 20 and 32, so no fixed distance leads from one number to the other.
    QTest::newRow("Ruth 1:85") << Direction::ModeSdrToPrk << 14 << 1 << 85 << u"31 4:22"_s;
    QTest::newRow("Lamentations 5:22") << Direction::ModeSdrToPrk << 20 << 5 << 22 << u"32 5:22"_s;
    QTest::newRow("Jeremiah seder 1:1") << Direction::ModeSdrToPrk << 10 << 1 << 1 << u"13 1:1"_s;
    // From here the rows go the other way. This one and the next reverse two rows above, the
    // beginning of Joel and the end of Malachi.
    QTest::newRow("Joel 1:1") << Direction::ModePrkToSdr << 16 << 1 << 1 << u"13 4:6"_s;
    QTest::newRow("Malachi 3:24") << Direction::ModePrkToSdr << 26 << 3 << 24 << u"13 21:56"_s;
    QTest::newRow("Nehemiah 7:72") << Direction::ModePrkToSdr << 37 << 7 << 72 << u"23 7:77"_s;
    QTest::newRow("2 Chronicles 36:23") << Direction::ModePrkToSdr << 39 << 36 << 23 << u"24 25:45"_s;
    QTest::newRow("Psalms 150:6") << Direction::ModePrkToSdr << 27 << 150 << 6 << u"15 19:126"_s;
    // Genesis is numbered here as in the tables, where 31:55 still belongs to chapter 31 and
    // chapter 32 ends at 32.
    QTest::newRow("Genesis 32:32") << Direction::ModePrkToSdr << 1 << 32 << 32 << u"1 30:30"_s;
    QTest::newRow("Genesis 31:55") << Direction::ModePrkToSdr << 1 << 31 << 55 << u"1 29:53"_s;
    QTest::newRow("Isaiah 1:1") << Direction::ModePrkToSdr << 12 << 1 << 1 << u"12 1:1"_s;
}

void ConversionTest::convertsPosition()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(int, unit);
    QFETCH(int, verse);
    QFETCH(QString, result);
    // Qt Test fetches plain ints, while a position holds 16-bit numbers; the braces would not
    // accept the narrowing without the casts.
    QCOMPARE(text(convert(mode, {std::int16_t(book), std::int16_t(unit), std::int16_t(verse)})), result);
}

// Every one of the 23204 verses, from either division, finds itself again.
void ConversionTest::everyVerseThereAndBack()
{
    // Indexed by the value of the direction, so the two directions must have the values 0 and 1.
    int verses[2] = {0, 0};
    for (Direction mode : {Direction::ModeSdrToPrk, Direction::ModePrkToSdr}) {
        const Direction back = mode == Direction::ModeSdrToPrk ? Direction::ModePrkToSdr : Direction::ModeSdrToPrk;
        const bool sedarim = mode == Direction::ModeSdrToPrk;
        // The limits come from the division being left: sedarim and their lengths in one
        // direction, chapters and theirs in the other.
        for (std::int16_t b = 1; b <= (sedarim ? SdrBookCount : PrkBookCount); ++b) {
            for (std::int16_t n = 1; n <= (sedarim ? SdrCount(b) : PrkCount(b)); ++n) {
                for (std::int16_t v = 1; v <= (sedarim ? PskInSdr(b, n) : PskInPrk(b, n)); ++v) {
                    const Position from{b, n, v};
                    const Position to = convert(mode, from);
                    const Position again = convert(back, to);
                    // Coming back to the start also proves that no two verses share a target, as
                    // one of them could not then return to itself.
                    QVERIFY2(again == from,
                             qPrintable(u"%1 gave %2, back %3"_s.arg(text(from), text(to), text(again))));
                    ++verses[int(mode)];
                }
            }
        }
    }
    // Both divisions cut up the same text, so they must count the same verses.
    QCOMPARE(verses[0], 23204);
    QCOMPARE(verses[1], 23204);
}

void ConversionTest::mapBookLeavesBooksOutsideTheLists()
{
    // The lists end at book 24 for the sedarim and 39 for the chapters, and begin at 1. The
    // numbers next to these limits must give no result instead of a neighbouring book.
    QVERIFY(!MapBook(Direction::ModeSdrToPrk, 25, 1));
    QVERIFY(!MapBook(Direction::ModePrkToSdr, 40, 1));
    QVERIFY(!MapBook(Direction::ModePrkToSdr, 0, 1));
    // The verse is counted through the whole book here, not within a seder. 1 Samuel takes the
    // first 811 verses of Samuel, so 812 is verse 1 of book 9.
    QCOMPARE(MapBook(Direction::ModeSdrToPrk, 8, 812), (BookVerse{9, 1}));
}

void ConversionTest::rangeCheck_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("verse");
    // The verse that goes on to the conversion. It differs from the typed one only in the rows
    // about other editions.
    QTest::addColumn<int>("verseAfter"); // 0: refused
    QTest::addColumn<QString>("message");
    // The unit is checked against the book, and the refusal names how many sedarim the book has.
    // The blanks are compared too, so the uneven spacing in these messages is part of what is
    // expected.
    QTest::newRow("Samuel seder 35") << Direction::ModeSdrToPrk << 8 << 35 << 1 << 0
                                     << u" בספר  שמואל    יש  34  סדרים  "_s;
    QTest::newRow("Samuel seder 34") << Direction::ModeSdrToPrk << 8 << 34 << 1 << 1 << QString();
    // With the seder in range, the refusal is about the verse: it names the seder and its length,
    // 34, which the next row shows to be still accepted.
    QTest::newRow("Genesis seder 1:35") << Direction::ModeSdrToPrk << 1 << 1 << 35 << 0
                                        << u" בספר  בראשית   בסדר 1  יש  34  פסוקים  "_s;
    QTest::newRow("Genesis seder 1:34") << Direction::ModeSdrToPrk << 1 << 1 << 34 << 34 << QString();
    // The blanks around this book's name differ from those of the other rows, and the comparison
    // is exact.
    QTest::newRow("Jeremiah seder 32") << Direction::ModeSdrToPrk << 10 << 32 << 1 << 0
                                       << u" בספר ירמיה     יש  31  סדרים  "_s;
    QTest::newRow("Lamentations lament 6")
        << Direction::ModeSdrToPrk << 20 << 6 << 1 << 0 << u" בספר  קינות (איכה)    יש  5  סדרים  "_s;
    QTest::newRow("Genesis seder 30:48") << Direction::ModeSdrToPrk << 1 << 30 << 48 << 0
                                         << u" בספר  בראשית   בסדר 30  יש  47  פסוקים  "_s;
    QTest::newRow("Ruth 1:86") << Direction::ModeSdrToPrk << 14 << 1 << 86 << 0
                               << u" בספר  רות   בסדר 1  יש  85  פסוקים  "_s;
    // The other direction speaks of chapters instead of sedarim.
    QTest::newRow("Psalms 151") << Direction::ModePrkToSdr << 27 << 151 << 1 << 0
                                << u" בספר  תהילים    יש  150  פרקים  "_s;
    QTest::newRow("Psalms 150") << Direction::ModePrkToSdr << 27 << 150 << 1 << 1 << QString();
    // Editions that open chapter 32 with 31:55 end it at 33. That number is accepted and stands
    // for the last verse of the tables, 32.
    QTest::newRow("Genesis 32:33 of other editions") << Direction::ModePrkToSdr << 1 << 32 << 33 << 32 << QString();
    // Only one verse beyond the end is allowed for, and the refusal still gives the length in the
    // tables, 32.
    QTest::newRow("Genesis 32:34") << Direction::ModePrkToSdr << 1 << 32 << 34 << 0
                                   << u" בספר  בראשית   בפרק 32  יש  32  פסוקים  "_s;
    // The allowance belongs to chapter 32 alone, so one verse too many in chapter 31 is refused.
    QTest::newRow("Genesis 31:56") << Direction::ModePrkToSdr << 1 << 31 << 56 << 0
                                   << u" בספר  בראשית   בפרק 31  יש  55  פסוקים  "_s;
    QTest::newRow("Genesis 31:55") << Direction::ModePrkToSdr << 1 << 31 << 55 << 55 << QString();
    // English Bibles count 73 verses in this chapter and the tables 72, so 73 is taken as 72.
    QTest::newRow("Nehemiah 7:73 of other editions") << Direction::ModePrkToSdr << 37 << 7 << 73 << 72 << QString();
    QTest::newRow("Nehemiah 7:74") << Direction::ModePrkToSdr << 37 << 7 << 74 << 0
                                   << u" בספר  נחמיה   בפרק 7  יש  72  פסוקים  "_s;
    // The same verse number in another chapter gets no allowance.
    QTest::newRow("Nehemiah 8:73") << Direction::ModePrkToSdr << 37 << 8 << 73 << 0
                                   << u" בספר  נחמיה   בפרק 8  יש  18  פסוקים  "_s;
    // Seder 30 has 47 verses, so 33 is an ordinary verse there and must pass unchanged: the
    // allowances apply to chapters only.
    QTest::newRow("no edition case from sedarim") << Direction::ModeSdrToPrk << 1 << 30 << 33 << 33 << QString();
    // The largest value that the 16-bit parameter can carry. Reading turns larger typed numbers
    // into this one, so it has to end in an ordinary refusal.
    QTest::newRow("largest 16-bit unit") << Direction::ModePrkToSdr << 1 << 32767 << 1 << 0
                                         << u" בספר  בראשית    יש  50  פרקים  "_s;
}

void ConversionTest::rangeCheck()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(int, unit);
    QFETCH(int, verse);
    QFETCH(int, verseAfter);
    QFETCH(QString, message);
    const std::variant<InRange, Refusal> checked =
        CheckRange(mode, std::int16_t(book), std::int16_t(unit), std::int16_t(verse));
    if (const InRange *inRange = std::get_if<InRange>(&checked)) {
        // A row that expects a message must not be accepted, even if its verse happens to fit.
        QVERIFY(message.isEmpty());
        QCOMPARE(int(inRange->verse), verseAfter);
        // The flags report that the verse was changed for another edition. Among accepted rows, a
        // verse differs from the typed one for that reason only, so the expected flags follow from
        // the book and the difference.
        QCOMPARE(inRange->gen32Shifted, book == 1 && verse != verseAfter);
        QCOMPARE(inRange->neh7Has73, book == 37 && verse != verseAfter);
    } else {
        const Refusal *refusal = std::get_if<Refusal>(&checked);
        QVERIFY(refusal);
        // Refused rows carry 0 as their verse, which makes a refusal where the row expected a
        // verse fail here.
        QCOMPARE(verseAfter, 0);
        QCOMPARE(q(refusalText(*refusal)), message);
        // A number out of range gets no icon, whereas input that cannot be read gets the error
        // icon in inputReading.
        QCOMPARE(refusal->icon(), Refusal::Icon::None);
    }
}

void ConversionTest::inputReading_data()
{
    using namespace InputMessages;
    QTest::addColumn<QString>("txtSdr");
    QTest::addColumn<QString>("txtPsk");
    QTest::addColumn<int>("unit"); // both 0: refused
    QTest::addColumn<int>("verse");
    // Records which field was written as a Hebrew numeral, since the reading reports this for the
    // unit and the verse separately.
    QTest::addColumn<QString>("letters"); // "u" unit, "v" verse in letters
    QTest::addColumn<QString>("message");
    QTest::newRow("digits") << u"12"_s << u"5"_s << 12 << 5 << QString() << QString();
    // 12 is written as 10 and 2, but 15 as 9 and 6. The row with 10 and 5 further down is refused.
    QTest::newRow("letters") << u"יב"_s << u"טו"_s << 12 << 15 << u"uv"_s << QString();
    QTest::newRow("unit in letters only") << u"ג"_s << u"7"_s << 3 << 7 << u"u"_s << QString();
    QTest::newRow("verse in letters only") << u"12"_s << u"טו"_s << 12 << 15 << u"v"_s << QString();
    // Blanks are dropped around digits. They are not around a numeral in letters, which a later
    // row refuses for one trailing blank.
    QTest::newRow("blanks around a number") << u" 3 "_s << u"4 "_s << 3 << 4 << QString() << QString();
    // A half goes to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4. Rounding halves
    // up would make the second one 3.
    QTest::newRow("half rounds to even 1.5") << u"3"_s << u"1.5"_s << 3 << 2 << QString() << QString();
    QTest::newRow("half rounds to even 2.5") << u"3"_s << u"2.5"_s << 3 << 2 << QString() << QString();
    QTest::newRow("half rounds to even 3.5") << u"3"_s << u"3.5"_s << 3 << 4 << QString() << QString();
    QTest::newRow("plus sign") << u"+3"_s << u"1"_s << 3 << 1 << QString() << QString();
    QTest::newRow("exponent") << u"1e1"_s << u"1"_s << 10 << 1 << QString() << QString();
    // 40000 does not fit 16 bits. It becomes 32767 instead of wrapping round to a negative number,
    // and the range check can then refuse it as any other unit that is too large.
    QTest::newRow("too large stands for the largest") << u"40000"_s << u"1"_s << 32767 << 1 << QString() << QString();
    QTest::newRow("1e9") << u"1"_s << u"1e9"_s << 1 << 32767 << QString() << QString();
    // The unit is looked at first when both fields are empty.
    QTest::newRow("both empty") << QString() << QString() << 0 << 0 << QString() << q(EmptyUnit);
    // An empty field is reported before a zero in the other one, although the zero stands in the
    // first field.
    QTest::newRow("zero unit, empty verse") << u"0"_s << QString() << 0 << 0 << QString() << q(EmptyVerse);
    QTest::newRow("zero") << u"0"_s << u"1"_s << 0 << 0 << QString() << q(Zero);
    QTest::newRow("double zero") << u"00"_s << u"1"_s << 0 << 0 << QString() << q(Zero);
    QTest::newRow("zero point zero") << u"1"_s << u"0.0"_s << 0 << 0 << QString() << q(Zero);
    // The test for zero applies to the rounded value: 0.4 becomes 0. In the same way -0.3 below
    // counts as zero and not as a negative number.
    QTest::newRow("rounds to zero") << u"0.4"_s << u"1"_s << 0 << 0 << QString() << q(Zero);
    QTest::newRow("negative rounds to zero") << u"1"_s << u"-0.3"_s << 0 << 0 << QString() << q(Zero);
    QTest::newRow("negative") << u"-5"_s << u"1"_s << 0 << 0 << QString() << q(Unreadable);
    // A zero verse is reported ahead of letters that form no numeral, but the next row shows that
    // a negative unit is reported ahead of a zero verse. Changing the order of the checks would
    // change these messages.
    QTest::newRow("zero verse before unreadable unit") << u"אא"_s << u"0"_s << 0 << 0 << QString() << q(Zero);
    QTest::newRow("negative unit before zero verse") << u"-5"_s << u"0"_s << 0 << 0 << QString() << q(Unreadable);
    QTest::newRow("blanks only") << u"  "_s << u"1"_s << 0 << 0 << QString() << q(Unreadable);
    QTest::newRow("numeral with trailing blank") << u"ג "_s << u"1"_s << 0 << 0 << QString() << q(Unreadable);
    // Numerals are accepted as bare letters only; the marks often written with them make the field
    // unreadable.
    QTest::newRow("numeral with geresh") << u"ג\u05F3"_s << u"1"_s << 0 << 0 << QString() << q(Unreadable);
    QTest::newRow("numeral with gershayim") << u"1"_s << u"י\u05F4ב"_s << 0 << 0 << QString() << q(Unreadable);
    QTest::newRow("final letter") << u"ם"_s << u"1"_s << 0 << 0 << QString() << q(Unreadable);
    QTest::newRow("fifteen as yh") << u"1"_s << u"יה"_s << 0 << 0 << QString() << q(Unreadable);
    QTest::newRow("blank inside") << u"1 2"_s << u"1"_s << 0 << 0 << QString() << q(Unreadable);
    // The C locale reads inf and nan as numbers, so they have to be turned away after the reading,
    // before rounding.
    QTest::newRow("inf") << u"inf"_s << u"1"_s << 0 << 0 << QString() << q(Unreadable);
    QTest::newRow("nan") << u"1"_s << u"nan"_s << 0 << 0 << QString() << q(Unreadable);
}

void ConversionTest::inputReading()
{
    QFETCH(QString, txtSdr);
    QFETCH(QString, txtPsk);
    QFETCH(int, unit);
    QFETCH(int, verse);
    QFETCH(QString, letters);
    QFETCH(QString, message);
    // The C reading keeps the rows independent of the system's locale; the effect of locales has
    // its own test below.
    const std::variant<TypedInput, Refusal> read = ReadInput(u(txtSdr), u(txtPsk), cNumberReading());
    if (const TypedInput *input = std::get_if<TypedInput>(&read)) {
        QVERIFY(message.isEmpty());
        QCOMPARE(int(input->unit), unit);
        QCOMPARE(int(input->verse), verse);
        QCOMPARE(input->unitInLetters, letters.contains(u'u'));
        QCOMPARE(input->verseInLetters, letters.contains(u'v'));
    } else {
        const Refusal *refusal = std::get_if<Refusal>(&read);
        QVERIFY(refusal);
        QCOMPARE(q(refusalText(*refusal)), message);
        // Every refusal of a typed field in this table is expected with the error icon, whatever
        // its message.
        QCOMPARE(refusal->icon(), Refusal::Icon::Error);
    }
}

void ConversionTest::inputReadingFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("txtPsk");
    QTest::addColumn<int>("verse"); // 0: refused
    // The comma is the decimal sign here, so the field is 2.5 and rounds to the even 2. The next
    // row gives 4 from 3.5, so the fraction is not merely cut off.
    QTest::newRow("German decimal comma") << u"de_DE"_s << u"2,5"_s << 2;
    QTest::newRow("German rounds 3,5 up") << u"de_DE"_s << u"3,5"_s << 4;
    QTest::newRow("Hebrew decimal point") << u"he_IL"_s << u"2.5"_s << 2;
    QTest::newRow("English plain digits") << u"en_US"_s << u"17"_s << 17;
    // Plain ASCII digits are read directly only where the locale's digits
    // are ASCII; the rows alternate the locales so that none is taken for
    // the one before.
    QTest::newRow("English leading zeros past nine digits") << u"en_US"_s << u"0000000017"_s << 17;
    // The same two characters are 17 here and refused under the English locale in the next row:
    // which digits count depends on the locale.
    QTest::newRow("Arabic digits in Arabic") << u"ar_EG"_s << u"\u0661\u0667"_s << 17;
    QTest::newRow("Arabic digits in English") << u"en_US"_s << u"\u0661\u0667"_s << 0;
    // A locale with digits of its own still reads the ASCII ones.
    QTest::newRow("ASCII digits in Arabic") << u"ar_EG"_s << u"17"_s << 17;
    QTest::newRow("German leading zeros") << u"de_DE"_s << u"007"_s << 7;
}

void ConversionTest::inputReadingFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, txtPsk);
    QFETCH(int, verse);
    // The unit is a constant that can be read, so the verse alone decides whether the input is
    // refused.
    const std::variant<TypedInput, Refusal> read = ReadInput(u"1", u(txtPsk), LocaleNumberReading(QLocale(locale)));
    const TypedInput *input = std::get_if<TypedInput>(&read);
    // 0 can stand for a refusal in the table because a verse of zero is itself refused.
    QCOMPARE(input != nullptr, verse != 0);
    if (input)
        QCOMPARE(int(input->verse), verse);
}

// Fields of ASCII digits are read without the locale; every locale reads
// them as their value, those that write other digits too.
void ConversionTest::asciiDigitsAreReadAlikeInEveryLocale()
{
    // Lengths go up to nine digits, and 32767 and 32768 lie on either side of the 16-bit limit.
    const QStringList digits{u"1"_s,   u"7"_s,     u"17"_s,    u"007"_s,    u"150"_s,
                             u"176"_s, u"32767"_s, u"32768"_s, u"100000"_s, u"999999999"_s};
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Makes sure that the list is not nearly empty, in which case the loop would prove little.
    QVERIFY(locales.size() > 500);
    int otherDigits = 0;
    for (const QLocale &locale : locales) {
        // Counts the locales that write other digits. The check at the end demands at least one,
        // as these are the ones where the claim could fail.
        otherDigits += locale.zeroDigit() != u"0"_s;
        for (const QString &number : digits) {
            bool ok = false;
            const double value = locale.toDouble(number, &ok);
            if (!ok || value != number.toDouble())
                QFAIL(qPrintable(
                    u"%1 reads %2 as %3"_s.arg(locale.name(), number, ok ? QString::number(value) : u"no number"_s)));
        }
    }
    QVERIFY(otherDigits > 0);
}

void ConversionTest::cReadingIsTheCLocales_data()
{
    QTest::addColumn<QString>("text");
    // No result is given beside the texts: QLocale::c() is asked at run time, and the reading must
    // agree with it, in what it refuses as well as in the values.
    const QString texts[] = {
        // Signs, blanks and points
        u"17"_s,
        u"+17"_s,
        u"-17"_s,
        u"\u221217"_s,
        u"\uFF0B17"_s,
        u"--1"_s,
        u"+-1"_s,
        u"- 1"_s,
        u" 17 "_s,
        u"\t17\n"_s,
        u"\u00A017\u3000"_s,
        u"\u200B17"_s,
        u"\uFEFF17"_s,
        u"1 7"_s,
        u"1."_s,
        u".5"_s,
        u"-.5"_s,
        u"."_s,
        u"-."_s,
        u"+"_s,
        u""_s,
        u" "_s,
        u"1.2.3"_s,
        u"-0"_s,
        u"00"_s,
        u"0."_s,
        // Exponents
        u"1e3"_s,
        u"1E3"_s,
        u"1e+3"_s,
        u"1e-3"_s,
        u"1e\u22123"_s,
        u"1.e3"_s,
        u".1e3"_s,
        u".e3"_s,
        u"e3"_s,
        u"1e"_s,
        u"1e+"_s,
        u"1ee3"_s,
        u"1e+-3"_s,
        u"1e0003"_s,
        u"1e400"_s,
        u"1e-400"_s,
        u"0e-400"_s,
        u"4.9e-324"_s,
        u"2e-324"_s,
        u"1e-310"_s,
        u"1.7976931348623157e308"_s,
        u"1.7976931348623159e308"_s,
        u"0.1000000000000000055511151231257827"_s,
        u"9007199254740993"_s,
        // Infinities and NaN
        u"inf"_s,
        u"INF"_s,
        u"iNf"_s,
        u"-inf"_s,
        u"+inf"_s,
        u"\u2212inf"_s,
        u" inf "_s,
        u"infinity"_s,
        u"infx"_s,
        u"nan"_s,
        u"NaN"_s,
        u"-nan"_s,
        u"+nan"_s,
        u"nanx"_s,
        // Group separators: one to three digits, then groups of three
        u"1,234"_s,
        u"12,345,678"_s,
        u"001,234"_s,
        u"0,001"_s,
        u"-1,234"_s,
        u"1,234.5"_s,
        u"1,234."_s,
        u"1,234e3"_s,
        u"1,23"_s,
        u"1234,567"_s,
        u"0001,234"_s,
        u",123"_s,
        u"1,234,"_s,
        u"1,,234"_s,
        u"1,234,5678"_s,
        u"1,234,56"_s,
        u"1.5,000"_s,
        u"1e1,000"_s,
        u"1.234,5"_s,
        // Other digits and forms
        u"\u0661\u0662"_s,
        u"\uFF11\uFF12"_s,
        u"\U0001D7CF"_s,
        u"1\u066B5"_s,
        u"1\u0301"_s,
        u"0x10"_s,
        u"0X1p3"_s,
        u"1_000"_s,
        u"1d"_s,
        u"1f"_s,
        u"1L"_s,
        // Halves of a surrogate pair alone
        QString(QChar(0xD800)),
        u"1"_s + QChar(0xDC00),
    };
    // The brackets keep the empty text and texts with blanks at their ends recognisable in the row
    // names.
    for (const QString &text : texts)
        QTest::newRow(qPrintable(u"[%1]"_s.arg(text))) << text;
}

// The command line reads numbers as the C locale does: exactly as
// QLocale::c() reads them.
void ConversionTest::cReadingIsTheCLocales()
{
    QFETCH(QString, text);
    // An empty answer means agreement; otherwise the text describes both readings and becomes the
    // failure message.
    const QString difference = cReadingDifference(text);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ConversionTest::cReadingIsTheCLocalesOnRandomTexts()
{
    // Texts of the characters that numbers are made of, and of some that
    // only look so.
    const QString characters = u"0123456789000,,..eE+-\u2212  \t\u00A0infaINFANx\u0661\uFF11"_s;
    // The seed is fixed and the generator's sequence is laid down by the C++ standard, so a text
    // that fails comes up again in the next run.
    std::mt19937 random(20270103);
    for (int i = 0; i < 200000; ++i) {
        QString text;
        // Lengths run from 0 to 13, so the empty text is drawn too.
        for (auto length = random() % 14; length > 0; --length)
            text += characters[qsizetype(random() % std::uint32_t(characters.size()))];
        const QString difference = cReadingDifference(text);
        // Stops at the first difference, whose message holds the text itself and can be turned
        // into a row of cReadingIsTheCLocales_data.
        if (!difference.isEmpty())
            QFAIL(qPrintable(difference));
    }
}

// Fields arrive as UTF-8 bytes. The rows cover plain digits, numerals and malformed sequences,
// where the number of replacement characters is part of the expectation.
void ConversionTest::fieldBytesAreReadAsTheirText_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text"); // the field as typed text
    QTest::newRow("digits") << "12"_ba << u"12"_s;
    // Two bytes for each Hebrew letter: D7 99 and D7 91 are the two letters of the numeral 12.
    QTest::newRow("numeral") << "\xD7\x99\xD7\x91"_ba << u"יב"_s;
    QTest::newRow("zero") << "0"_ba << u"0"_s;
    QTest::newRow("fraction") << "2.5"_ba << u"2.5"_s;
    QTest::newRow("ten digits") << "0000000017"_ba << u"0000000017"_s;
    QTest::newRow("blank after a numeral") << "\xD7\x92 "_ba << u"ג "_s;
    // The literal is in two pieces because a hex escape takes in all hex digits that follow, so a
    // 1 directly after BF would become part of it. The mark itself must survive as a character.
    QTest::newRow("byte-order mark kept") << "\xEF\xBB\xBF"
                                             "1"_ba
                                          << u"\uFEFF1"_s;
    // A first byte without its continuation gives one replacement character and does not swallow
    // or drop what came before.
    QTest::newRow("sequence cut short") << "1\xD7"_ba << u"1\uFFFD"_s;
    QTest::newRow("stray continuation byte") << "\x99\xD7\x91"_ba << u"\uFFFDב"_s;
    // The two bytes begin a valid three-byte sequence, yet each is replaced on its own.
    QTest::newRow("three bytes cut short") << "\xE2\x82"_ba << u"\uFFFD\uFFFD"_s;
    // A slash spelled in two bytes is not valid UTF-8. It must not be read as a slash, and both
    // bytes are replaced.
    QTest::newRow("overlong slash") << "\xC0\xAF"_ba << u"\uFFFD\uFFFD"_s;
    // UTF-8 does not allow surrogates, so the three bytes give three replacement characters
    // instead of half a pair.
    QTest::newRow("a surrogate") << "\xED\xA0\x80"_ba << u"\uFFFD\uFFFD\uFFFD"_s;
    QTest::newRow("byte-order mark later") << "1\xEF\xBB\xBF"_ba << u"1\uFEFF"_s;
}

// A field of a batch line is read as the text the user would type.
void ConversionTest::fieldBytesAreReadAsTheirText()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    // Kept in a variable because the view passed to ReadInput below only points at these bytes.
    const std::string bytes = field.toStdString();
    QCOMPARE(typedText(bytes), u(text));
    // As Qt's stateless decoder reads them, the mark kept.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // Checks the row itself against Qt, so that an expected text which is wrong cannot go
    // unnoticed.
    QCOMPARE(QString(utf8(field)), text);
    // Runs the overload for bytes and the one for text on the same field. The verse is a plain 5
    // in both, so any difference comes from the first field.
    const auto fromBytes = ReadInput(std::string_view(bytes), "5", cNumberReading());
    const auto fromText = ReadInput(u(text), u"5", cNumberReading());
    // The same index means that both were accepted or both refused, so the branches below compare
    // like with like.
    QCOMPARE(fromBytes.index(), fromText.index());
    if (const TypedInput *input = std::get_if<TypedInput>(&fromBytes)) {
        const TypedInput *typed = std::get_if<TypedInput>(&fromText);
        QVERIFY(typed);
        QCOMPARE(input->unit, typed->unit);
        QCOMPARE(input->unitInLetters, typed->unitInLetters);
    } else {
        const Refusal *refusal = std::get_if<Refusal>(&fromBytes);
        const Refusal *typed = std::get_if<Refusal>(&fromText);
        QVERIFY(refusal && typed);
        // The reasons must agree too: a field in bytes has to be refused on the same ground as the
        // typed text.
        QCOMPARE(refusal->reason, typed->reason);
    }
}

// Reading, checking and converting need no window, so a core application is enough.
QTEST_GUILESS_MAIN(ConversionTest)
#include "test_conversion.moc"
