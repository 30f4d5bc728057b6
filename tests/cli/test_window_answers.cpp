// SPDX-License-Identifier: GPL-3.0-or-later
// kavmelo-cli and the verse window answer every press alike: each field of a
// batch answer that the window shows is the text of its control.
#include "cli/named_locale.h"
#include "common/core_strings.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"
#include "qt/locale_number_reading.h"
#include "window_answers.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// The number n indexes the numeral table when letters are wanted, so it must be one the table
// holds. Digits come from QByteArray::number, which follows no locale, so the lines are the same
// bytes whichever locale later reads them.
QByteArray numberText(int n, bool inLetters)
{
    return inLetters ? q(HebNumerals(n).Text).toUtf8() : QByteArray::number(n);
}

// Every verse of the Bible typed in either division, its unit and verse in
// digits or in letters.
QByteArray everyVerse(bool unitInLetters, bool verseInLetters)
{
    // Books, units and verses all count from 1, and their ends come from the tables of the
    // division the line starts from. The direction names the other division, the one asked for:
    // with fromSedarim the first line in digits is "to-chapters", 1, 1, 1, parted by tabs.
    QByteArray lines;
    for (const bool fromSedarim : {true, false}) {
        const int books = fromSedarim ? SdrBookCount : PrkBookCount;
        for (int book = 1; book <= books; ++book) {
            const int units = fromSedarim ? SdrCount(book) : PrkCount(book);
            for (int unit = 1; unit <= units; ++unit) {
                const int verses = fromSedarim ? PskInSdr(book, unit) : PskInPrk(book, unit);
                for (int verse = 1; verse <= verses; ++verse) {
                    // The parentheses are needed because + binds tighter than ?:. Without them the
                    // rest of the line would be joined to "to-sedarim" alone.
                    lines += (fromSedarim ? "to-chapters\t" : "to-sedarim\t") + QByteArray::number(book) + '\t'
                        + numberText(unit, unitInLetters) + '\t' + numberText(verse, verseInLetters) + '\n';
                }
            }
        }
    }
    return lines;
}

