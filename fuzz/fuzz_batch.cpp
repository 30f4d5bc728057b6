// SPDX-License-Identifier: GPL-3.0-or-later
// The standard input of `kavmelo-cli batch`: arbitrary bytes, cut into lines
// as the program cuts them, in as many parts as byte 0 says (its low four
// bits and one), so that a line end, a byte-order mark or a line past the
// limit may fall between reads. The high four bits of byte 0 choose the
// locale of --locale (C above the last). Each line's answer, in both output
// forms, must be what the verse window shows for the same press.
#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "fuzz_check.h"
#include "window_answers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <array>
#include <cstddef>
#include <cstdint>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

const BatchReading &readingFor(uint8_t byte)
{
    static const std::array<BatchReading, 5> all{BatchReading(QLocale::c()), BatchReading(QLocale(u"en_US"_s)),
                                                 BatchReading(QLocale(u"de_DE"_s)), BatchReading(QLocale(u"he_IL"_s)),
                                                 BatchReading(QLocale(u"ar_EG"_s))};
    const std::size_t chosen = byte >> 4;
    return all[chosen < all.size() ? chosen : 0];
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
    const QJsonObject answer = QJsonDocument::fromJson(json.view().toByteArray()).object();
    if (answer.contains(u"error"_s))
        return;
    if (!answer.contains(u"first"_s)) {
        requireReferencesOf(answer);
        return;
    }
    requireReferencesOf(answer[u"first"_s].toObject());
    requireReferencesOf(answer[u"last"_s].toObject());
    require(!answer[u"units"_s].toArray().isEmpty(), "a range touches its units");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    const uint8_t choice = size > 0 ? data[0] : 0;
    const BatchReading &reading = readingFor(choice);
    qint64 lines = 0;
    const BatchInput::Take answer = [&](const BatchLine &line) {
        require(line.number == ++lines, "lines are numbered in order from 1");
        require(line.tooLong || line.text.size() <= MaxBatchLineBytes, "a line handed on is at most 64 KiB");
        const QString difference = differenceFromWindow(line, reading);
        require(difference.isEmpty(), "the command line answers as the verse window shows", difference);
        requireReferences(line, reading);
    };
    const qsizetype parts = (choice & 15) + 1;
    BatchInput batch;
    for (qsizetype part = 0; part < parts; ++part) {
        const qsizetype from = input.size() * part / parts;
        batch.feed(input.sliced(from, input.size() * (part + 1) / parts - from), answer);
    }
    batch.finish(answer);
    return 0;
}
