// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of kavmelo-cli: arbitrary bytes cut at NUL bytes into words,
// each read as the program reads an argument. Every command line is read or
// refused; a refusal is said in one line; the days asked of tanakh-yomi lie
// within the cycle, in order, each answered in one line of JSON for its date
// and, on a reading day, in a calendar event of folded lines; a reference
// given to convert is answered in one line of JSON.
#include "cli/command_line.h"
#include "conversion/input_reading.h"
#include "fuzz_check.h"
#include "qt/core_strings.h"
#include "writers/ics_calendar.h"
#include "writers/reference_answer.h"
#include "writers/tanakh_yomi_answer.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

void requireOneJsonLine(QByteArrayView line, const char *what)
{
    QJsonParseError error;
    QJsonDocument::fromJson(line.toByteArray(), &error);
    require(error.error == QJsonParseError::NoError && line.endsWith('\n') && line.count('\n') == 1, what,
            QString::fromUtf8(line));
}

void requireDay(CivilDate date)
{
    const TanakhYomiDay day = tanakhYomiDay(date);
    const QByteArray json = QByteArray::fromStdString(tanakhYomiJsonLine(day));
    requireSafeOutput(json, {});
    requireSafeOutput(bytesOf(tanakhYomiRow(day)), {});
    requireOneJsonLine(json, "a day is one line of JSON");
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    require(object[u"date"_s].toString() == toQString(isoText(date)), "a day's answer names its date",
            QString::fromUtf8(json));
    require(day.reading || !englishNoReadingReason(day).empty(), "a day without a reading says why",
            QString::fromUtf8(json));
    if (!day.reading)
        return;
    // 2027-01-03 at noon, UTC.
    constexpr std::time_t now = 1798977600;
    const QByteArray event = QByteArray::fromStdString(icsEvent(day, now));
    requireSafeOutput(event, {}, true);
    for (const QByteArray &line : event.split('\n')) {
        require(line.isEmpty() || (line.endsWith('\r') && line.size() <= 76), "a calendar line is folded at 75 octets",
                QString::fromUtf8(line));
    }
}

void requireTanakhYomi(const Invocation &invocation)
{
    if (!invocation.from)
        return;
    const CivilDate from = *invocation.from;
    const CivilDate to = invocation.to.value_or(from);
    require(from >= CycleStart && to <= CycleKnownUntil && from <= to, "the days asked lie within the cycle, in order",
            toQString(isoText(from)) + u' ' + toQString(isoText(to)));
    // The first and the last day, and a few between: a range may run for
    // centuries.
    for (std::int64_t step = 0, days = julianDay(to) - julianDay(from); step <= days;
         step += std::max<std::int64_t>(1, days / 4))
        requireDay(civilDate(julianDay(from) + step));
    requireDay(to);
}

void requireConvertedReference(const Invocation &invocation, QByteArrayView input)
{
    // Each part of a list is answered in one line of JSON, and in either form
    // holds nothing unsafe to view.
    for (const Reference &reference : invocation.references) {
        const auto decided = decideReference(reference, invocation.numbering);
        const std::u16string hint = referenceHint(reference, invocation.numbering);
        for (const AnswerForm form : {AnswerForm::Json, AnswerForm::FieldLines}) {
            ByteBuffer out;
            if (const std::u16string *why = std::get_if<std::u16string>(&decided))
                appendErrorAnswer(out, *why, form, 0, hint);
            else
                appendReferenceAnswer(out, std::get<ReferenceDecision>(decided), form, invocation.text, hint);
            if (form == AnswerForm::Json)
                requireOneJsonLine(bytesOf(out.view()), "a reference is answered in one line of JSON");
            requireSafeOutput(bytesOf(out.view()), input);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    std::vector<std::u16string> arguments;
    for (const QByteArray &word : input.toByteArray().split('\0'))
        arguments.push_back(typedText(word.toStdString()));
    const auto parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        const QString what = toQString(error->what);
        require(!what.isEmpty(), "a refusal says why");
        require(std::none_of(what.begin(), what.end(), [](QChar c) { return c.category() == QChar::Other_Control; }),
                "a refusal is said in one line", what);
        requireSafeOutput((u"kavmelo-cli: "_s + what + u'\n').toUtf8(), input);
        return 0;
    }
    const Invocation &invocation = std::get<Invocation>(parsed);
    if (invocation.command == Command::TanakhYomi)
        requireTanakhYomi(invocation);
    if (invocation.command == Command::Convert)
        requireConvertedReference(invocation, input);
    return 0;
}
