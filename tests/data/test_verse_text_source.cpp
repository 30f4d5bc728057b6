// SPDX-License-Identifier: GPL-3.0-or-later
// The verse text handed in a book at a time, as a web page hands it in: the
// books handed in before the first verse is read are the ones read, the
// compiled text fills in the rest, and lines that are not whole books are
// refused. A program of its own, so that nothing is read before it starts.
#include "common/core_strings.h"
#include "data/verse_counts.h"
#include "data/verse_text.h"
#include "data/verse_text_source.h"

#include <QFile>
#include <QTest>

#include <string>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class VerseTextSourceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void booksHandedInAreRead();
    void partsOfBooksRefused_data();
    void partsOfBooksRefused();
    void aBookHandedInAgainStaysAsItCame();

private:
    QByteArrayList m_fileLines; // wlc.tsv's, without their line ends
    std::string m_ruth; // Ruth's lines, each verse's text its identifier
    int m_ruthFirst = 0;
};

constexpr int Ruth = 31, Lamentations = 32;

namespace {

std::string linesFrom(const QByteArrayList &lines, int first, int last)
{
    std::string joined;
    for (int line = first; line <= last; ++line)
        joined += lines[line].toStdString() + '\n';
    return joined;
}

} // namespace

void VerseTextSourceTest::initTestCase()
{
    QFile file(QStringLiteral(KAVMELO_VERSE_TEXT));
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_fileLines = file.readAll().split('\n');
    m_fileLines.removeLast();
    QCOMPARE(m_fileLines.size(), LeningradVerseCount);
    m_ruthFirst = verseLine(Ruth, 1, 1);
    for (int line = m_ruthFirst; line < verseLine(Lamentations, 1, 1); ++line) {
        const QByteArray osis = m_fileLines[line].first(m_fileLines[line].indexOf('\t'));
        m_ruth += (osis + '\t' + osis + '\n').toStdString();
    }
    // Before any verse is read: Ruth and the letters' table of a page.
    QVERIFY(addVerseLines(Ruth, m_ruth));
    addSizedLetterTable("Ruth.1.2\t3\tsmall\n");
}

void VerseTextSourceTest::booksHandedInAreRead()
{
    QVERIFY(hasVerseLines(Ruth));
    QCOMPARE(verseTextUtf8(m_ruthFirst, TextForm::Full), "Ruth.1.1");
    QCOMPARE(verseText(verseLine(Ruth, 4, 22), TextForm::Consonants), u"Ruth.4.22");
    QCOMPARE(verseOsisUtf8(m_ruthFirst), "Ruth.1.1");
    // The compiled text for the others.
    for (const int line : {0, m_ruthFirst - 1, verseLine(Lamentations, 1, 1), LeningradVerseCount - 1})
        QCOMPARE(verseOsisUtf8(line) + '\t' + verseTextUtf8(line, TextForm::Full), m_fileLines[line].toStdString());
    QVERIFY(hasVerseLines(1) && hasVerseLines(PrkBookCount));
    QVERIFY(!hasVerseLines(0) && !hasVerseLines(PrkBookCount + 1));
    QCOMPARE(sizedLetters().size(), std::size_t(1));
    QCOMPARE(sizedLetters()[0].line, m_ruthFirst + 1);
    QCOMPARE(sizedLetters()[0].letter, 3);
    QCOMPARE(int(sizedLetters()[0].size), int(LetterSize::Small));
}

void VerseTextSourceTest::partsOfBooksRefused_data()
{
    QTest::addColumn<int>("firstBook");
    QTest::addColumn<QByteArray>("lines");
    const auto lines = [&](int first, int last) {
        return QByteArray::fromStdString(linesFrom(m_fileLines, first, last));
    };
    const int lamentations = verseLine(Lamentations, 1, 1);
    QTest::newRow("Ruth without its last verse") << Ruth << lines(m_ruthFirst, lamentations - 2);
    QTest::newRow("Ruth and one verse more") << Ruth << lines(m_ruthFirst, lamentations);
    QTest::newRow("Ruth as the book before it") << Ruth - 1 << lines(m_ruthFirst, lamentations - 1);
    QTest::newRow("no last line end") << Ruth << lines(m_ruthFirst, lamentations - 1).chopped(1);
    QTest::newRow("no book 0") << 0 << lines(m_ruthFirst, lamentations - 1);
    QTest::newRow("no book 40") << PrkBookCount + 1 << lines(m_ruthFirst, lamentations - 1);
    QTest::newRow("nothing") << Ruth << QByteArray();
    QByteArray outside = lines(m_ruthFirst, lamentations - 1);
    outside.replace(outside.indexOf('\t') + 1, 2, "\u20AA"); // three bytes
    QTest::newRow("a character outside the Hebrew block") << Ruth << outside;
}

void VerseTextSourceTest::partsOfBooksRefused()
{
    QFETCH(int, firstBook);
    QFETCH(QByteArray, lines);
    QVERIFY(!addVerseLines(firstBook, lines.toStdString()));
}

void VerseTextSourceTest::aBookHandedInAgainStaysAsItCame()
{
    const int lamentations = verseLine(Lamentations, 1, 1);
    QVERIFY(addVerseLines(Ruth, linesFrom(m_fileLines, m_ruthFirst, lamentations - 1)));
    QCOMPARE(verseTextUtf8(m_ruthFirst, TextForm::Full), "Ruth.1.1");
    QVERIFY(addVerseLines(1, linesFrom(m_fileLines, 0, LeningradVerseCount - 1)));
    QCOMPARE(verseTextUtf8(m_ruthFirst, TextForm::Full), "Ruth.1.1");
}

QTEST_GUILESS_MAIN(VerseTextSourceTest)
#include "test_verse_text_source.moc"
