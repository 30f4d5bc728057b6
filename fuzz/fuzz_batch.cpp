// SPDX-License-Identifier: GPL-3.0-or-later
// The standard input of `kavmelo-cli batch`: arbitrary bytes, cut into lines
// as the program cuts them, in as many parts as byte 0 says (its low four
// bits and one), so that a line end, a byte-order mark or a line past the
// limit may fall between reads. The high four bits of byte 0 choose the
// locale of --locale and the numbering of --numbering (C and the tables'
// above the last). Each line's answer, in both output forms, must be what the
// verse window shows for the same press; a line to sedarim in another
// numbering than the tables' must have the chapter and verse typed in the
// reference of that numbering. With --text, in a form the same byte
// chooses, every result carries its verse's text and is otherwise the same.
#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "cli/named_locale.h"
#include "fuzz_check.h"
#include "qt/locale_number_reading.h"
#include "window_answers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// A batch's reading of --locale and --numbering, and the window's reading
// of numbers in the same locale.
struct Reading
{
    Reading(const char *locale, Numbering numbering)
        : named(namedLocaleReading(locale)), window(QLocale(QString::fromLatin1(locale))), batch(*named, numbering)
    {
    }

    std::shared_ptr<const NumberReading> named;
    LocaleNumberReading window;
    BatchReading batch;
};

const Reading &readingFor(uint8_t byte)
{
    static const std::deque<Reading> all = [] {
        std::deque<Reading> readings;
        for (const Numbering numbering : {Numbering::Tables, Numbering::Leningrad, Numbering::English}) {
            for (const char *locale : {"C", "en_US", "de_DE", "he_IL", "ar_EG"})
                readings.emplace_back(locale, numbering);
        }
        return readings;
    }();
    const std::size_t chosen = byte >> 4;
    return all[chosen < all.size() ? chosen : 0];
}

