// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_answers.h"

#include "data/parashot.h"
#include "forms/book_names.h"
#include "forms/logical_order.h"
#include "forms/reference_reading.h"
#include "forms/verse_form.h"
#include "message_recorder.h"
#include "strict_utf8.h"
#include "verse_window.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

struct TypedLine
{
    Direction mode = Direction::ModePrkToSdr;
    qint16 book = 0;
    QString unit;
    QString verse;
    bool reference = false; // read in the C locale, as references are
};

QByteArrayView bytes(std::string_view text)
{
    return {text.data(), qsizetype(text.size())};
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(bytes(text));
}

qsizetype lineCount(std::string_view text)
{
    return qsizetype(std::count(text.begin(), text.end(), '\n'));
}

// A batch line of one field, a reference, unless it begins with a direction.
bool isReferenceLine(const BatchLine &line)
{
    return !line.tooLong && !line.text.empty() && line.text.find('\t') == std::string_view::npos
        && !line.text.starts_with("to-chapters") && !line.text.starts_with("to-sedarim");
}

std::optional<TypedLine> pressOf(const BatchLine &line)
{
    if (line.tooLong)
        return std::nullopt;
    if (isReferenceLine(line)) {
        const auto read = readReference(u(strictUtf8(bytes(line.text))));
        const Reference *reference = std::get_if<Reference>(&read);
        if (!reference)
            return std::nullopt;
        return TypedLine{reference->mode, reference->book, q(reference->first.unit), q(reference->first.verse), true};
    }
    const QList<std::string_view> fields = [&] {
        QList<std::string_view> all;
        std::size_t from = 0;
        for (std::size_t tab; (tab = line.text.find('\t', from)) != std::string_view::npos; from = tab + 1)
            all += line.text.substr(from, tab - from);
        all += line.text.substr(from);
        return all;
    }();
    if (fields.size() != 4)
        return std::nullopt;
    std::optional<Direction> mode;
    if (fields[0] == "to-chapters")
        mode = Direction::ModeSdrToPrk;
    else if (fields[0] == "to-sedarim")
        mode = Direction::ModePrkToSdr;
    else
        return std::nullopt;
    const FoundBook book = findBook(*mode, u(strictUtf8(bytes(fields[1]))));
    if (book.book == 0)
        return std::nullopt;
    return TypedLine{*mode, book.book, strictUtf8(bytes(fields[2])), strictUtf8(bytes(fields[3]))};
}

// A text as JSON writes the window's messages and names, padded for its
// fixed labels: each run of blanks made one, none at either end. Other white
// space stays as it is.
QString singleBlanks(const QString &text)
{
    QString squeezed;
    for (const QChar c : text) {
        if (c != u' ' || (!squeezed.isEmpty() && !squeezed.endsWith(u' ')))
            squeezed += c;
    }
    if (squeezed.endsWith(u' '))
        squeezed.chop(1);
    return squeezed;
}

// Empty when the two texts are equal, so that callers go on to the next comparison as long as
// nothing is found.
QString differs(const char *what, const QString &cli, const QString &window)
{
    return cli == window ? QString() : u"%1: cli \"%2\", window \"%3\""_s.arg(QLatin1StringView(what), cli, window);
}

} // namespace

