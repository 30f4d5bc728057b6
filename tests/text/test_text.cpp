// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/core_strings.h"
#include "text/strings.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <QStringDecoder>
#include <QTest>
#include <QTextBoundaryFinder>

#include <functional>
#include <limits>
#include <random>
#include <span>

using namespace Kavmelo;
using namespace Qt::StringLiterals;
using namespace std::literals;

// What the text layer answers is what Qt answered before it, QChar's and
// QString's, for every code point and for texts made to break it.

// The property of a code point that a row of everyCodePointAsQt() compares.
using CodePointCheck = std::function<bool(char32_t)>;
// Lets a row carry its own lambda as column data, fetched again by the same type name in
// everyCodePointAsQt().
Q_DECLARE_METATYPE(CodePointCheck)

namespace {

// Code points above U+FFFF take two code units here, which is why the text is built by
// appendCodePoint() and not by a cast to char16_t.
std::u16string codePointText(char32_t c)
{
    std::u16string text;
    appendCodePoint(text, c);
    return text;
}

// The code points where a check fails, as ranges: "0CF3 10EFD..10EFF".
QString failingRanges(const CodePointCheck &same)
{
    QStringList ranges;
    // Pads to four digits at least, so 0x5D0 is written "05D0" while 0x1342F keeps its five.
    const auto hex = [](char32_t c) { return u"%1"_s.arg(uint(c), 4, 16, QChar(u'0')).toUpper(); };
    for (char32_t c = 0; c <= MaxCodePoint; ++c) {
        if (same(c))
            continue;
        // A failing code point opens a range, and c runs on to the last one that fails. With
        // 10EFD, 10EFE and 10EFF failing, first stays at 10EFD and c stops at 10EFF, giving
        // "10EFD..10EFF"; the outer loop then goes on from 10F00.
        const char32_t first = c;
        // The bound is tested first, so the check is not asked about a value past MaxCodePoint.
        while (c < MaxCodePoint && !same(c + 1))
            ++c;
        // A range of one is written as a single number, the form that the expected lists use.
        ranges += first == c ? hex(c) : hex(first) + u".."_s + hex(c);
    }
    return ranges.join(u' ');
}

// The finder starts at position 0 and answers -1 after the last edge, so the list holds both the
// start and the end of the text, and just 0 for an empty one.
QList<qsizetype> qtGraphemeEdges(const QString &text)
{
    QList<qsizetype> edges;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.position(); at >= 0; at = finder.toNextBoundary())
        edges += at;
    return edges;
}

// Brings the core's edges to the list type of qtGraphemeEdges(), so that the two compare directly
// and QCOMPARE can print them.
QList<qsizetype> graphemeEdges(const QString &text)
{
    QList<qsizetype> edges;
    for (const std::size_t at : graphemeBoundaries(u(text)))
        edges += qsizetype(at);
    return edges;
}

// For failure messages: the bytes C3 A9 print as "c3 a9", readable even where they are not valid
// UTF-8.
QString fromStdBytes(const std::string &bytes)
{
    return QString::fromLatin1(QByteArray::fromStdString(bytes).toHex(' '));
}

// For failure messages: U+1F44D prints as "d83d dc4d", so marks, joiners and lone surrogates can
// be told apart.
QString codeUnits(const QString &text)
{
    QStringList units;
    for (const QChar c : text)
        units += QString::number(c.unicode(), 16);
    return units.join(u' ');
}

// By default the decoder drops a byte order mark at the start, and ConvertInitialBom keeps it as
// U+FEFF. Stateless makes a sequence cut short at the end an error at once, where the decoder
// would otherwise hold it back for a next call.
QString qtKeepingBom(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// Code points of every grapheme break property and of the Hebrew text. Qt
// tailors the edges in the Indic and Southeast Asian scripts (its own rules
// of syllables, libthai's for Thai, cutting even a surrogate pair), which the
// core does not: their marks are left out, the spacing marks are Balinese
// and Javanese.
constexpr char32_t GraphemeAlphabet[] = {
    u'a',   u' ',   u'\r',   u'\n',   0x0001,  0x0085, 0x00AD,  0x05D1,  0x05BC,  0x05B0, 0x0591, 0x05C3,
    0x05BE, 0x0300, 0x0600,  0x1B04,  0xA983,  0x1100, 0x1161,  0x11A8,  0xAC00,  0xAC01, 0x200D, 0x200C,
    0x2028, 0xFE0F, 0x1F44D, 0x1F3FD, 0x1F468, 0x2764, 0x1F1EE, 0x1F1F1, 0xE0061, 0xD800, 0xDC00,
};

// Draws 0 to longest code points, both ends included; the text can have more code units than that.
// The alphabet must not be empty, as its size less one is the upper bound of the index.
QString randomText(std::mt19937 &random, std::span<const char32_t> alphabet, int longest)
{
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, longest);
    std::u16string text;
    for (int n = length(random); n > 0; --n)
        appendCodePoint(text, alphabet[pick(random)]);
    return q(text);
}

} // namespace