// Numbers and numerals that a reading may get wrong, refusals of every kind,
// books named every way, in both directions.
QByteArray awkwardLines()
{
    // Each of these is put in the unit's place and in the verse's, for every book of both lists
    // below. Several read differently by locale: "1,5" is one and a half in de_DE, where the comma
    // is the decimal sign, while "1.000" has a group separator there and a decimal point in en_US.
    const QStringList fields{
        u""_s,        u" "_s,   u"1"_s,       u" 1"_s,      u"1 "_s,        u"01"_s,         u"007"_s,
        u"0"_s,       u"00"_s,  u"-0"_s,      u"-1"_s,      u"+1"_s,        u"1.5"_s,        u"0.4"_s,
        u"0.5"_s,     u"2.5"_s, u"1,000"_s,   u"1.000"_s,   u"1,5"_s,       u"1e2"_s,        u"1e9"_s,
        u"inf"_s,     u"nan"_s, u"0x10"_s,    u"١٢"_s,      u"۲"_s,         u"１２"_s,       u"22"_s,
        u"31"_s,      u"32"_s,  u"33"_s,      u"55"_s,      u"72"_s,        u"73"_s,         u"150"_s,
        u"176"_s,     u"177"_s, u"32767"_s,   u"32768"_s,   u"999999999"_s, u"1000000000"_s, u"א"_s,
        u"ג"_s,       u"יה"_s,  u"טו"_s,      u"טז"_s,      u"כא"_s,        u"כא "_s,        u"ך"_s,
        u"ם"_s,       u"כ״א"_s, u"כ׳"_s,      u"כ'"_s,      u"קעו"_s,       u"קעז"_s,        u"לב"_s,
        u"לג"_s,      u"עג"_s,  u"א\u05bc"_s, u"\u200fא"_s, u"\ufeff1"_s,   u"\ufeffא"_s,    u"1\u00a0"_s,
        u"\u20031"_s, u"abc"_s, u"\u05f3"_s,  u"1 2"_s,
    };
    const QStringList sdrBooks{u"1"_s,     u"8"_s,   u"13"_s,  u"14"_s,   u"15"_s,    u"19"_s, u"20"_s,
                               u"23"_s,    u"24"_s,  u"0"_s,   u"25"_s,   u" 1"_s,    u"01"_s, u"Genesis"_s,
                               u"שמואל"_s, u"רות"_s, u"Gen"_s, u"1Sam"_s, u"תהלים"_s, u""_s};
    const QStringList prkBooks{
        u"1"_s,    u"9"_s,     u"26"_s,       u"27"_s,         u"30"_s, u"31"_s, u"32"_s,
        u"37"_s,   u"39"_s,    u"40"_s,       u" 37 "_s,       u"Ps"_s, u"ps"_s, u"0000000000000000000027"_s,
        u"0100"_s, u"שמואל"_s, u"שמואל א'"_s, u"The Twelve"_s, u""_s};
    // Some of these are refused themselves, so a line can be wrong in unit and verse at once, and
    // both sides must then give the same refusal.
    const QStringList verses{u"1"_s, u"5"_s, u"0"_s, u""_s, u"ה"_s, u"לג"_s, u"73"_s, u"1.5"_s, u"יה"_s};
    QByteArray lines;
    for (const bool fromSedarim : {true, false}) {
        const QByteArray direction = fromSedarim ? "to-chapters\t" : "to-sedarim\t";
        for (const QString &book : fromSedarim ? sdrBooks : prkBooks) {
            for (const QString &field : fields) {
                // A field makes twelve lines for a book: nine as the unit, one with each verse,
                // and three as the verse, after the units 1, 7 and 32.
                for (const QString &verse : verses)
                    lines += direction + book.toUtf8() + '\t' + field.toUtf8() + '\t' + verse.toUtf8() + '\n';
                for (const QString &unit : {u"1"_s, u"7"_s, u"32"_s})
                    lines += direction + book.toUtf8() + '\t' + unit.toUtf8() + '\t' + field.toUtf8() + '\n';
            }
        }
    }
    // First come wrong counts of fields (none, one, three, five) and four empty ones, then
    // directions that differ from the right word by a capital, a blank or a byte order mark. The
    // last ones hold bytes that are not UTF-8: FF occurs in no sequence, D7 lacks its second byte,
    // and ED A0 80 would encode a surrogate.
    lines += "\nto-chapters\nto-chapters\t1\t1\nto-chapters\t1\t1\t1\t1\n\t\t\t\nto-Chapters\t1\t1\t1\n"
             " to-chapters\t1\t1\t1\n\xEF\xBB\xBFto-chapters\t1\t1\t1\nto-sedarim\t\xFF\t1\t1\n"
             "to-sedarim\t1\t\xFF\t1\nto-chapters\t1\t\xD7\t1\nto-chapters\t1\t\xED\xA0\x80\t1\n";
    // A sequence cut short at the end of each field, and bytes of no
    // sequence inside one.
    lines += "to-sedarim\tGen\xD7\t1\t1\nto-sedarim\t1\xD7\t1\t1\nto-chapters\t\xD7\x91\xD7\xA8\xD7\t1\t1\n"
             "to-sedarim\t1\t\xD7\x9B\xD7\t1\nto-sedarim\t1\t1\xE2\x80\t1\nto-chapters\t1\t1\t1\xD7\n"
             "to-chapters\t1\t1\t\xD7\x90\xF0\x9F\nto-sedarim\t1\t2\x80"
             "7\t1\nto-sedarim\t1\t\xC0\xB1\t1\n";
    // References, one field a line, answered as the window answers the same
    // press, and refused as it refuses it.
    for (const QString &reference : {u"Gen 27:5"_s,        u"Gen.27.5"_s,
                                     u"בראשית כ״ז, ה׳"_s,  u"בראשית סדר כד ה"_s,
                                     u"רות פסוק כג"_s,     u"Ruth verse 23"_s,
                                     u"Song verse 117"_s,  u"Gen 0:5"_s,
                                     u"Gen 51:1"_s,        u"בראשית יה א"_s,
                                     u"Obad 5"_s,          u"Gen 32:33"_s,
                                     u"Neh 7:73"_s,        u"קינות (איכה) קינה ו א"_s,
                                     u"Gen 27"_s,          u"Gnn 1:1"_s,
                                     u"Gen 27:5-8"_s,      u"Psalm 3, title"_s,
                                     u"שמואל א׳ ג ד"_s,    u"Samuel 3:4"_s,
                                     u"Gen 1234567890:5"_s})
        lines += reference.toUtf8() + '\n';
    // The length is taken from the array, less its closing zero, because a QByteArray made from
    // the bare pointer would end at the first NUL inside the text.
    static const char nuls[] = "to-sedarim\t1\0abc\t1\t1\nto-chapters\t1\t1\0\t1\n";
    lines += QByteArray(nuls, sizeof nuls - 1);
    return lines;
}

