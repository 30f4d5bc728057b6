// SPDX-License-Identifier: GPL-3.0-or-later
// Every reference that Kavmelo writes reads back to its verse, and a range
// is answered in each of the three forms.
#include "cli/batch_line.h"
#include "common/core_strings.h"
#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"
#include "data/versification.h"
#include "forms/result_references.h"
#include "writers/reference_answer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Kavmelo;
using namespace Qt::StringLiterals;
using namespace std::literals;

namespace {

// A reference read and pressed, or why not.
std::variant<ReferenceDecision, std::u16string> readBack(const QString &text, Numbering numbering)
{
    const auto read = readReference(u(text));
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return error->what;
    return decideReference(std::get<Reference>(read), numbering);
}

// Where `text` led: the position of the other division that its first verse
// converts to, and which of its numbers were letters; empty where it led
// nowhere.
struct Landing
{
    std::optional<PressResult> first;
    std::optional<PressResult> last;
    QString error;
};

Landing landing(const QString &text, Numbering numbering)
{
    const auto decided = readBack(text, numbering);
    if (const std::u16string *why = std::get_if<std::u16string>(&decided))
        return {std::nullopt, std::nullopt, q(*why)};
    const ReferenceDecision &decision = std::get<ReferenceDecision>(decided);
    if (const Refusal *refusal = std::get_if<Refusal>(&decision.first))
        return {std::nullopt, std::nullopt, q(refusalMessage(*refusal))};
    return {std::get<PressResult>(decision.first), decision.last, {}};
}

bool before(const Position &a, const Position &b)
{
    return a.unit < b.unit || (a.unit == b.unit && a.verse < b.verse);
}

QString shown(const Position &position)
{
    return u"%1 %2:%3"_s.arg(position.book).arg(position.unit).arg(position.verse);
}

QByteArray bytesOf(const ByteBuffer &answer)
{
    return {answer.view().data(), qsizetype(answer.view().size())};
}

} // namespace

class ReferenceAnswersTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWrittenReferenceReadsBack();
    void rangeForms();
    void batchLinesAsRead();
};