// Gives the same input to the core and to Qt and compares the answers, so most expected values are
// computed and not written in the rows. The texts cross over by u() and q(). Written out by hand
// are the lists of differing code points, the grapheme edges, and the values in surrogates(),
// join() and trimmedViewIsOfTheText(). Several slots bear the name of the function they test and
// hide it inside the class, so those calls need the Kavmelo:: prefix.
class TextTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCodePointAsQt_data();
    void everyCodePointAsQt();
    void surrogates();
    void fromUtf8_data();
    void fromUtf8();
    void fromRandomUtf8();
    void toUtf8_data();
    void toUtf8();
    void randomTextsToUtf8AndBack();
    void graphemes_data();
    void graphemes();
    void graphemesOfEverySequenceOfClasses();
    void graphemesOfRandomTexts();
    void trimmedAndSimplified_data();
    void trimmedAndSimplified();
    void trimmedViewIsOfTheText();
    void split_data();
    void split();
    void join();
    void number_data();
    void number();
    void arg_data();
    void arg();
    void toLowerOfTexts_data();
    void toLowerOfTexts();
    void equalIgnoringCase_data();
    void equalIgnoringCase();
    void replaced_data();
    void replaced();
};

// One row a property, over every code point. Qt 6.4 knows Unicode 14.0 and
// the tables are of Unicode 15.0: each row lists the code points where the two
// differ, the characters that 15.0 added (and, for the bidirectional class,
// unassigned code points whose default class 15.0 changed). A later Unicode
// or Qt changes the lists, and the row shows what changed.
void TextTest::everyCodePointAsQt_data()
{
    QTest::addColumn<CodePointCheck>("same");
    QTest::addColumn<QString>("differences");

    // Each piece but the last ends in a blank, since the pieces are joined as they stand and
    // failingRanges() puts one blank between ranges.
    const QString added = u"0CF3 0ECE 10EFD..10EFF 1123F..11241 11B00..11B09 11F00..11F10 11F12..11F3A "
                          u"11F3E..11F59 1342F 13439..13455 1B132 1B155 1D2C0..1D2D3 1DF25..1DF2A 1E030..1E06D "
                          u"1E08F 1E4D0..1E4F9 1F6DC 1F774..1F776 1F77B..1F77F 1F7D9 1FA75..1FA77 1FA87..1FA88 "
                          u"1FAAD..1FAAF 1FABB..1FABD 1FABF 1FACE..1FACF 1FADA..1FADB 1FAE8 1FAF7..1FAF8 2B739 "
                          u"31350..323AF"_s;
    // The two enumerations are different types and are compared as numbers, so the core's
    // categories must be numbered in QChar's order. The same holds for the directions below.
    QTest::newRow("category") << CodePointCheck([](char32_t c) { return int(category(c)) == int(QChar::category(c)); })
                              << added;
    QTest::newRow("direction")
        << CodePointCheck([](char32_t c) { return int(direction(c)) == int(QChar::direction(c)); })
        << u"086B..086F 088F 0892..0897 0ECE 10D28..10D2F 10D3A..10D3F 10EC0..10EFF 10F5A..10F6F 11241 "
           u"11F00..11F01 11F36..11F3A 11F40 11F42 13440 13447..13455 1E08F 1E4EC..1E4EF 1EC70 1ECB5..1ECBF "
           u"1ED00 1ED3E..1ED4F 1F6DC 1F774..1F776 1F77B..1F77F 1F7D9 1FA75..1FA77 1FA87..1FA88 1FAAD..1FAAF "
           u"1FABB..1FABD 1FABF 1FACE..1FACF 1FADA..1FADB 1FAE8 1FAF7..1FAF8"_s;
    // An empty list of differences demands that the two agree on the whole range.
    QTest::newRow("isSpace") << CodePointCheck([](char32_t c) { return isSpace(c) == QChar::isSpace(c); }) << QString();
    // U+13439 to U+1343F are format characters, not printable to the core, and unassigned ones are
    // not printable to Qt, so the answers agree there and the range starts later. The replacement
    // works on a copy, as replace() changes its string.
    QTest::newRow("isPrint") << CodePointCheck([](char32_t c) { return isPrint(c) == QChar::isPrint(c); })
                             << QString(added).replace(u"13439..13455"_s, u"13440..13455"_s);
    QTest::newRow("isMark") << CodePointCheck([](char32_t c) { return isMark(c) == QChar::isMark(c); })
                            << u"0CF3 0ECE 10EFD..10EFF 11241 11F00..11F01 11F03 11F34..11F3A 11F3E..11F42 "
                               u"13440 13447..13455 1E08F 1E4EC..1E4EF"_s;
    QTest::newRow("isDigit") << CodePointCheck([](char32_t c) { return isDigit(c) == QChar::isDigit(c); })
                             << u"11F50..11F59 1E4F0..1E4F9"_s;
    QTest::newRow("isLetter") << CodePointCheck([](char32_t c) { return isLetter(c) == QChar::isLetter(c); })
                              << u"1123F..11240 11F02 11F04..11F10 11F12..11F33 1342F 13441..13446 1B132 1B155 "
                                 u"1DF25..1DF2A 1E030..1E06D 1E4D0..1E4EB 2B739 31350..323AF"_s;
    // This is the isLetter list and the isDigit list together, and 1D2C0..1D2D3 besides, which are
    // numbers but neither letters nor decimal digits.
    QTest::newRow("isLetterOrNumber")
        << CodePointCheck([](char32_t c) { return isLetterOrNumber(c) == QChar::isLetterOrNumber(c); })
        << u"1123F..11240 11F02 11F04..11F10 11F12..11F33 11F50..11F59 1342F 13441..13446 1B132 1B155 "
           u"1D2C0..1D2D3 1DF25..1DF2A 1E030..1E06D 1E4D0..1E4EB 1E4F0..1E4F9 2B739 31350..323AF"_s;
    QTest::newRow("digitValue") << CodePointCheck([](char32_t c) { return digitValue(c) == QChar::digitValue(c); })
                                << u"11F50..11F59 1E4F0..1E4F9"_s;
    QTest::newRow("toLower") << CodePointCheck([](char32_t c) { return toLower(c) == QChar::toLower(c); }) << QString();
    QTest::newRow("toCaseFolded") << CodePointCheck([](char32_t c) {
        return toCaseFolded(c) == QChar::toCaseFolded(c);
    }) << QString();
    QTest::newRow("mirrored") << CodePointCheck([](char32_t c) { return mirrored(c) == QChar::mirroredChar(c); })
                              << QString();
    // The lower case of a text is not always that of its code points one by one: U+0130 alone maps
    // to a plain i, but in a text it becomes i and the combining dot U+0307. Hence a row of its
    // own beside toLower.
    QTest::newRow("toLower of a text") << CodePointCheck([](char32_t c) {
        const std::u16string text = codePointText(c);
        return toLower(text) == u(q(text).toLower());
    }) << QString();
}