// The newline added after each file keeps its last line from running into the first line of the
// next. A file that already ends in one gives an empty line, which is checked like the others.
// QDir lists the names sorted, so a line number in a failure points to the same place on the next
// run.
QByteArray fuzzCorpus()
{
    QByteArray all;
    const QDir corpus(QStringLiteral(KAVMELO_FUZZ_CORPUS));
    for (const QString &name : corpus.entryList(QDir::Files)) {
        QFile file(corpus.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll() + '\n';
    }
    return all;
}

} // namespace

// Qt Test runs sameAsTheWindow once for each row of the _data slot, pairing the two by name. The
// comparison is made in differenceFromWindow; the slot here only splits the input into lines and
// reports.
class WindowAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheWindow_data();
    void sameAsTheWindow();
};

void WindowAnswersTest::sameAsTheWindow_data()
{
    // The names and types of the columns must match the QFETCH lines of sameAsTheWindow, which
    // look them up at run time.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("locale");
    QTest::newRow("every verse in digits") << everyVerse(false, false) << u"C"_s;
    QTest::newRow("every verse in letters") << everyVerse(true, true) << u"C"_s;
    QTest::newRow("every verse, unit in letters") << everyVerse(true, false) << u"C"_s;
    QTest::newRow("every verse, verse in letters") << everyVerse(false, true) << u"de_DE"_s;
    // These inputs run in every locale, since their fields may be read as numbers in one and
    // refused in another. The locale is part of the row's name, which keeps the names distinct.
    for (const QString &locale : {u"C"_s, u"en_US"_s, u"de_DE"_s, u"he_IL"_s, u"ar_EG"_s}) {
        QTest::addRow("awkward lines in %s", qPrintable(locale)) << awkwardLines() << locale;
        QTest::addRow("fuzz corpus in %s", qPrintable(locale)) << fuzzCorpus() << locale;
    }
}

void WindowAnswersTest::sameAsTheWindow()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, locale);
    // The command line reads numbers as --locale names them, the window in
    // the same locale as Qt reads them.
    const std::shared_ptr<const NumberReading> named = namedLocaleReading(locale.toStdString());
    // This must stand before the pointer is followed: QVERIFY2 leaves the function when it fails,
    // so an unknown locale ends the row here.
    QVERIFY2(named, qPrintable(locale));
    const BatchReading reading{*named};
    // The braces matter: with round ones this line would declare a function that takes a QLocale.
    const LocaleNumberReading window{QLocale(locale)};
    qint64 lines = 0;
    QString first;
    BatchInput batch;
    // Every line is compared, even after a difference, but only the first difference is kept for
    // the message. The number is filled in before the two texts, and those go in together, so a
    // "%2" or "%3" within the line's own text is not taken for a place to fill.
    const BatchInput::Take check = [&](const BatchLine &line) {
        ++lines;
        if (const QString difference = differenceFromWindow(line, reading, window);
            !difference.isEmpty() && first.isEmpty())
            first = u"line %1 \"%2\": %3"_s.arg(line.number)
                        .arg(QString::fromUtf8(line.text.data(), qsizetype(line.text.size())), difference);
    };
    // The whole input goes in at once, and finish gets the same check for whatever feed has left
    // over. Both must have run before lines and first are looked at.
    batch.feed(std::string_view(input.constData(), std::size_t(input.size())), check);
    batch.finish(check);
    // An input that yields no line, as from an empty corpus, would otherwise pass with nothing
    // compared.
    QVERIFY(lines > 0);
    QVERIFY2(first.isEmpty(), qPrintable(first));
}

QTEST_GUILESS_MAIN(WindowAnswersTest)
#include "test_window_answers.moc"
