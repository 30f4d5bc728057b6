// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_input.h"
#include "cli/batch_line.h"
#include "cli/book_names.h"
#include "cli/command_line.h"
#include "cli/sedarim_table.h"
#include "cli/standard_streams.h"

#include <cerrno>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

enum Status { Answered = 0, Refused = 1, UsageFault = 2, StreamFault = 3 };

// Plain text gives an error its one field: a batch line's number stands in
// the error's own text.
void appendFormatted(QByteArray &out, const Answer &answer, bool json, void (*plain)(QByteArray &, const Fields &))
{
    const Fields fields = AnswerFields(answer);
    if (json)
        AppendJsonLine(out, fields);
    else if (answer.refused())
        AppendFieldLines(out, fields.first(1));
    else
        plain(out, fields);
}

// Standard output closed, with the status reached so far; a failed write
// wins over everything else.
int closed(StandardOutput &out, int status)
{
    if (out.close())
        return status;
    ReportStreamError("write standard output", *out.error());
    return StreamFault;
}

int convert(const Invocation &invocation)
{
    StandardOutput out;
    const TablesTyping typed = invocation.mode == ModePrkToSdr
        ? TypedInTables(invocation.numbering, invocation.book, invocation.unit, invocation.verse)
        : TablesTyping{invocation.unit, invocation.verse, {}};
    const Answer answer = typed.error.isEmpty() ? AnswerPress(invocation.mode, invocation.book, typed.unit, typed.verse)
                                                : ErrorAnswer(typed.error);
    QByteArray text;
    appendFormatted(text, answer, invocation.json, AppendFieldLines);
    out.write(text);
    return closed(out, answer.refused() ? Refused : Answered);
}

// Lines are answered as their bytes arrive; a write that fails ends the batch
// at once, a read that fails after the answers already made.
int batch(const Invocation &invocation)
{
    StandardOutput out(invocation.lineBuffered);
    int status = Answered;
    QByteArray row;
    row.reserve(1024);
    const BatchInput::Take answerLine = [&](const BatchLine &line) {
        if (out.error())
            return;
        const Answer answer = AnswerBatchLine(line, invocation.locale, invocation.numbering);
        if (answer.lineUnread)
            status = Refused;
        // An error row carries the name of its one field, so that it cannot
        // be taken for a conversion row.
        row.resize(0);
        appendFormatted(row, answer, invocation.json, AppendTableRow);
        out.write(row);
    };
    BatchInput input;
    char buffer[64 * 1024];
    qsizetype count = 0;
    while (!out.error() && (count = ReadStandardInput(buffer)) > 0)
        input.feed(QByteArrayView(buffer, count), answerLine);
    const int readError = errno;
    if (out.error())
        return closed(out, StreamFault);
    if (count < 0) {
        closed(out, status);
        ReportStreamError("read standard input", readError);
        return StreamFault;
    }
    input.finish(answerLine);
    return closed(out, status);
}

int sedarim(const Invocation &invocation)
{
    StandardOutput out;
    if (!invocation.json)
        out.write(ToTableHeading(SederFields(SederRow{})));
    for (const SederRow &row : SederRows(invocation.book))
        out.write(invocation.json ? ToJsonLine(SederFields(row)) : ToTableRow(SederFields(row)));
    return closed(out, Answered);
}

int books(const Invocation &invocation)
{
    StandardOutput out;
    const QList<BookNames> &all = AllBookNames();
    if (!invocation.json)
        out.write(ToTableHeading(BookFields(all.first())));
    for (const BookNames &book : all)
        out.write(invocation.json ? ToJsonLine(BookFields(book)) : ToTableRow(BookFields(book)));
    return closed(out, Answered);
}

int text(const QString &text)
{
    StandardOutput out;
    out.write(text.toUtf8());
    return closed(out, Answered);
}

} // namespace

// The one throw clang-tidy sees is std::get of the invocation, which is there
// once the usage error is answered.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char **argv)
{
    GuardStandardStreams();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);

    const auto parsed = ParseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        const QString text = u"kavmelo-cli: "_s + error->what + u"\n"_s + UsageText();
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return UsageFault;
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
    case Command::Help:
        return text(HelpText());
    case Command::Version:
        return text(VersionText());
    }
    return UsageFault;
}