void TextTest::everyCodePointAsQt()
{
    QFETCH(CodePointCheck, same);
    QFETCH(QString, differences);
    // Comparing the lists as text makes a failure print the ranges that moved, instead of stopping
    // at the first code point.
    QCOMPARE(failingRanges(same), differences);
}

void TextTest::surrogates()
{
    // U+1F44D less 0x10000 is 0xF44D; its upper ten bits, 0x3D, give the high half 0xD83D, and its
    // lower ten, 0x4D, the low half 0xDC4D.
    const std::u16string pair = u"\U0001F44D";
    QVERIFY(isHighSurrogate(pair[0]) && isLowSurrogate(pair[1]));
    QCOMPARE(surrogateToUcs4(pair[0], pair[1]), U'\U0001F44D');
    QCOMPARE(highSurrogate(U'\U0001F44D'), pair[0]);
    QCOMPARE(lowSurrogate(U'\U0001F44D'), pair[1]);
    // The letter keeps the two halves apart, so each must be answered as itself and not joined
    // into a pair.
    const std::u16string lone = {char16_t(0xD83D), u'a', char16_t(0xDC4D)};
    QCOMPARE(codePointAt(lone, 0), char32_t(0xD83D));
    QCOMPARE(codePointAt(lone, 2), char32_t(0xDC4D));
    QCOMPARE(codePointAt(u"a\U0001F44D", 1), U'\U0001F44D');
    // An index on the low half gives that half alone: codePointAt() looks forward and does not
    // step back to the start of the pair.
    QCOMPARE(codePointAt(u"a\U0001F44D", 2), char32_t(pair[1]));
}