QString differenceFromWindow(const BatchLine &line, const BatchReading &reading, const NumberReading &window)
{
    ByteBuffer json;
    ByteBuffer plain;
    const bool read = appendBatchAnswer(json, line, reading, AnswerForm::Json);
    if (appendBatchAnswer(plain, line, reading, AnswerForm::TableRow) != read)
        return u"the two forms disagree on whether the line was read"_s;
    const QString row = fromUtf8(plain.view());
    // A list is answered part by part, a line each, as no one press is.
    if (isReferenceLine(line)) {
        const auto parts = readReferences(u(strictUtf8(bytes(line.text))));
        if (const auto *list = std::get_if<std::vector<Reference>>(&parts); list && list->size() > 1) {
            const auto lines = qsizetype(list->size());
            if (lineCount(json.view()) != lines || row.count(u'\n') != lines)
                return u"not a line of JSON and a row for each part of a list: "_s + fromUtf8(json.view()) + row;
            return {};
        }
    }
    QJsonParseError error;
    const QJsonObject answer = QJsonDocument::fromJson(bytes(json.view()).toByteArray(), &error).object();
    if (error.error != QJsonParseError::NoError || !json.view().ends_with('\n') || lineCount(json.view()) != 1
        || !row.endsWith(u'\n') || row.count(u'\n') != 1)
        return u"not one line of JSON and one row: "_s + fromUtf8(json.view()) + row;

    // A range, a psalm's title and a chapter reference of another numbering
    // are answered as no one press of the window is.
    if (isReferenceLine(line)) {
        const auto reference = readReference(u(strictUtf8(bytes(line.text))));
        if (const Reference *given = std::get_if<Reference>(&reference); given
            && (given->last || given->psalmTitle || given->wholeUnit
                || (given->mode == Direction::ModePrkToSdr && reading.numbering != Numbering::Tables)))
            return {};
    }
    const std::optional<TypedLine> press = pressOf(line);
    if (!press || !read) {
        if (press || read)
            return u"a line that names no press is an error and only then: "_s + row;
        const QString text = answer[u"error"_s].toString();
        if (answer[u"line"_s].toInteger() != line.number || !text.startsWith(u"line %1: "_s.arg(line.number)))
            return u"the error names no line: "_s + row;
        // JSON writes the error with single blanks, the row as it is.
        if (!row.startsWith(u"error\t"_s))
            return u"the row of an error is no error: "_s + row;
        return differs("error", text, singleBlanks(row.sliced(6).chopped(1)));
    }

    ProgramState state;
    VerseForm form;
    openVerseWindow(state, form, press->mode, press->book);
    form.txtSdr.text = u(press->unit);
    form.txtPsk.text = u(press->verse);
    MessageRecorder messages;
    const std::optional<Position> result = pressDo(form, state, messages, press->reference ? cNumberReading() : window);
    if (!result) {
        // Where another numbering has the verse, the window says so in a
        // second box, the command line in the field "hint".
        const QString hint = answer[u"hint"_s].toString();
        if (messages.shown.size() != (hint.isEmpty() ? 1 : 2))
            return u"a refusal shows one message box, and one more with a hint"_s;
        const QString &box = messages.shown.first().text;
        // JSON writes the window's message with single blanks, the row as it is.
        QString difference = differs("error", answer[u"error"_s].toString(), singleBlanks(box));
        if (difference.isEmpty())
            difference = differs("error row", row,
                                 u"error\t"_s + box + (hint.isEmpty() ? QString() : u"\thint\t"_s + hint) + u'\n');
        if (difference.isEmpty() && answer.size() != (hint.isEmpty() ? 1 : 2))
            difference = u"a refusal has its one field, and the hint"_s;
        return difference;
    }

    const QString bookName = q(form.lblBookName.text);
    const QStringList shown{QString::number(result->book), bookName.sliced(2, bookName.size() - 4),
                            QString::number(result->unit), QString::number(result->verse),
                            q(form.lblPrkRes.text),        q(form.lblPskRes.text),
                            q(form.lblMsg.text),           q(logicalOrder(form.lblOpeningPskInSeder.text))};
    const QStringList keys{u"book"_s,      u"book_name"_s,  u"unit"_s,    u"verse"_s,
                           u"unit_text"_s, u"verse_text"_s, u"message"_s, u"opening"_s};
    if (!bookName.startsWith(u"  "_s) || !bookName.endsWith(u"  "_s))
        return u"the window's book line has lost its blanks"_s;
    const QStringList values = row.chopped(1).split(u'\t');
    if (values.size() < keys.size())
        return u"a short row: "_s + row;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QJsonValue value = answer[keys[i]];
        const QString fromJson = value.isDouble() ? QString::number(value.toInteger()) : value.toString();
        // JSON writes the window's names and messages, padded for its fixed
        // labels, with single blanks and none at their ends; the row as they are.
        const bool padded = keys[i] == u"book_name"_s || keys[i] == u"message"_s;
        QString difference = differs(qPrintable(keys[i]), fromJson, padded ? singleBlanks(shown[i]) : shown[i]);
        if (difference.isEmpty())
            difference =
                differs(qPrintable(u"row "_s + keys[i]), values[i], QString(shown[i]).replace(u'\n', u" / "_s));
        if (!difference.isEmpty())
            return difference;
    }
    // A verse of the Torah names its parasha and aliyah, in JSON only, as the
    // window's line beside the result does.
    const QJsonObject parasha = answer[u"parasha"_s].toObject();
    const int aliyah = parasha[u"aliyah"_s].toInt();
    const QString fromJson = parasha.isEmpty()
        ? QString()
        : u"פרשת "_s + parasha[u"name_he"_s].toString() + u", עלייה "_s + q(aliyahOrdinalHe(aliyah));
    if (!parasha.isEmpty() && (aliyah < 1 || aliyah > 7 || parasha.size() != 3))
        return u"not a parasha and aliyah: "_s + fromUtf8(json.view());
    return differs("parasha", fromJson, q(form.lblParasha.text));
}

} // namespace Kavmelo