// Every verse pressed from chapters and from sedarim, in digits and in
// letters, and every reference that the window copies read back: the OSIS
// reference in the Leningrad numbering, the English one in the English
// numbering (a psalm's title through "Psalm N, title"), the Hebrew one as it
// stands; and the kjv field of the answers, OSIS in the English numbering. Each leads to the verses of the tables that
// it holds, the verse it was written for among them: where two verses of the tables are one verse of a numbering
// (1 Samuel 20:42 of English Bibles is the tables' 20:42 and 21:1), to both, as to both verses of a psalm's title of
// two.
void ReferenceAnswersTest::everyWrittenReferenceReadsBack()
{
    int read = 0;
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        for (qint16 chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (qint16 verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                for (const bool letters : {false, true}) {
                    const PressDecision decided =
                        decideTyped(Direction::ModePrkToSdr, book, {chapter, verse, letters, letters});
                    const PressResult *press = std::get_if<PressResult>(&decided);
                    QVERIFY2(press, qPrintable(shown({book, chapter, verse})));
                    const ResultReferences written = referencesOf(*press);
                    const Position here = press->typed;
                    // The kjv field of an answer: OSIS in the English numbering.
                    const QString kjv = q(osisText(referenceIn(Numbering::English, here.book, here.unit, here.verse)));

                    // The seder position, read back to the chapter and verse.
                    const QString hebrewWritten = q(written.hebrew);
                    const Landing hebrew = landing(hebrewWritten, Numbering::Tables);
                    QVERIFY2(hebrew.first && !hebrew.last, qPrintable(hebrewWritten + u' ' + hebrew.error));
                    QVERIFY2(hebrew.first->result == here, qPrintable(hebrewWritten));
                    QCOMPARE(hebrew.first->unitInLetters, letters);
                    QCOMPARE(hebrew.first->verseInLetters, letters);
                    ++read;
                    if (letters)
                        continue;

                    const BibleReference inLeningrad =
                        referenceIn(Numbering::Leningrad, here.book, here.unit, here.verse);
                    const BibleReference inEnglish = referenceIn(Numbering::English, here.book, here.unit, here.verse);
                    for (const auto &[text, numbering, meant] :
                         {std::tuple(q(written.osis), Numbering::Leningrad, inLeningrad),
                          std::tuple(kjv, Numbering::English, inEnglish),
                          std::tuple(q(written.english), Numbering::English, inEnglish)}) {
                        if (text.isEmpty())
                            continue;
                        const Landing back = landing(text, numbering);
                        QVERIFY2(back.first, qPrintable(text + u' ' + back.error));
                        const Position from = back.first->typed;
                        const Position to = back.last ? back.last->typed : from;
                        QVERIFY2(
                            !before(here, from) && !before(to, here),
                            qPrintable(text + u": "_s + shown(from) + u"-"_s + shown(to) + u" for "_s + shown(here)));
                        // Both ends are verses of the tables that the reference holds, whole or in part.
                        for (const Position &end : {from, to}) {
                            const BibleReference there = referenceIn(numbering, end.book, end.unit, end.verse);
                            QVERIFY2(!(there.last < meant.first) && !(meant.last < there.first),
                                     qPrintable(text + u" answers "_s + shown(end)));
                        }
                        ++read;
                    }
                }
            }
        }
    }
    // Every verse from sedarim: the chapter position read back to the seder.
    for (qint16 book = 1; book <= SdrBookCount; ++book) {
        for (qint16 seder = 1; seder <= SdrCount(book); ++seder) {
            for (qint16 verse = 1; verse <= PskInSdr(book, seder); ++verse) {
                for (const bool letters : {false, true}) {
                    const PressDecision decided =
                        decideTyped(Direction::ModeSdrToPrk, book, {seder, verse, letters, letters});
                    const PressResult *press = std::get_if<PressResult>(&decided);
                    QVERIFY2(press, qPrintable(u"seder "_s + shown({book, seder, verse})));
                    const QString hebrew = q(referencesOf(*press).hebrew);
                    const Landing back = landing(hebrew, Numbering::Tables);
                    QVERIFY2(back.first && !back.last, qPrintable(hebrew + u' ' + back.error));
                    QVERIFY2(back.first->result == press->typed, qPrintable(hebrew));
                    ++read;
                }
            }
        }
    }
    QVERIFY(read > 4 * 23204);
}