// The rows hold bytes alone, since fromUtf8() takes the expected text from Qt, with the byte order
// mark dropped and with it kept.
void TextTest::fromUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("ascii") << "Genesis 1:1"_ba;
    QTest::newRow("hebrew")
        << "\xD7\x91\xD6\xBC\xD6\xB0\xD7\xA8\xD6\xB5\xD7\x90\xD7\xA9\xD7\x81\xD6\xB4\xD7\x99\xD7\xAA"_ba;
    QTest::newRow("four bytes") << "\xF0\x9F\x91\x8D\xF4\x8F\xBF\xBF"_ba;
    // The literal is split because a hex escape takes in as many hex digits as follow, and the
    // letter a is one. The rows with "b" and "a" after a byte further down are split for the same
    // reason.
    QTest::newRow("bom") << "\xEF\xBB\xBF"
                            "a"_ba;
    QTest::newRow("bom alone") << "\xEF\xBB\xBF"_ba;
    // Tells dropping one mark at the start from dropping all that stand there.
    QTest::newRow("two boms") << "\xEF\xBB\xBF\xEF\xBB\xBF"_ba;
    QTest::newRow("bom inside") << "a\xEF\xBB\xBF"_ba;
    QTest::newRow("bom cut short") << "\xEF\xBB"_ba;
    // The length is given because a bare char pointer would be read up to the zero byte.
    QTest::newRow("nul") << QByteArray("a\0b", 3);
    // Overlong forms spell a value in more bytes than it needs: C0 AF carries the bits of 0x2F,
    // the slash, which has a form of one byte. UTF-8 forbids them, so they must not decode to that
    // character.
    QTest::newRow("overlong slash") << "\xC0\xAF"_ba;
    QTest::newRow("overlong c1") << "\xC1\xBF"_ba;
    QTest::newRow("overlong three") << "\xE0\x80\xAF"_ba;
    // The highest overlong value of three bytes, 0x7FF, which still fits in two; the row of four
    // bytes does the same with 0xFFFF.
    QTest::newRow("overlong three top") << "\xE0\x9F\xBF"_ba;
    QTest::newRow("overlong four") << "\xF0\x80\x80\xAF"_ba;
    QTest::newRow("overlong four top") << "\xF0\x8F\xBF\xBF"_ba;
    QTest::newRow("high surrogate") << "\xED\xA0\x80"_ba;
    QTest::newRow("low surrogate") << "\xED\xBF\xBF"_ba;
    // The halves D83D and DC4D, each encoded in three bytes. Together they would make U+1F44D, but
    // UTF-8 does not admit surrogates, even in pairs.
    QTest::newRow("surrogate pair") << "\xED\xA0\xBD\xED\xB1\x8D"_ba;
    // These bits give 0x110000, one more than the last code point.
    QTest::newRow("past last code point") << "\xF4\x90\x80\x80"_ba;
    QTest::newRow("lead f5") << "\xF5\x80\x80\x80"_ba;
    QTest::newRow("five bytes") << "\xF8\x88\x80\x80\x80"_ba;
    QTest::newRow("six bytes") << "\xFC\x84\x80\x80\x80\x80"_ba;
    QTest::newRow("fe ff") << "\xFE\xFF"_ba;
    QTest::newRow("stray continuation") << "a\x80"
                                           "b"_ba;
    QTest::newRow("continuations") << "\x80\xBF\x80"_ba;
    QTest::newRow("two of three") << "\xE2\x82"
                                     "a"_ba;
    QTest::newRow("two of three at end") << "a\xE2\x82"_ba;
    QTest::newRow("three of four at end") << "\xF0\x9F\x91"_ba;
    QTest::newRow("lead alone at end") << "a\xC3"_ba;
    // The second C3 breaks off the first and must itself still be read as a lead byte, giving é
    // with A9.
    QTest::newRow("lead before lead") << "\xC3\xC3\xA9"_ba;
    QTest::newRow("hebrew cut in a letter") << "\xD7\x91\xD7"_ba;
    // The upper limits of one to four bytes: U+007F, U+07FF, U+FFFF and U+10FFFF. The next row has
    // the lower limits for two to four: U+0080, U+0800 and U+10000.
    QTest::newRow("last of each length") << "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF"_ba;
    QTest::newRow("first of each length") << "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80"_ba;
    QTest::newRow("noncharacters") << "\xEF\xBF\xBE\xEF\xBF\xBF\xEF\xB7\x90"_ba;
}

void TextTest::fromUtf8()
{
    QFETCH(QByteArray, bytes);
    // The size is passed on, so that a zero byte inside does not end the view.
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    QCOMPARE(Kavmelo::fromUtf8(view), u(QString::fromUtf8(bytes)));
    QCOMPARE(fromUtf8KeepingBom(view), u(qtKeepingBom(bytes)));
}

