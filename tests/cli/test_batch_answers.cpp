// SPDX-License-Identifier: GPL-3.0-or-later
// A batch answers a line in digits from the answer it kept for the same
// verse: every verse both ways, answered once, twice and from what was
// kept, gives the bytes that appendBatchAnswer gives the line, and so do the
// lines that look like it but are read otherwise.
#include "cli/batch_answers.h"
#include "common/core_strings.h"
#include "data/verse_counts.h"

#include <QTest>

#include <string>
#include <vector>

using namespace Kavmelo;

Q_DECLARE_METATYPE(Kavmelo::AnswerForm)
Q_DECLARE_METATYPE(Kavmelo::Numbering)

namespace {

// Every verse of the tables as a batch line in digits, from sedarim and
// then from chapters.
std::vector<std::string> everyVerseLine()
{
    std::vector<std::string> lines;
    for (int book = 1; book <= SdrBookCount; ++book)
        for (int unit = 1; unit <= SdrCount(book); ++unit)
            for (int verse = 1; verse <= PskInSdr(book, unit); ++verse)
                lines.push_back("to-chapters\t" + std::to_string(book) + '\t' + std::to_string(unit) + '\t'
                                + std::to_string(verse));
    for (int book = 1; book <= PrkBookCount; ++book)
        for (int unit = 1; unit <= PrkCount(book); ++unit)
            for (int verse = 1; verse <= PskInPrk(book, unit); ++verse)
                lines.push_back("to-sedarim\t" + std::to_string(book) + '\t' + std::to_string(unit) + '\t'
                                + std::to_string(verse));
    return lines;
}

// Lines that a reader of digits could take for a verse of the tables, and
// must not: each is answered as appendBatchAnswer answers it.
const std::vector<std::string> NearlyDigits = {
    "to-chapters\t01\t1\t1",
    "to-chapters\t1\t01\t1",
    "to-chapters\t1\t1\t01",
    "to-chapters\t1\t1\t0",
    "to-chapters\t1\t1\t1000",
    "to-chapters\t1\t1\t31 ",
    "to-chapters\t1\t1\t31\t",
    "to-chapters\t25\t1\t1",
    "to-chapters\t1\t44\t1",
    "to-chapters\t1\t1\t32",
    "to-chapters\t0\t1\t1",
    "to-sedarim\t40\t1\t1",
    "to-sedarim\t1\t51\t1",
    "to-sedarim\t1\t1\t32",
    "to-sedarim\t1\t32\t33",
    "to-sedarim\t16\t7\t73",
    "to-sedarim\t19\t3\t1",
    "to-sedarim\t1\t1",
    "to-sedarim\t1\t1\t1\t1",
    "to-sedarim\t1\t\t1",
    "to-sedarim\t1\tא\t1",
    "to-chapters\tGen\t1\t1",
    "Gen.1.1",
    "to-sedarim\t1\t1\t١",
    "to-chapters 1 1 1",
    "to-sedarim\t1\t1\t1\xEF\xBB\xBF",
    "to-chapters\t1\t1\t+1",
    "to-sedarim\t19\t150\t6",
};

} // namespace

class TestBatchAnswers : public QObject
{
    Q_OBJECT

private slots:
    void keptAnswersAreTheLinesOwn_data()
    {
        QTest::addColumn<AnswerForm>("form");
        QTest::addColumn<Numbering>("numbering");
        QTest::newRow("rows") << AnswerForm::TableRow << Numbering::Tables;
        QTest::newRow("JSON") << AnswerForm::Json << Numbering::Tables;
        QTest::newRow("rows, English numbering") << AnswerForm::TableRow << Numbering::English;
        QTest::newRow("JSON, Leningrad numbering") << AnswerForm::Json << Numbering::Leningrad;
    }

    void keptAnswersAreTheLinesOwn()
    {
        QFETCH(AnswerForm, form);
        QFETCH(Numbering, numbering);
        const BatchReading reading(cNumberReading(), numbering);
        BatchAnswers answers(reading, form);
        std::vector<std::string> lines = everyVerseLine();
        QCOMPARE(lines.size(), std::size_t{46408});
        lines.insert(lines.end(), NearlyDigits.begin(), NearlyDigits.end());
        // The first answer is made, the second kept, the third copied.
        for (int round = 1; round <= 3; ++round) {
            std::int64_t number = 0;
            for (const std::string &text : lines) {
                const BatchLine line{text, ++number};
                ByteBuffer general;
                ByteBuffer answered;
                const bool read = appendBatchAnswer(general, line, reading, form);
                QCOMPARE(answers.append(answered, line), read);
                if (answered.view() != general.view()) {
                    QFAIL(qPrintable(QStringLiteral("round %1, %2:\n%3\nagainst\n%4")
                                         .arg(round)
                                         .arg(QString::fromStdString(text),
                                              QString::fromStdString(std::string(answered.view())),
                                              QString::fromStdString(std::string(general.view())))));
                }
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestBatchAnswers)
#include "test_batch_answers.moc"
