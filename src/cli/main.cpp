// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_answers.h"
#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "cli/command_line.h"
#include "cli/named_locale.h"
#include "cli/standard_streams.h"
#include "conversion/input_reading.h"
#include "text/strings.h"
#include "text/utf8.h"
#include "writers/answer.h"
#include "writers/books_table.h"
#include "writers/ics_calendar.h"
#include "writers/numbering_input.h"
#include "writers/parasha_answer.h"
#include "writers/passage_answer.h"
#include "writers/reference_answer.h"
#include "writers/sedarim_table.h"
#include "writers/tanakh_yomi_answer.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

using namespace Kavmelo;
using namespace std::literals;

namespace {

// The exit statuses that the manual page lists.
namespace Status {
constexpr int Answered = 0, Refused = 1, UsageFault = 2, StreamFault = 3;
}

// The day after `date`.
// Standard output closed, with the status reached so far; a failed write
// wins over everything else.
int closed(StandardOutput &out, int status)
{
    // The status counts only once close() has succeeded, so each command returns through here
    // instead of returning its status directly.
    if (out.close())
        return status;
    reportStreamError("write standard output", *out.error());
    return Status::StreamFault;
}

void appendAnswer(ByteBuffer &out, const PressDecision &decision, AnswerForm form, std::optional<TextForm> text,
                  std::u16string_view hint)
{
    appendHintedPressAnswer(out, decision, form, text, hint);
}

void appendAnswer(ByteBuffer &out, const ReferenceDecision &decision, AnswerForm form, std::optional<TextForm> text,
                  std::u16string_view hint)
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
bool appendDecided(ByteBuffer &out, const Invocation &invocation, const std::variant<Decision, std::u16string> &decided,
                   std::u16string_view hint)
{
    const AnswerForm form = invocation.json ? AnswerForm::Json : AnswerForm::FieldLines;
    if (const std::u16string *why = std::get_if<std::u16string>(&decided)) {
        appendErrorAnswer(out, *why, form, 0, hint);
        return true;
    }
    const Decision &decision = std::get<Decision>(decided);
    appendAnswer(out, decision, form, invocation.text, hint);
    return isRefusal(decision);
}

// A list of references is answered part by part, in JSON a line each,
// without --json in blocks with an empty line between them; a refusal of
// any part exits as refused. UNIT and VERSE are read as the window reads
// them, in the user's locale.
int answerConvert(const Invocation &invocation)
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
        const auto read = ReadInput(invocation.unit, invocation.verse, userLocaleReading());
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
int answerBatch(const Invocation &invocation)
{
    if (inputIsOutput()) {
        std::fputs("kavmelo-cli: input file is output file\n", stderr);
        return Status::StreamFault;
    }
    StandardOutput out(invocation.lineBuffered);
    const BatchReading reading(*invocation.locale, invocation.numbering, invocation.text);
    BatchAnswers answers(reading, invocation.json ? AnswerForm::Json : AnswerForm::TableRow);
    int status = Status::Answered;
    const BatchInput::Take answerLine = [&](const BatchLine &line) {
        if (out.error())
            return;
        if (!answers.append(out.buffer(), line))
            status = Status::Refused;
        out.endAnswer();
    };
    BatchInput input;
    static char buffer[64 * 1024];
    std::ptrdiff_t count = 0;
    while (!out.error() && (count = readStandardInput(buffer)) > 0)
        input.feed(std::string_view(buffer, std::size_t(count)), answerLine);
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

int answerSedarim(const Invocation &invocation)
{
    StandardOutput out;
    if (!invocation.json)
        out.write(toTableHeading(sederFields(SederRow{})));
    for (const SederRow &row : sederRows(invocation.book))
        out.write(invocation.json ? toJsonLine(sederFields(row)) : toTableRow(sederFields(row)));
    return closed(out, Status::Answered);
}

int answerBooks(const Invocation &invocation)
{
    StandardOutput out;
    const std::vector<BookNames> &all = allBookNames();
    if (!invocation.json)
        out.write(toTableHeading(bookFields(all.front())));
    for (const BookNames &book : all)
        out.write(invocation.json ? toJsonLine(bookFields(book)) : toTableRow(bookFields(book)));
    return closed(out, Status::Answered);
}

// The days asked for, or today: the civil date of the local clock, which
// does not move on at nightfall.
int answerTanakhYomi(const Invocation &invocation)
{
    const CivilDate from = invocation.from.value_or(civilToday());
    const CivilDate to = invocation.to.value_or(from);
    if (from < CycleStart || from > CycleKnownUntil) {
        std::fputs("kavmelo-cli: today is outside the days the schedule knows\n", stderr);
        return Status::UsageFault;
    }
    StandardOutput out;
    const std::time_t now = std::time(nullptr);
    if (!invocation.ics && !invocation.json)
        out.write(tanakhYomiHeading());
    // A calendar begins with its first event: one without any is no
    // calendar file, and the range is refused instead.
    bool begun = false;
    for (CivilDate date = from; date <= to && !out.error(); date = nextDay(date)) {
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
        const std::u16string none = arg(u"kavmelo-cli: no reading day from %1 to %2, and a calendar file needs one\n",
                                        {isoText(from), isoText(to)});
        std::fputs(toUtf8(none).c_str(), stderr);
        return closed(out, Status::Refused);
    }
    return closed(out, Status::Answered);
}

// The Shabbat on or after the date asked for, or today, or each Shabbat of
// a range; or the parasha named.
int answerParasha(const Invocation &invocation)
{
    StandardOutput out;
    if (invocation.parasha) {
        out.write(parashaAnswer(*invocation.parasha, invocation.json));
        return closed(out, Status::Answered);
    }
    const CivilDate from = invocation.from.value_or(civilToday());
    // One day asks for the Shabbat on or after it, a range for those in it.
    const CivilDate to = invocation.to.value_or(from);
    ShabbatReading reading = shabbatReading(from, invocation.diaspora);
    do {
        out.write(shabbatReadingAnswer(reading, invocation.diaspora, invocation.json));
        reading = shabbatReading(nextDay(reading.shabbat), invocation.diaspora);
    } while (reading.shabbat <= to && !out.error());
    return closed(out, Status::Answered);
}

// Every verse of the passage; a reference that names none is answered as
// convert answers it, with its reason.
int answerRead(const Invocation &invocation)
{
    const auto span = readPassage(invocation.words);
    StandardOutput out;
    if (const std::string *why = std::get_if<std::string>(&span)) {
        appendErrorAnswer(out.buffer(), fromUtf8(*why), invocation.json ? AnswerForm::Json : AnswerForm::TableRow);
        out.endAnswer();
        return closed(out, Status::Refused);
    }
    appendPassageVerses(out.buffer(), passageVerses(std::get<PassageSpan>(span)), *invocation.text, invocation.json);
    out.endAnswer();
    return closed(out, Status::Answered);
}

// What a search says on standard error: how many verses, or why none is
// listed.
std::u16string searchReport(const SearchAnswer &answer, std::u16string_view words)
{
    switch (answer.outcome) {
    case SearchOutcome::Found:
        return answer.count == 1 ? u"1 verse found"s : arg(u"%1 verses found", {number(answer.count)});
    case SearchOutcome::NothingFound:
        return arg(u"no verse holds %1", {words});
    case SearchOutcome::TooShort:
        return arg(u"too short: type at least %1 letters", {number(SearchMinimumLetters)});
    case SearchOutcome::TooMany:
        return arg(u"too many: %1 verses hold %2, more than the %3 listed; add a word or --book",
                   {number(answer.count), words, number(SearchCap)});
    }
    return {};
}

int answerSearch(const Invocation &invocation)
{
    const SearchAnswer answer = searchVerses(invocation.words, invocation.within);
    StandardOutput out;
    appendVersesFound(out.buffer(), answer.verses, *invocation.text, invocation.json);
    out.endAnswer();
    const int status = closed(out, answer.outcome == SearchOutcome::Found ? Status::Answered : Status::Refused);
    const std::u16string report = u"kavmelo-cli: "s + searchReport(answer, invocation.words) + u"\n"s;
    std::fputs(toUtf8(report).c_str(), stderr);
    return status;
}

int answerText(const std::string &text)
{
    StandardOutput out;
    out.write(text);
    return closed(out, Status::Answered);
}

} // namespace

// The one throw clang-tidy sees is std::get of the invocation, which is there
// once the usage error is answered.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char **argv)
{
    guardStandardStreams();
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(typedText(argv[i]));

    const auto parsed = parseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        const std::u16string text =
            u"kavmelo-cli: "s + error->what + u"\nkavmelo-cli --help tells the commands and options.\n"s;
        std::fputs(toUtf8(text).c_str(), stderr);
        return Status::UsageFault;
    }
    const Invocation &invocation = std::get<Invocation>(parsed);
    switch (invocation.command) {
    case Command::Convert:
        return answerConvert(invocation);
    case Command::Batch:
        return answerBatch(invocation);
    case Command::Sedarim:
        return answerSedarim(invocation);
    case Command::Books:
        return answerBooks(invocation);
    case Command::TanakhYomi:
        return answerTanakhYomi(invocation);
    case Command::Parasha:
        return answerParasha(invocation);
    case Command::Read:
        return answerRead(invocation);
    case Command::Search:
        return answerSearch(invocation);
    case Command::Help:
        return answerText(helpText());
    case Command::Version:
        return answerText(versionText());
    }
    return Status::UsageFault;
}