// Bytes drawn mostly from lead and continuation bytes, so that most strings
// hold a sequence cut short, overlong or out of range somewhere.
void TextTest::fromRandomUtf8()
{
    // Besides lead bytes, the list has the values on either side of the limits that a second byte
    // must keep after E0, ED, F0 and F4: 8F and 90, 9F and A0.
    constexpr unsigned char alphabet[] = {0x00, 'a',  0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0,
                                          0xC1, 0xC2, 0xD7, 0xDF, 0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xBB,
                                          0xF0, 0xF1, 0xF4, 0xF5, 0xF8, 0xFC, 0xFE, 0xFF};
    // The fixed seed makes a failure come back on the next run; the printed bytes can then be made
    // into a row of fromUtf8_data().
    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int n = 0; n < 5000; ++n) {
        std::string bytes;
        for (int i = length(random); i > 0; --i)
            bytes += char(alphabet[pick(random)]);
        const QByteArray qtBytes = QByteArray::fromStdString(bytes);
        QVERIFY2(Kavmelo::fromUtf8(bytes) == u(QString::fromUtf8(qtBytes)), qPrintable(fromStdBytes(bytes)));
        QVERIFY2(fromUtf8KeepingBom(bytes) == u(qtKeepingBom(qtBytes)), qPrintable(fromStdBytes(bytes)));
    }
}

void TextTest::toUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("hebrew") << u"בְּרֵאשִׁית"_s;
    QTest::newRow("every length") << u"a\u00E9\u05D0\uFFFF\U0001F44D\U0010FFFF"_s;
    QTest::newRow("bom") << u"\uFEFFa"_s;
    // Lone surrogates are put in as QChar, since a string literal may not name one by an escape.
    QTest::newRow("lone high") << (u"a"_s + QChar(0xD800) + u"b"_s);
    QTest::newRow("lone high at end") << (u"a"_s + QChar(0xDBFF));
    QTest::newRow("lone low") << (QChar(0xDC00) + u"b"_s);
    QTest::newRow("pair reversed") << (QString(QChar(0xDC00)) + QChar(0xD800));
    // The first high half stays alone and the second pairs with the low one, so a failed pairing
    // must not use up the unit after it.
    QTest::newRow("two highs then low") << (u""_s + QChar(0xD800) + QChar(0xD83D) + QChar(0xDC4D));
    QTest::newRow("nul") << QString(QChar(0));
}

void TextTest::toUtf8()
{
    QFETCH(QString, text);
    QCOMPARE(QByteArray::fromStdString(Kavmelo::toUtf8(u(text))), text.toUtf8());
}

// Covers both directions with the alphabet of the grapheme tests, which has the two lone
// surrogates as well as ordinary text.
void TextTest::randomTextsToUtf8AndBack()
{
    std::mt19937 random(7);
    for (int n = 0; n < 3000; ++n) {
        const QString text = randomText(random, GraphemeAlphabet, 10);
        const std::string bytes = Kavmelo::toUtf8(u(text));
        QVERIFY2(QByteArray::fromStdString(bytes) == text.toUtf8(), qPrintable(fromStdBytes(bytes)));
        // The reference is Qt's own round trip and not the text, because a lone surrogate does not
        // survive UTF-8.
        QVERIFY2(Kavmelo::fromUtf8(bytes) == u(QString::fromUtf8(text.toUtf8())), qPrintable(fromStdBytes(bytes)));
    }
}