// A chapter or verse typed in ASCII digits, as a script types it; 0 for
// anything else.
int digitsTyped(QByteArrayView field)
{
    if (field.isEmpty() || field.size() > 3 || field.front() == '0')
        return 0;
    int number = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

// The chapter and verse of "Gen.27.5", or of either end of a range.
std::pair<int, int> chapterAndVerse(const QString &reference)
{
    const QStringList parts = reference.split(u'.');
    return parts.size() == 3 ? std::pair{parts[1].toInt(), parts[2].toInt()} : std::pair{0, 0};
}

// A to-sedarim line typed in another numbering: the reference that the
// answer gives in that numbering holds the chapter and verse typed, alone or
// within the range of the tables' verse.
void requireTypedVerse(const BatchLine &line, const BatchReading &reading, const QJsonObject &answer)
{
    const QByteArrayView text = bytesOf(line.text);
    if (reading.numbering == Numbering::Tables || line.tooLong || !text.startsWith("to-sedarim\t"))
        return;
    const QList<QByteArrayView> fields = [&] {
        QList<QByteArrayView> all;
        qsizetype from = 0;
        for (qsizetype tab; (tab = text.indexOf('\t', from)) >= 0; from = tab + 1)
            all += text.sliced(from, tab - from);
        return all += text.sliced(from);
    }();
    if (fields.size() != 4)
        return;
    const std::pair typed{digitsTyped(fields[2]), digitsTyped(fields[3])};
    if (typed.first == 0 || typed.second == 0)
        return;
    const QString reference = answer[reading.numbering == Numbering::Leningrad ? u"osis"_s : u"kjv"_s].toString();
    const QStringList ends = reference.split(u'-');
    const bool holds = chapterAndVerse(ends.first()) <= typed && typed <= chapterAndVerse(ends.last());
    require(holds, "the reference in the numbering typed holds the chapter and verse typed",
            reference + u" for "_s + QString::fromUtf8(text));
}

// "Gen.27.1", or a range "Exod.20.13-Exod.20.16": the chapter-and-verse side
// of a result as an OSIS reference, in both numberings. In the English
// numbering a psalm's title has none.
void requireReferencesOf(const QJsonObject &answer)
{
    static const QRegularExpression reference(
        u"^([1-2]?[A-Z][a-z]+\\.[1-9][0-9]*\\.[1-9][0-9]*)(-[1-2]?[A-Z][a-z]+\\.[1-9][0-9]*\\.[1-9][0-9]*)?$"_s);
    const QString osis = answer[u"osis"_s].toString();
    require(reference.match(osis).hasMatch(), "a result has an OSIS reference", osis);
    const QString kjv = answer[u"kjv"_s].toString();
    const bool inPsalms = osis.startsWith(u"Ps."_s);
    require((inPsalms && kjv.isEmpty()) || reference.match(kjv).hasMatch(),
            "a result has an English reference, but for a psalm's title", kjv);
}

// A range of references answers with its first and last verse, each a
// result of its own.
void requireReferences(const BatchLine &line, const BatchReading &reading)
{
    ByteBuffer json;
    appendBatchAnswer(json, line, reading, AnswerForm::Json);
    // A list of references is answered a line a part.
    for (const QByteArray &part : bytesOf(json.view()).toByteArray().split('\n')) {
        if (part.isEmpty())
            continue;
        const QJsonObject answer = QJsonDocument::fromJson(part).object();
        if (answer.contains(u"error"_s))
            continue;
        if (!answer.contains(u"first"_s)) {
            requireTypedVerse(line, reading, answer);
            requireReferencesOf(answer);
            continue;
        }
        requireReferencesOf(answer[u"first"_s].toObject());
        requireReferencesOf(answer[u"last"_s].toObject());
        require(!answer[u"units"_s].toArray().isEmpty(), "a range touches its units");
    }
}

// An answer's JSON without its verse text, at its top or in either end of a
// range.
QJsonObject withoutText(QJsonObject answer)
{
    answer.remove(u"text"_s);
    for (const QString &end : {u"first"_s, u"last"_s}) {
        if (answer.contains(end))
            answer[end] = withoutText(answer[end].toObject());
    }
    return answer;
}

bool hasText(const QJsonObject &answer)
{
    if (answer.contains(u"first"_s))
        return hasText(answer[u"first"_s].toObject()) && hasText(answer[u"last"_s].toObject());
    return !answer[u"text"_s].toString().isEmpty();
}

// With --text every result carries its verse's text and is otherwise the
// answer without it; an error is the same error.
void requireText(const BatchLine &line, const BatchReading &reading, const BatchReading &withVerseText)
{
    ByteBuffer plain;
    ByteBuffer texted;
    appendBatchAnswer(plain, line, reading, AnswerForm::Json);
    appendBatchAnswer(texted, line, withVerseText, AnswerForm::Json);
    // A list of references is answered a line a part, in either form.
    const QByteArrayView textedBytes = bytesOf(texted.view());
    const QList<QByteArray> parts = bytesOf(plain.view()).toByteArray().split('\n');
    const QList<QByteArray> partsWithText = textedBytes.toByteArray().split('\n');
    require(parts.size() == partsWithText.size(), "with --text the same answers", QString::fromUtf8(textedBytes));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            continue;
        const QJsonObject answer = QJsonDocument::fromJson(parts[i]).object();
        const QJsonObject answerWithText = QJsonDocument::fromJson(partsWithText[i]).object();
        if (answer.contains(u"error"_s)) {
            require(answerWithText == answer, "a refusal is the same with --text", QString::fromUtf8(textedBytes));
            continue;
        }
        require(hasText(answerWithText) && withoutText(answerWithText) == answer,
                "with --text a result is the same with its verse's text", QString::fromUtf8(textedBytes));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const uint8_t choice = size > 0 ? data[0] : 0;
    const Reading &chosen = readingFor(choice);
    const BatchReading &reading = chosen.batch;
    const BatchReading withVerseText(reading.locale, reading.numbering, TextForm(choice % 3));
    qint64 lines = 0;
    const BatchInput::Take answer = [&](const BatchLine &line) {
        require(line.number == ++lines, "lines are numbered in order from 1");
        require(line.tooLong || line.text.size() <= MaxBatchLineBytes, "a line handed on is at most 64 KiB");
        // The window counts chapters and verses as the tables do; a line to
        // chapters reads no numbering.
        if (reading.numbering == Numbering::Tables || !line.text.starts_with("to-sedarim\t")) {
            const QString difference = differenceFromWindow(line, reading, chosen.window);
            require(difference.isEmpty(), "the command line answers as the verse window shows", difference);
        }
        requireReferences(line, reading);
        requireText(line, reading, withVerseText);
        for (const AnswerForm form : {AnswerForm::TableRow, AnswerForm::Json}) {
            ByteBuffer out;
            appendBatchAnswer(out, line, withVerseText, form);
            requireSafeOutput(bytesOf(out.view()), bytesOf(line.text));
        }
    };
    const qsizetype parts = (choice & 15) + 1;
    BatchInput batch;
    for (qsizetype part = 0; part < parts; ++part) {
        const qsizetype from = input.size() * part / parts;
        const QByteArrayView piece = input.sliced(from, input.size() * (part + 1) / parts - from);
        batch.feed(std::string_view(piece.data(), std::size_t(piece.size())), answer);
    }
    batch.finish(answer);
    return 0;
}
