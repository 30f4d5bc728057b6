// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer.h"
#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "cli/books_table.h"
#include "cli/command_line.h"
#include "cli/ics_calendar.h"
#include "cli/numbering_input.h"
#include "cli/parasha_answer.h"
#include "cli/passage_answer.h"
#include "cli/reference_answer.h"
#include "cli/sedarim_table.h"
#include "cli/standard_streams.h"
#include "cli/tanakh_yomi_answer.h"
#include "conversion/input_reading.h"

#include <cerrno>
#include <cstdio>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

// The exit statuses that the manual page lists.
namespace Status {
constexpr int Answered = 0, Refused = 1, UsageFault = 2, StreamFault = 3;
}

// Standard output closed, with the status reached so far; a failed write
// wins over everything else.
int closed(StandardOutput &out, int status)
{
    if (out.close())
        return status;
    reportStreamError("write standard output", *out.error());
    return Status::StreamFault;
}

void appendAnswer(ByteBuffer &out, const PressDecision &decision, AnswerForm form, std::optional<TextForm> text,
                  const QString &hint)
{
    appendHintedPressAnswer(out, decision, form, text, hint);
}

void appendAnswer(ByteBuffer &out, const ReferenceDecision &decision, AnswerForm form, std::optional<TextForm> text,
                  const QString &hint)
{
    appendReferenceAnswer(out, decision, form, text, hint);
}

bool isRefusal(const PressDecision &decision)
{
    return std::holds_alternative<Refusal>(decision);
}

bool isRefusal(const ReferenceDecision &decision)
{
    return isRefusal(decision.first);
}

// One answer of `convert`: what was decided, or the reason in English why a
// position cannot be pressed, either with the hint where another numbering
// has the position. Whether it is a refusal of either kind.
template<typename Decision>
bool appendDecided(ByteBuffer &out, const Invocation &invocation, const std::variant<Decision, QString> &decided,
                   const QString &hint)
{
    const AnswerForm form = invocation.json ? AnswerForm::Json : AnswerForm::FieldLines;
    if (const QString *why = std::get_if<QString>(&decided)) {
        appendErrorAnswer(out, *why, form, 0, hint);
        return true;
    }
    const Decision &decision = std::get<Decision>(decided);
    appendAnswer(out, decision, form, invocation.text, hint);
    return isRefusal(decision);
}

// A list of references is answered part by part, in JSON a line each,
// without --json in blocks with an empty line between them; a refusal of
// any part exits as refused.
int convert(const Invocation &invocation)
{
    StandardOutput out;
    bool refused = false;
    if (!invocation.references.empty()) {
        for (const Reference &reference : invocation.references) {
            if (&reference != &invocation.references.front() && !invocation.json)
                out.buffer().append('\n');
            refused |= appendDecided(out.buffer(), invocation, decideReference(reference, invocation.numbering),
                                     referenceHint(reference, invocation.numbering));
        }
    } else {
        const auto read = ReadInput(invocation.unit, invocation.verse, QLocale());
        refused = appendDecided(out.buffer(), invocation,
                                decideInNumbering(invocation.numbering, invocation.mode, invocation.book, read),
                                elsewhereHint(invocation.numbering, invocation.mode, invocation.book, read));
    }
    out.endAnswer();
    return closed(out, refused ? Status::Refused : Status::Answered);
}

// Lines are answered as their bytes arrive, each into the block of output
// after the last; a write that fails ends the batch at once, a read that
// fails after the answers already made.
int batch(const Invocation &invocation)
{
    if (inputIsOutput()) {
        std::fputs("kavmelo-cli: input file is output file\n", stderr);
        return Status::StreamFault;
    }
    StandardOutput out(invocation.lineBuffered);
    const BatchReading reading(invocation.locale, invocation.numbering, invocation.text);
    const AnswerForm form = invocation.json ? AnswerForm::Json : AnswerForm::TableRow;
    int status = Status::Answered;
    const BatchInput::Take answerLine = [&](const BatchLine &line) {
        if (out.error())
            return;
        if (!appendBatchAnswer(out.buffer(), line, reading, form))
            status = Status::Refused;
        out.endAnswer();
    };
    BatchInput input;
    static char buffer[64 * 1024];
    qsizetype count = 0;
    while (!out.error() && (count = readStandardInput(buffer)) > 0)
        input.feed(QByteArrayView(buffer, count), answerLine);
    const int readError = errno;
    if (out.error())
        return closed(out, Status::StreamFault);
    if (count < 0) {
        closed(out, status);
        reportStreamError("read standard input", readError);
        return Status::StreamFault;
    }
    input.finish(answerLine);
    return closed(out, status);
}

int sedarim(const Invocation &invocation)
{
    StandardOutput out;
    if (!invocation.json)
        out.write(toTableHeading(sederFields(SederRow{})));
    for (const SederRow &row : sederRows(invocation.book))
        out.write(invocation.json ? toJsonLine(sederFields(row)) : toTableRow(sederFields(row)));
    return closed(out, Status::Answered);
}

int books(const Invocation &invocation)
{
    StandardOutput out;
    const QList<BookNames> &all = allBookNames();
    if (!invocation.json)
        out.write(toTableHeading(bookFields(all.first())));
    for (const BookNames &book : all)
        out.write(invocation.json ? toJsonLine(bookFields(book)) : toTableRow(bookFields(book)));
    return closed(out, Status::Answered);
}

