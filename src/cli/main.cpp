// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_line.h"
#include "cli/command_line.h"
#include "cli/sedarim_table.h"

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Standard output is fully buffered when it goes to a file or a pipe, so a
// long batch is written in large blocks.
void write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
}

QByteArray formatted(const Fields &fields, bool json, QByteArray (*plain)(const Fields &))
{
    return json ? ToJsonLine(fields) : plain(fields);
}

int convert(const Invocation &invocation)
{
    const Answer answer = AnswerPress(invocation.mode, invocation.book, invocation.unit, invocation.verse);
    write(formatted(AnswerFields(answer), invocation.json, ToFieldLines));
    return answer.refused() ? 1 : 0;
}

int batch(bool json)
{
    char *line = nullptr;
    std::size_t capacity = 0;
    qint64 lineNumber = 0;
    for (ssize_t length; (length = getline(&line, &capacity, stdin)) > 0;) {
        if (line[length - 1] == '\n')
            --length;
        const Answer answer = AnswerBatchLine(QByteArrayView(line, length), ++lineNumber);
        // An error row carries the name of its one field, so that it cannot
        // be taken for a conversion row.
        write(formatted(AnswerFields(answer), json, answer.refused() ? ToFieldLines : ToTableRow));
    }
    std::free(line);
    return 0;
}

int sedarim(const Invocation &invocation)
{
    const QList<SederRow> rows = SederRows(invocation.book);
    if (!invocation.json)
        write(ToTableHeading(SederFields(SederRow{})));
    for (const SederRow &row : rows)
        write(formatted(SederFields(row), invocation.json, ToTableRow));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);

    const auto parsed = ParseCommandLine(arguments);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        const QString text = u"kavmelo-cli: "_s + error->what + u"\n"_s + UsageText();
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return 2;
    }
    const Invocation &invocation = std::get<Invocation>(parsed);
    switch (invocation.command) {
    case Command::Convert:
        return convert(invocation);
    case Command::Batch:
        return batch(invocation.json);
    case Command::Sedarim:
        return sedarim(invocation);
    case Command::Help:
        write(HelpText().toUtf8());
        return 0;
    }
    return 2;
}