// Edges are offsets in UTF-16 code units, not in code points, and include the start and the end of
// the text.
void TextTest::graphemes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qsizetype>>("edges");
    QTest::newRow("empty") << QString() << QList<qsizetype>{0};
    QTest::newRow("letters") << u"ab"_s << QList<qsizetype>{0, 1, 2};
    // Bet with dagesh and sheva is 3 units and resh with tsere 2, which gives the edges 3 and 5;
    // alef stands alone up to 6, and shin with its dot and hiriq reaches 9.
    QTest::newRow("pointed word") << u"בְּרֵאשִׁית"_s << QList<qsizetype>{0, 3, 5, 6, 9, 10, 11};
    QTest::newRow("cantillation") << u"בָּרָ֑א"_s << QList<qsizetype>{0, 3, 6, 7};
    QTest::newRow("maqaf and sof pasuq") << u"עַל־פְּנֵ֥י׃"_s << QList<qsizetype>{0, 2, 3, 4, 7, 10, 11, 12};
    QTest::newRow("mark first") << u"\u05B0a"_s << QList<qsizetype>{0, 1, 2};
    QTest::newRow("crlf") << u"a\r\nb"_s << QList<qsizetype>{0, 1, 3, 4};
    QTest::newRow("lf cr") << u"\n\r"_s << QList<qsizetype>{0, 1, 2};
    QTest::newRow("mark after lf") << u"\n\u0301"_s << QList<qsizetype>{0, 1, 2};
    QTest::newRow("thumbs up with tone") << u"\U0001F44D\U0001F3FD!"_s << QList<qsizetype>{0, 4, 5};
    // Three emoji of 2 units each and two joiners of 1 make 8 units with no edge inside.
    QTest::newRow("family") << u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s << QList<qsizetype>{0, 8};
    // A joiner binds two emoji; after a letter it stays with the letter, and the emoji begins a
    // new grapheme at 2.
    QTest::newRow("zwj after letter") << u"a\u200D\U0001F469"_s << QList<qsizetype>{0, 2, 4};
    QTest::newRow("heart with selector") << u"\u2764\uFE0F\u200D\U0001F525"_s << QList<qsizetype>{0, 5};
    // Regional indicators pair off from the left, so of five the last is left over: 4, 8, then 10.
    QTest::newRow("three flags halves") << u"\U0001F1EE\U0001F1F1\U0001F1EE\U0001F1F1\U0001F1EE"_s
                                        << QList<qsizetype>{0, 4, 8, 10};
    // With the emoji directly before them the two indicators are expected apart, at 2, 4 and 6. In
    // the next row a mark stands between, and they hold together from 3 to 7.
    QTest::newRow("flag right after emoji") << u"\U0001F468\U0001F1EE\U0001F1F1"_s << QList<qsizetype>{0, 2, 4, 6};
    QTest::newRow("flag after emoji and mark")
        << u"\U0001F468\u0301\U0001F1EE\U0001F1F1"_s << QList<qsizetype>{0, 3, 7};
    QTest::newRow("hangul syllables") << u"\uAC00\u11A8\uAC01"_s << QList<qsizetype>{0, 2, 3};
    QTest::newRow("hangul jamo") << u"\u1100\u1161\u11A8\u1100"_s << QList<qsizetype>{0, 3, 4};
    QTest::newRow("prepend") << u"\u0600a"_s << QList<qsizetype>{0, 2};
    QTest::newRow("spacing mark") << u"\u1B13\u1B04"_s << QList<qsizetype>{0, 2};
    // A mark joins a lone high half as it would a letter, so there is no edge at 2.
    QTest::newRow("lone high") << (u"a"_s + QChar(0xD800) + u"\u0301"_s) << QList<qsizetype>{0, 1, 3};
    QTest::newRow("lone low after letter") << (u"a"_s + QChar(0xDC00)) << QList<qsizetype>{0, 1, 2};
    // The first unit is alone up to 1; the pair and its skin tone are 4 units and end at 5.
    QTest::newRow("pair after lone high")
        << (u""_s + QChar(0xD800) + u"\U0001F44D\U0001F3FD"_s) << QList<qsizetype>{0, 1, 5};
}

// The edges are given, and Qt's are checked too, so a row shows which of the
// two moved.
void TextTest::graphemes()
{
    QFETCH(QString, text);
    QFETCH(QList<qsizetype>, edges);
    // Qt's edges come first: a failure here means that Qt's rules differ from the row, and one on
    // the next line that the core's do.
    QCOMPARE(qtGraphemeEdges(text), edges);
    QCOMPARE(graphemeEdges(text), edges);
}

// Every sequence of up to five code points, one of each grapheme break
// property (emoji as one of its own).
void TextTest::graphemesOfEverySequenceOfClasses()
{
    constexpr char32_t oneOfEach[] = {u'a',  0x1F1EE, 0x1F468, 0x0301, 0x200D, 0x1B04, 0x0600, u'\r',
                                      u'\n', 0x0001,  0x1100,  0x1161, 0x11A8, 0xAC00, 0xAC01};
    constexpr std::size_t kinds = std::size(oneOfEach);
    std::size_t count = 1;
    for (int length = 1; length <= 5; ++length) {
        // The number of sequences of this length: 15, 225, and so on to 759375 for five.
        count *= kinds;
        for (std::size_t n = 0; n < count; ++n) {
            std::u16string text;
            // Reads n as a number in base 15, lowest digit first, each digit choosing a code
            // point, so that n from 0 to count - 1 meets each sequence once. For length 2 and n =
            // 17 the digits are 2 and 1: 0x1F468, then 0x1F1EE.
            for (std::size_t rest = n, i = 0; i < std::size_t(length); ++i, rest /= kinds)
                appendCodePoint(text, oneOfEach[rest % kinds]);
            QVERIFY2(graphemeEdges(q(text)) == qtGraphemeEdges(q(text)), qPrintable(codeUnits(q(text))));
        }
    }
}

// Goes beyond the sequences above in length, up to 8, and in having several code points of one
// class, Hebrew marks and lone surrogates among them.
void TextTest::graphemesOfRandomTexts()
{
    std::mt19937 random(29);
    for (int n = 0; n < 20000; ++n) {
        const QString text = randomText(random, GraphemeAlphabet, 8);
        QVERIFY2(graphemeEdges(text) == qtGraphemeEdges(text), qPrintable(codeUnits(text)));
    }
}

