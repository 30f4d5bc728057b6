// SPDX-License-Identifier: GPL-3.0-or-later
// The standard input of `kavmelo-cli batch`: arbitrary bytes, cut into lines
// as the program cuts them (in two parts, so that a line end may fall between
// reads), each line answered and written in both output forms.
#include "cli/arguments.h"
#include "cli/batch_line.h"
#include "cli/book_names.h"
#include "data/book_catalogue.h"
#include "fuzz_check.h"
#include "press_invariants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// The typed press of a line that was answered with a result: such a line
// holds a direction, a book and the two fields.
TypedPress typedPress(const BatchLine &line)
{
    const BatchFields split = SplitBatchLine(line);
    require(split.error.isEmpty(), "an answered line has four fields");
    const auto &fields = split.fields;
    const std::optional<Direction> mode = ReadDirection(fields[0]);
    require(mode.has_value(), "an answered line names a direction", fields[0]);
    const FoundBook book = FindBook(*mode, fields[1]);
    require(book.book != 0, "an answered line names a book", fields[1]);
    return {*mode, book.book, fields[2], fields[3], QLocale::c()};
}

// "Gen.27.1", or a range "Exod.20.13-Exod.20.16": the chapter-and-verse side
// of a result as an OSIS reference. In the English numbering a psalm's title
// has none.
void requireOsis(const QString &osis, const char *what, bool mayBeEmpty = false)
{
    static const QRegularExpression reference(
        u"^([1-2]?[A-Z][a-z]+\\.[1-9][0-9]*\\.[1-9][0-9]*)(-[1-2]?[A-Z][a-z]+\\.[1-9][0-9]*\\.[1-9][0-9]*)?$"_s);
    require((mayBeEmpty && osis.isEmpty()) || reference.match(osis).hasMatch(), what, osis);
}

// A reader of the JSON lines gets back every field as it was answered.
void requireJsonLine(const Fields &fields)
{
    const QByteArray line = ToJsonLine(fields);
    require(line.endsWith('\n') && line.count('\n') == 1, "a JSON answer is one line", QString::fromUtf8(line));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    require(error.error == QJsonParseError::NoError && document.isObject(), "a JSON answer is a JSON object",
            error.errorString() + u": "_s + QString::fromUtf8(line));
    const QJsonObject object = document.object();
    require(object.size() == fields.size(), "a JSON answer has each field once", QString::fromUtf8(line));
    for (const Field &field : fields) {
        const QJsonValue value = object.value(QLatin1StringView(field.key));
        const bool same = field.isNumber ? value.isDouble() && QString::number(value.toInteger()) == field.text
                                         : value.isString() && value.toString() == field.text;
        require(same, "a JSON answer keeps the text of each field", QString::fromUtf8(line));
    }
}

void requireAnswer(const BatchLine &line, const Answer &answer)
{
    const Fields fields = AnswerFields(answer);
    requireJsonLine(fields);
    if (answer.refused()) {
        require(!answer.error->isEmpty(), "a refusal says why");
        require(ToFieldLines(fields.first(1)).count('\n') == 1, "a refusal is one line of the output");
        require(answer.line == 0 || answer.line == line.number, "a malformed line's error carries its number");
        require(answer.line == 0 || answer.error->startsWith(u"line %1: "_s.arg(line.number)),
                "a malformed line's error names its number", *answer.error);
        return;
    }
    require(!line.tooLong && line.text.size() <= MaxBatchLineBytes, "an answered line is at most 64 KiB");
    require(ToTableRow(fields).count('\n') == 1, "a result is one row of the output");
    const TypedPress typed = typedPress(line);
    const bool inPsalms = answer.book == (typed.mode == ModeSdrToPrk ? PrkPsalms : SdrPsalms);
    requireOsis(answer.osis, "a result has an OSIS reference");
    requireOsis(answer.kjv, "a result has an English reference, but for a psalm's title", inPsalms);
    requireAcceptedPress(
        typed, {{answer.book, answer.unit, answer.verse}, answer.bookName, answer.unitText, answer.verseText});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    qint64 lines = 0;
    const BatchInput::Take answer = [&](const BatchLine &line) {
        require(line.number == ++lines, "lines are numbered in order from 1");
        requireAnswer(line, AnswerBatchLine(line, QLocale::c()));
    };
    // The first byte chooses where the input is cut in two.
    const qsizetype cut = input.isEmpty() ? 0 : qsizetype(data[0]) % (input.size() + 1);
    BatchInput batch;
    batch.feed(input.first(cut), answer);
    batch.feed(input.sliced(cut), answer);
    batch.finish(answer);
    return 0;
}
