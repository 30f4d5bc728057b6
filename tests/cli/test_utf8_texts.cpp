// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the command line's answers: texts of the tables, found by the
// characters they share with the tables, are written exactly as any other
// text with the same characters.
#include "annotations/notes.h"
#include "annotations/seder_openings.h"
#include "cli/utf8_texts.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"

#include <QTest>

using namespace Qt::StringLiterals;

class Utf8TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void jsonString_data();
    void jsonString();
    void tableTextsAsTheirCopies();
};

namespace {

QByteArray json(const QString &text)
{
    QByteArray out = "x";
    AppendJsonString(out, text);
    return out.sliced(1);
}

QByteArray utf8(const QString &text, bool oneLine)
{
    QByteArray out = "x";
    AppendUtf8(out, text, oneLine);
    return out.sliced(1);
}

// The same characters in storage of their own, shared with no table.
QString copyOf(const QString &text)
{
    return QString(text.constData(), text.size());
}

} // namespace

void Utf8TextsTest::jsonString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("number") << u"176"_s << QByteArray(R"("176")");
    QTest::newRow("Hebrew") << u"סדר כד"_s << QByteArray("\"\xD7\xA1\xD7\x93\xD7\xA8 \xD7\x9B\xD7\x93\"");
    QTest::newRow("quote and backslash") << u"a\"b\\c"_s << QByteArray(R"("a\"b\\c")");
    QTest::newRow("line ends and tab") << u"a\r\nb\tc"_s << QByteArray(R"("a\r\nb\tc")");
    QTest::newRow("other control characters") << u"\u0001\u001f\u007f"_s << QByteArray("\"\\u0001\\u001f\x7f\"");
    QTest::newRow("empty") << QString() << QByteArray(R"("")");
}

void Utf8TextsTest::jsonString()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(json(text), expected);
    QCOMPARE(json(copyOf(text)), expected);
}

void Utf8TextsTest::tableTextsAsTheirCopies()
{
    QStringList texts;
    for (int book = 1; book <= SdrBookCount; ++book)
        texts << SdrBookNames(book);
    for (int book = 1; book <= PrkBookCount; ++book)
        texts << PrkBookNames(book);
    for (const MsgNote note : {NoteGeneral, NoteRuth, NoteSongOfSongs, NoteLamentations, NoteNeh7Of72, NoteNeh7Of73})
        texts << MsgNotes(note);
    for (int slot = 1; slot <= SdrOpeningSlots; ++slot)
        texts << SdrOpenings(slot);
    for (int n = 1; n <= MaxHebNumeral; ++n)
        texts << HebNumerals(n).Text;
    for (const QString &text : texts) {
        const QString copy = copyOf(text);
        QCOMPARE(utf8(text, false), copy.toUtf8());
        QCOMPARE(utf8(text, true), copy.toUtf8().replace("\r\n", " / "));
        QCOMPARE(json(text), json(copy));
    }
}

QTEST_GUILESS_MAIN(Utf8TextsTest)
#include "test_utf8_texts.moc"