// A range answered as its first and last verse and the units between, in
// JSON, as a row and one field a line; across two chapter-books the units
// count on from 1.
void ReferenceAnswersTest::rangeForms()
{
    const auto decided = readBack(u"שמואל סדר 20 1-20 53"_s, Numbering::Tables);
    const ReferenceDecision *decision = std::get_if<ReferenceDecision>(&decided);
    QVERIFY(decision && decision->last);

    ByteBuffer json;
    appendReferenceAnswer(json, *decision, AnswerForm::Json);
    const QByteArray jsonBytes = bytesOf(json);
    QVERIFY(jsonBytes.endsWith("}\n") && jsonBytes.count('\n') == 1);
    const QJsonObject range = QJsonDocument::fromJson(jsonBytes).object();
    QCOMPARE(range.keys(), (QStringList{u"first"_s, u"last"_s, u"units"_s}));
    QCOMPARE(range[u"first"_s][u"osis"_s].toString(), u"1Sam.30.25"_s);
    QCOMPARE(range[u"last"_s][u"osis"_s].toString(), u"2Sam.2.6"_s);
    QCOMPARE(range[u"units"_s].toArray(), (QJsonArray{30, 31, 1, 2}));

    ByteBuffer row;
    appendReferenceAnswer(row, *decision, AnswerForm::TableRow);
    const QStringList fields = QString::fromUtf8(bytesOf(row)).chopped(1).split(u'\t');
    QCOMPARE(fields.size(), 1 + 10 + 10 + 1);
    QCOMPARE(fields.first(), u"range"_s);
    QCOMPARE(fields[9], u"1Sam.30.25"_s);
    QCOMPARE(fields[19], u"2Sam.2.6"_s);
    QCOMPARE(fields.last(), u"30;31;1;2"_s);

    ByteBuffer lines;
    appendReferenceAnswer(lines, *decision, AnswerForm::FieldLines);
    const QStringList answer = QString::fromUtf8(bytesOf(lines)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(answer.size(), 10 + 10 + 1);
    QCOMPARE(answer.first(), u"first_book\t8"_s);
    QCOMPARE(answer[10], u"last_book\t9"_s);
    QCOMPARE(answer.last(), u"units\t30;31;1;2"_s);

    // A range of one verse of the tables is that verse, answered alone.
    const auto one = readBack(u"Exod.20.13-Exod.20.16"_s, Numbering::Leningrad);
    const ReferenceDecision *verse = std::get_if<ReferenceDecision>(&one);
    QVERIFY(verse && !verse->last);
    // A range that ends before it begins is refused in words.
    const auto backwards = readBack(u"Gen 27:10-27:5"_s, Numbering::Tables);
    const std::u16string *why = std::get_if<std::u16string>(&backwards);
    QVERIFY(why);
    QCOMPARE(*why, u"the range ends before it begins"s);
}

// A batch reads the commonest references from their bytes: every verse in
// the forms that Bible programs and the window write, in digits and in
// letters, and forms beside them that it must leave to the reader, are
// answered as the reader and the press answer them.
void ReferenceAnswersTest::batchLinesAsRead()
{
    QStringList lines{
        u"Gen:27:5"_s,          u"בראשית סדר.24 5"_s,    u"שמואל א ג"_s,  u"Ruth verse 1 5"_s,
        u"Gen 0 5"_s,           u"Gen 27 0"_s,           u"Obad 5"_s,     u"בראשית ך ה"_s,
        u"Gen 1234567890 5"_s,  u"gen.27.5"_s,           u"Gen. 27:5"_s,  u"Gen 27:5-8"_s,
        u"שמואל ג ד"_s,         u"Genesis seder 24 5"_s, u"רות פסוק 0"_s, u"רות פסוק כג ה"_s,
        u"Song of Songs 2 3"_s, u"Gen  27 5"_s,          u"Gen 27  5"_s,  u"קינות (איכה) קינה ג ה"_s,
        u"איכה קינה ג ה"_s,     u"Lam lament 3 5"_s,
    };
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        const QString osis = q(osisBook(book));
        const QString hebrew = q(PrkBookNames(book)).trimmed();
        for (qint16 chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (qint16 verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                lines += u"%1.%2.%3"_s.arg(osis).arg(chapter).arg(verse);
                lines += u"%1 %2:%3"_s.arg(osis).arg(chapter).arg(verse);
                lines += hebrew + u' ' + q(HebNumerals(chapter).Text) + u' ' + q(HebNumerals(verse).Text);
            }
        }
    }
    for (qint16 book = 1; book <= SdrBookCount; ++book) {
        const QString name = q(SdrBookNames(book)).trimmed();
        const bool scroll = book == SdrRuth || book == SdrSongOfSongs;
        const QString word = scroll ? u" פסוק "_s : book == SdrLamentations ? u" קינה "_s : u" סדר "_s;
        for (qint16 seder = 1; seder <= SdrCount(book); ++seder) {
            for (qint16 verse = 1; verse <= PskInSdr(book, seder); ++verse) {
                for (const bool letters : {false, true}) {
                    const QString unitTyped = letters ? q(HebNumerals(seder).Text) : QString::number(seder);
                    const QString verseTyped = letters ? q(HebNumerals(verse).Text) : QString::number(verse);
                    lines += name + word + (scroll ? verseTyped : unitTyped + u' ' + verseTyped);
                }
            }
        }
    }
    const BatchReading reading(cNumberReading());
    std::int64_t number = 0;
    for (const QString &text : lines) {
        const std::string bytes = text.toStdString();
        ByteBuffer batch;
        appendBatchAnswer(batch, BatchLine{bytes, ++number}, reading, AnswerForm::Json);
        ByteBuffer read;
        const auto decided = readBack(text, Numbering::Tables);
        if (const ReferenceDecision *decision = std::get_if<ReferenceDecision>(&decided))
            appendReferenceAnswer(read, *decision, AnswerForm::Json);
        const QJsonObject answer = QJsonDocument::fromJson(bytesOf(batch)).object();
        if (answer.contains(u"line"_s))
            QVERIFY2(!std::holds_alternative<ReferenceDecision>(decided), qPrintable(text));
        else
            QVERIFY2(batch.view() == read.view(), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(ReferenceAnswersTest)
#include "test_reference_answers.moc"