// The days asked for, or today: the civil date of the local clock, which
// does not move on at nightfall.
int tanakhYomi(const Invocation &invocation)
{
    const QDate from = invocation.from.value_or(civilToday());
    const QDate to = invocation.to.value_or(from);
    if (from < CycleStart || from > CycleKnownUntil) {
        std::fputs("kavmelo-cli: today is outside the days the schedule knows\n", stderr);
        return Status::UsageFault;
    }
    StandardOutput out;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!invocation.ics && !invocation.json)
        out.write(tanakhYomiHeading());
    // A calendar begins with its first event: one without any is no
    // calendar file, and the range is refused instead.
    bool begun = false;
    for (QDate date = from; date <= to && !out.error(); date = date.addDays(1)) {
        const TanakhYomiDay day = tanakhYomiDay(date);
        if (invocation.ics && day.reading && !begun) {
            out.write(icsBegin());
            begun = true;
        }
        out.write(invocation.ics ? icsEvent(day, now) : invocation.json ? tanakhYomiJsonLine(day) : tanakhYomiRow(day));
    }
    if (invocation.ics && begun)
        out.write(icsEnd());
    if (invocation.ics && !begun && !out.error()) {
        const QString none = u"kavmelo-cli: no reading day from %1 to %2, and a calendar file needs one\n"_s.arg(
            from.toString(Qt::ISODate), to.toString(Qt::ISODate));
        std::fputs(none.toUtf8().constData(), stderr);
        return closed(out, Status::Refused);
    }
    return closed(out, Status::Answered);
}

// The Shabbat on or after the date asked for, or today, or each Shabbat of
// a range; or the parasha named.
int parasha(const Invocation &invocation)
{
    StandardOutput out;
    if (invocation.parasha) {
        out.write(parashaAnswer(*invocation.parasha, invocation.json));
        return closed(out, Status::Answered);
    }
    const QDate from = invocation.from.value_or(civilToday());
    // One day asks for the Shabbat on or after it, a range for those in it.
    const QDate to = invocation.to.value_or(from);
    ShabbatReading reading = shabbatReading(from, invocation.diaspora);
    do {
        out.write(shabbatReadingAnswer(reading, invocation.diaspora, invocation.json));
        reading = shabbatReading(reading.shabbat.addDays(1), invocation.diaspora);
    } while (reading.shabbat <= to && !out.error());
    return closed(out, Status::Answered);
}

// Every verse of the passage; a reference that names none is answered as
// convert answers it, with its reason.
int read(const Invocation &invocation)
{
    const auto span = readPassage(invocation.words.toStdU16String());
    StandardOutput out;
    if (const std::string *why = std::get_if<std::string>(&span)) {
        appendErrorAnswer(out.buffer(), QString::fromStdString(*why),
                          invocation.json ? AnswerForm::Json : AnswerForm::TableRow);
        out.endAnswer();
        return closed(out, Status::Refused);
    }
    appendPassageVerses(out.buffer(), passageVerses(std::get<PassageSpan>(span)), *invocation.text, invocation.json);
    out.endAnswer();
    return closed(out, Status::Answered);
}

// What a search says on standard error: how many verses, or why none is
// listed.
QString searchReport(const SearchAnswer &answer, const QString &words)
{
    switch (answer.outcome) {
    case SearchOutcome::Found:
        return answer.count == 1 ? u"1 verse found"_s : u"%1 verses found"_s.arg(answer.count);
    case SearchOutcome::NothingFound:
        return u"no verse holds %1"_s.arg(words);
    case SearchOutcome::TooShort:
        return u"too short: type at least %1 letters"_s.arg(SearchMinimumLetters);
    case SearchOutcome::TooMany:
        return u"too many: %1 verses hold %2, more than the %3 listed; add a word or --book"_s.arg(
            QString::number(answer.count), words, QString::number(SearchCap));
    }
    return {};
}

int search(const Invocation &invocation)
{
    const std::u16string words = invocation.words.toStdU16String();
    const SearchAnswer answer = searchVerses(words, invocation.within);
    StandardOutput out;
    appendVersesFound(out.buffer(), answer.verses, *invocation.text, invocation.json);
    out.endAnswer();
    const int status = closed(out, answer.outcome == SearchOutcome::Found ? Status::Answered : Status::Refused);
    const QString report = u"kavmelo-cli: "_s + searchReport(answer, invocation.words) + u"\n"_s;
    std::fputs(report.toLocal8Bit().constData(), stderr);
    return status;
}

int text(const QString &text)
{
    StandardOutput out;
    out.write(text.toUtf8());
    return closed(out, Status::Answered);
}

} // namespace

// The one throw clang-tidy sees is std::get of the invocation, which is there
// once the usage error is answered.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char **argv)
{
    guardStandardStreams();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += typedText(argv[i]);

    const auto parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        const QString text =
            u"kavmelo-cli: "_s + error->what + u"\nkavmelo-cli --help tells the commands and options.\n"_s;
        std::fputs(text.toUtf8().constData(), stderr);
        return Status::UsageFault;
    }
    const Invocation &invocation = std::get<Invocation>(parsed);
    switch (invocation.command) {
    case Command::Convert:
        return convert(invocation);
    case Command::Batch:
        return batch(invocation);
    case Command::Sedarim:
        return sedarim(invocation);
    case Command::Books:
        return books(invocation);
    case Command::TanakhYomi:
        return tanakhYomi(invocation);
    case Command::Parasha:
        return parasha(invocation);
    case Command::Read:
        return read(invocation);
    case Command::Search:
        return search(invocation);
    case Command::Help:
        return text(helpText());
    case Command::Version:
        return text(versionText());
    }
    return Status::UsageFault;
}
