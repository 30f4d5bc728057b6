// SPDX-License-Identifier: GPL-3.0-or-later
// The standard input of `kavmelo-cli batch`: arbitrary bytes, read line by
// line as the program reads them, each line answered and written in both
// output forms.
#include "cli/arguments.h"
#include "cli/batch_line.h"
#include "fuzz_check.h"
#include "press_invariants.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// The typed press of a line that was answered with a result: such a line
// holds a direction, a book and the two fields.
TypedPress typedPress(QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const QStringList fields = QString::fromUtf8(line).split(u'\t');
    require(fields.size() == 4, "an answered line has four fields");
    const std::optional<Direction> mode = ReadDirection(fields[0]);
    require(mode.has_value(), "an answered line names a direction", fields[0]);
    const qint16 book = ReadBook(*mode, fields[1]);
    require(book != 0, "an answered line names a book", fields[1]);
    return {*mode, book, fields[2], fields[3], QLocale()};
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
        const bool same = field.isNumber ? value.isDouble() && QString::number(value.toInt()) == field.text
                                         : value.isString() && value.toString() == field.text;
        require(same, "a JSON answer keeps the text of each field", QString::fromUtf8(line));
    }
}

void requireAnswer(QByteArrayView line, const Answer &answer)
{
    const Fields fields = AnswerFields(answer);
    requireJsonLine(fields);
    if (answer.refused()) {
        require(!answer.error->isEmpty(), "a refusal says why");
        require(ToFieldLines(fields).count('\n') == 1, "a refusal is one line of the output");
        return;
    }
    require(ToTableRow(fields).count('\n') == 1, "a result is one row of the output");
    requireAcceptedPress(
        typedPress(line),
        {{answer.book, answer.unit, answer.verse}, answer.bookName, answer.unitText, answer.verseText});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    qint64 lineNumber = 0;
    for (qsizetype start = 0; start < input.size();) {
        qsizetype end = input.indexOf('\n', start);
        if (end < 0)
            end = input.size();
        const QByteArrayView line = input.sliced(start, end - start);
        requireAnswer(line, AnswerBatchLine(line, ++lineNumber));
        start = end + 1;
    }
    return 0;
}
