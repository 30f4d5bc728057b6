// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the command line's answers: each text of the tables is written
// as its own UTF-8, and stays so however often the tables are readied.
#include "annotations/init_tables.h"
#include "annotations/seder_openings.h"
#include "common/core_strings.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"
#include "forms/logical_order.h"
#include "forms/press_decision.h"
#include "writers/answer.h"
#include "writers/utf8_texts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class Utf8TextsTest : public QObject
{
    Q_OBJECT

private slots:
    void jsonString_data();
    void jsonString();
    void tablesReadiedAgainWriteEveryTextRight();
    void referencesOfEveryVerse();
};

namespace {

// The answers that show each of the 263 texts of the tables that an answer
// takes whole: a book name of either list, a seder opening, a numeral; with
// the text each must show.
struct Shown
{
    PressDecision decision;
    const char *field;
    QString text;
};

QList<Shown> answersShowingEveryText()
{
    QList<Shown> all;
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        const PressResult sedarim = std::get<PressResult>(decideTyped(Direction::ModePrkToSdr, book, {1, 1}));
        all += {sedarim, "book_name", q(plainSdrBookName(sedarim.result.book))};
        all += {decideTyped(Direction::ModeSdrToPrk, sedarim.result.book, {sedarim.result.unit, sedarim.result.verse}),
                "book_name", q(plainPrkBookName(book))};
    }
    for (qint16 book = 1; book <= SdrBookCount; ++book) {
        for (qint16 seder = 1; seder <= SdrCount(book); ++seder) {
            if (const int slot = sdrOpeningSlot(book, seder))
                all += {decideTyped(Direction::ModeSdrToPrk, book, {seder, 1}), "opening",
                        q(logicalOrder(SdrOpenings(slot)))};
        }
    }
    // Psalms 119 has a verse for every numeral.
    for (qint16 verse = 1; verse <= MaxHebNumeral; ++verse) {
        const Position seder = convert(Direction::ModePrkToSdr, {PrkPsalms, 119, verse});
        all += {decideTyped(Direction::ModeSdrToPrk, SdrPsalms, {seder.unit, seder.verse, false, true}), "verse_text",
                q(HebNumerals(verse).Text)};
    }
    return all;
}

} // namespace

void Utf8TextsTest::jsonString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QByteArray>("plain");
    const QByteArray hebrew("\xD7\xA1\xD7\x93\xD7\xA8 \xD7\x9B\xD7\x93");
    QTest::newRow("number") << u"176"_s << QByteArray(R"(176)") << QByteArray("176");
    QTest::newRow("Hebrew") << u"סדר כד"_s << hebrew << hebrew;
    QTest::newRow("quote and backslash") << u"a\"b\\c"_s << QByteArray(R"(a\"b\\c)") << QByteArray(R"(a"b\c)");
    QTest::newRow("line ends and tab") << u"a\r\nb\tc\nd"_s << QByteArray(R"(a\r\nb\tc\nd)")
                                       << QByteArray(R"(a / b\u0009c / d)");
    QTest::newRow("other control characters")
        << u"\u0001\u001b]0;x\u0007\u007f\r"_s << QByteArray(R"(\u0001\u001b]0;x\u0007\u007f\r)")
        << QByteArray(R"(\u0001\u001b]0;x\u0007\u007f\u000d)");
    QTest::newRow("C1 control characters")
        << u"\u0080a\u009b\u00a0"_s << QByteArray("\\u0080a\\u009b\xC2\xA0") << QByteArray("\\u0080a\\u009b\xC2\xA0");
    QTest::newRow("empty") << QString() << QByteArray() << QByteArray();
}

// A text written into a JSON string and into a plain row: no control
// character reaches a terminal as it is.
void Utf8TextsTest::jsonString()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArray, plain);
    QCOMPARE(QByteArray::fromStdString(toUtf8Text(u(text)).json), expected);
    QCOMPARE(QByteArray::fromStdString(toUtf8Text(u(text)).oneLine), plain);
}

// A program that readies the tables, writes, readies them again and writes
// again writes every text right each time, from the same texts: readying
// them again rebuilds nothing.
void Utf8TextsTest::tablesReadiedAgainWriteEveryTextRight()
{
    const QList<Shown> answers = answersShowingEveryText();
    QCOMPARE(answers.size(), 2 * PrkBookCount + SdrOpeningSlots + MaxHebNumeral);
    const Utf8Texts *const texts = &tableTexts();
    const char *const noteBytes = texts->notes[std::size_t(MsgNote::General)].utf8.data();
    const char16_t *const name = SdrBookNames(1).data();
    const char16_t *const opening = SdrOpenings(1).data();
    for (int round = 0; round < 3; ++round) {
        InitTables();
        QCOMPARE(&tableTexts(), texts);
        QCOMPARE(static_cast<const void *>(tableTexts().notes[std::size_t(MsgNote::General)].utf8.data()),
                 static_cast<const void *>(noteBytes));
        QCOMPARE(static_cast<const void *>(SdrBookNames(1).data()), static_cast<const void *>(name));
        QCOMPARE(static_cast<const void *>(SdrOpenings(1).data()), static_cast<const void *>(opening));
        for (const Shown &shown : answers) {
            ByteBuffer out;
            appendPressAnswer(out, shown.decision, AnswerForm::Json);
            const QJsonObject answer =
                QJsonDocument::fromJson(QByteArray::fromStdString(std::string(out.view()))).object();
            QVERIFY2(answer[QLatin1StringView(shown.field)].toString() == shown.text,
                     qPrintable(u"round %1: %2 %3"_s.arg(round).arg(QLatin1StringView(shown.field), shown.text)));
        }
    }
}

// The references of an answer, written from integers, read as osisText
// writes them, for every verse in both numberings.
void Utf8TextsTest::referencesOfEveryVerse()
{
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        for (qint16 chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (qint16 verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                ByteBuffer out;
                appendPressAnswer(out, decideTyped(Direction::ModePrkToSdr, book, {chapter, verse}), AnswerForm::Json);
                const QJsonObject answer =
                    QJsonDocument::fromJson(QByteArray::fromStdString(std::string(out.view()))).object();
                const QString where = u"%1 %2:%3"_s.arg(book).arg(chapter).arg(verse);
                QVERIFY2(answer[u"osis"_s].toString()
                             == q(osisText(referenceIn(Numbering::Leningrad, book, chapter, verse))),
                         qPrintable(where));
                QVERIFY2(answer[u"kjv"_s].toString()
                             == q(osisText(referenceIn(Numbering::English, book, chapter, verse))),
                         qPrintable(where));
            }
        }
    }
}

QTEST_GUILESS_MAIN(Utf8TextsTest)
#include "test_utf8_texts.moc"