void TextTest::trimmedAndSimplified_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << u" \t\n "_s;
    QTest::newRow("word") << u"word"_s;
    QTest::newRow("blanks around") << u"  בראשית  "_s;
    QTest::newRow("inner runs") << u"a \t b\n\nc"_s;
    // Blanks from ASCII to U+3000, with line and paragraph separators and the no-break ones, all
    // of which must go.
    QTest::newRow("every blank") << u"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000x"_s;
    // Characters that are easily taken for blanks, such as the zero width space U+200B and the
    // control U+001C, but are not spaces to QChar.
    QTest::newRow("not blanks") << u"\u200B\u180E\uFEFF\u001C x \u001F"_s;
    // Nothing to trim, but simplified() turns an inner no-break space into a plain one.
    QTest::newRow("no-break space inside") << u"a\u00A0[b]"_s;
    QTest::newRow("lone surrogates") << (QChar(0xD800) + u" x "_s + QChar(0xDC00));
}

void TextTest::trimmedAndSimplified()
{
    QFETCH(QString, text);
    const std::u16string core = u(text);
    QCOMPARE(trimmed(core), u(text.trimmed()));
    // The overload for views is tested apart from the one for strings, and its answer is copied
    // into a string to be compared.
    QCOMPARE(std::u16string(trimmed(std::u16string_view(core))), u(QStringView(text).trimmed().toString()));
    QCOMPARE(simplified(core), u(text.simplified()));
}

void TextTest::trimmedViewIsOfTheText()
{
    const std::u16string_view text = u"  Genesis  ";
    const std::u16string_view cut = trimmed(text);
    // The address shows that the view points into the given text, two units in, and not at a copy;
    // the caller's text must therefore outlive it.
    QCOMPARE(cut.data(), text.data() + 2);
    QCOMPARE(trimmed(u"  x "), u"x"s);
}

void TextTest::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char16_t>("separator");
    // An empty text splits into one empty part, but into none when empty parts are skipped.
    QTest::newRow("empty") << QString() << u'\t';
    QTest::newRow("separator only") << u"\t"_s << u'\t';
    QTest::newRow("fields") << u"1\tבראשית\t\tGenesis"_s << u'\t';
    // The separator at the end leaves an empty third part in split(): "a", "b" and "".
    QTest::newRow("ends with separator") << u"a;b;"_s << u';';
    QTest::newRow("no separator") << u"abc"_s << u';';
}

void TextTest::split()
{
    QFETCH(QString, text);
    QFETCH(char16_t, separator);
    // Turns the core's parts into a QStringList, the type that Qt's split returns.
    const auto core = [](const std::vector<std::u16string> &parts) {
        QStringList list;
        for (const std::u16string &part : parts)
            list += q(part);
        return list;
    };
    QCOMPARE(core(Kavmelo::split(u(text), separator)), text.split(QChar(separator)));
    QCOMPARE(core(splitSkippingEmpty(u(text), separator)), text.split(QChar(separator), Qt::SkipEmptyParts));
}

void TextTest::join()
{
    QCOMPARE(Kavmelo::join(std::vector<std::u16string>{}, u", "), u""s);
    QCOMPARE(Kavmelo::join(std::vector<std::u16string>{u"a"}, u", "), u"a"s);
    // An empty part keeps its separators, and views are joined as strings are.
    QCOMPARE(Kavmelo::join(std::vector<std::u16string_view>{u"a", u"", u"c"}, u", "), u"a, , c"s);
}

void TextTest::number_data()
{
    QTest::addColumn<qint64>("value");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("verse") << qint64(176);
    QTest::newRow("negative") << qint64(-5);
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
    // The smallest value has no positive counterpart in 64 bits, so a conversion that first
    // negates the number would overflow.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
}

void TextTest::number()
{
    QFETCH(qint64, value);
    QCOMPARE(Kavmelo::number(value), u(QString::number(value)));
}

void TextTest::arg_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("one") << u"no book named %1"_s << QStringList{u"\"x\""_s};
    QTest::newRow("two") << u"no %1 after %2"_s << QStringList{u"verse"_s, u"\"Gen 1\""_s};
    QTest::newRow("out of order") << u"%2 (%1)"_s << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("repeated") << u"%1%1"_s << QStringList{u"a"_s};
    // An argument is not searched for markers again: the answer is "%2 and b", where filling in
    // one marker after another would give "b and b".
    QTest::newRow("marker in an argument") << u"%1 and %2"_s << QStringList{u"%2"_s, u"b"_s};
    QTest::newRow("marker past the arguments") << u"%1 %2 %3"_s << QStringList{u"a"_s, u"b"_s};
    // Up to two digits belong to a marker, so %10 is marker ten, which has no argument here and
    // stays as it is.
    QTest::newRow("two digits") << u"%10 %1"_s << QStringList{u"a"_s};
    QTest::newRow("percent alone") << u"100% of %1%"_s << QStringList{u"a"_s};
    QTest::newRow("nine") << u"%9%8%7%6%5%4%3%2%1"_s
                          << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
}

