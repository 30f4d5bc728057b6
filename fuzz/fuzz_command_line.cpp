// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of kavmelo-cli: arbitrary bytes cut at NUL bytes into words,
// each read as the program reads an argument. Every command line is read or
// refused; a refusal is said in one line; the days asked of tanakh-yomi lie
// within the cycle, in order, each answered in one line of JSON for its date
// and, on a reading day, in a calendar event of folded lines; a reference
// given to convert is answered in one line of JSON.
#include "cli/command_line.h"
#include "cli/ics_calendar.h"
#include "cli/reference_answer.h"
#include "cli/tanakh_yomi_answer.h"
#include "conversion/input_reading.h"
#include "fuzz_check.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstddef>
#include <cstdint>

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

void requireDay(QDate date)
{
    const TanakhYomiDay day = tanakhYomiDay(date);
    const QByteArray json = tanakhYomiJsonLine(day);
    requireSafeOutput(json, {});
    requireSafeOutput(tanakhYomiRow(day), {});
    requireOneJsonLine(json, "a day is one line of JSON");
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    require(object[u"date"_s].toString() == date.toString(Qt::ISODate), "a day's answer names its date",
            QString::fromUtf8(json));
    require(day.reading || !noReadingReason(day).isEmpty(), "a day without a reading says why",
            QString::fromUtf8(json));
    if (!day.reading)
        return;
    const QByteArray event = icsEvent(day, QDateTime(QDate(2027, 1, 3), QTime(12, 0), Qt::UTC));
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
    const QDate from = *invocation.from;
    const QDate to = invocation.to.value_or(from);
    require(from >= CycleStart && to <= CycleKnownUntil && from <= to, "the days asked lie within the cycle, in order",
            from.toString(Qt::ISODate) + u' ' + to.toString(Qt::ISODate));
    // The first and the last day, and a few between: a range may run for
    // centuries.
    for (qint64 step = 0, days = from.daysTo(to); step <= days; step += std::max<qint64>(1, days / 4))
        requireDay(from.addDays(step));
    requireDay(to);
}

void requireConvertedReference(const Invocation &invocation, QByteArrayView input)
{
    // Each part of a list is answered in one line of JSON, and in either form
    // holds nothing unsafe to view.
    for (const Reference &reference : invocation.references) {
        const auto decided = decideReference(reference, invocation.numbering);
        const QString hint = referenceHint(reference, invocation.numbering);
        for (const AnswerForm form : {AnswerForm::Json, AnswerForm::FieldLines}) {
            ByteBuffer out;
            if (const QString *why = std::get_if<QString>(&decided))
                appendErrorAnswer(out, *why, form, 0, hint);
            else
                appendReferenceAnswer(out, std::get<ReferenceDecision>(decided), form, invocation.text, hint);
            if (form == AnswerForm::Json)
                requireOneJsonLine(out.view(), "a reference is answered in one line of JSON");
            requireSafeOutput(out.view(), input);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(data, qsizetype(size));
    QStringList arguments;
    for (const QByteArrayView word : input.toByteArray().split('\0'))
        arguments += typedText(word);
    const auto parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        require(!error->what.isEmpty(), "a refusal says why");
        require(std::none_of(error->what.begin(), error->what.end(),
                             [](QChar c) { return c.category() == QChar::Other_Control; }),
                "a refusal is said in one line", error->what);
        requireSafeOutput((u"kavmelo-cli: "_s + error->what + u'\n').toUtf8(), input);
        return 0;
    }
    const Invocation &invocation = std::get<Invocation>(parsed);
    if (invocation.command == Command::TanakhYomi)
        requireTanakhYomi(invocation);
    if (invocation.command == Command::Convert)
        requireConvertedReference(invocation, input);
    return 0;
}