void TextTest::arg()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, args);
    std::vector<std::u16string> core;
    for (const QString &a : args)
        core.push_back(u(a));
    std::u16string answer;
    QString qt;
    // The number of arguments is fixed in each call, so a row must have one, two or nine. The
    // default branch reads all nine, and a row of another length would index past the end.
    switch (args.size()) {
    case 1:
        answer = Kavmelo::arg(u(pattern), {core[0]});
        qt = pattern.arg(args[0]);
        break;
    case 2:
        answer = Kavmelo::arg(u(pattern), {core[0], core[1]});
        qt = pattern.arg(args[0], args[1]);
        break;
    default:
        answer =
            Kavmelo::arg(u(pattern), {core[0], core[1], core[2], core[3], core[4], core[5], core[6], core[7], core[8]});
        qt = pattern.arg(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8]);
    }
    QCOMPARE(answer, u(qt));
}

void TextTest::toLowerOfTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << u"Title"_s;
    QTest::newRow("hebrew") << u"בראשית"_s;
    // The lower case is longer than the capital, i and U+0307 for one unit, so the answer cannot
    // be written over the text in place.
    QTest::newRow("dotted capital i") << u"\u0130STANBUL"_s;
    // Greek has a separate small sigma for the end of a word; the row holds the core to Qt's
    // choice for a capital in that place.
    QTest::newRow("final sigma") << u"ΟΔΟΣ"_s;
    // The letter lies above U+FFFF, so its case is found only when the two halves are read as one
    // code point.
    QTest::newRow("deseret") << u"\U00010400x"_s;
    QTest::newRow("lone surrogate") << (u"A"_s + QChar(0xD801));
}

void TextTest::toLowerOfTexts()
{
    QFETCH(QString, text);
    QCOMPARE(toLower(u(text)), u(text.toLower()));
}

void TextTest::equalIgnoringCase_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::newRow("same") << u"title"_s << u"title"_s;
    QTest::newRow("case") << u"TiTle"_s << u"title"_s;
    QTest::newRow("longer") << u"titles"_s << u"title"_s;
    QTest::newRow("empty") << QString() << u"a"_s;
    // The Kelvin sign folds to an ordinary k, so texts without a character in common can still be
    // equal.
    QTest::newRow("kelvin sign") << u"\u212A"_s << u"k"_s;
    // Folding goes by single code points, without the expansion of ß to ss, so these two differ.
    QTest::newRow("sharp s") << u"ß"_s << u"ss"_s;
    QTest::newRow("final sigma") << u"ς"_s << u"Σ"_s;
    QTest::newRow("deseret") << u"\U00010400"_s << u"\U00010428"_s;
    QTest::newRow("hebrew") << u"כותרת"_s << u"כותרת"_s;
}

void TextTest::equalIgnoringCase()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    // Compares the two verdicts, so the rows of unequal texts test the core as much as the equal
    // ones.
    QCOMPARE(Kavmelo::equalIgnoringCase(u(a), u(b)), a.compare(b, Qt::CaseInsensitive) == 0);
}

void TextTest::replaced_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("qere kept with its word") << u"הוצא [הַיְצֵ֣א] x ["_s << u" ["_s << u"\u00A0["_s;
    // The pairs become "\n" and the lone "\r" at the end stays, giving "a\n\nb\r".
    QTest::newRow("crlf") << u"a\r\n\r\nb\r"_s << u"\r\n"_s << u"\n"_s;
    // Matches are taken from the left and do not overlap: "aaaa" gives "bb".
    QTest::newRow("overlapping") << u"aaaa"_s << u"aa"_s << u"b"_s;
    QTest::newRow("none") << u"abc"_s << u"x"_s << u"y"_s;
    QTest::newRow("to empty") << u"a:b:"_s << u":"_s << QString();
}

void TextTest::replaced()
{
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The core must answer first, as QString::replace() on the next line changes text itself.
    const std::u16string answer = Kavmelo::replaced(u(text), u(from), u(to));
    QCOMPARE(answer, u(text.replace(from, to)));
}

// The text layer needs no window, so the tests run under a QCoreApplication.
QTEST_GUILESS_MAIN(TextTest)
#include "test_text.moc"
