// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/arguments.h"

using namespace Qt::StringLiterals;

namespace {

// The words of a command line: options apart, the rest in order. "--" ends
// the options, so that a unit or verse may be typed that looks like one.
struct Words
{
    QStringList positional;
    QStringList options;
};

Words splitWords(const QStringList &arguments)
{
    Words words;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == u"--")
            optionsEnded = true;
        else if (!optionsEnded && (argument.startsWith(u"--") || argument == u"-h"))
            words.options += argument;
        else
            words.positional += argument;
    }
    return words;
}

std::variant<Invocation, UsageError> readConvert(Invocation invocation, const QStringList &positional,
                                                 const QStringList &directions)
{
    if (directions.size() != 1)
        return UsageError{u"convert needs one of --to-chapters and --to-sedarim"_s};
    invocation.mode = directions.first() == u"--to-chapters" ? ModeSdrToPrk : ModePrkToSdr;
    if (positional.size() != 4)
        return UsageError{u"convert needs BOOK, UNIT and VERSE"_s};
    invocation.book = ReadBook(invocation.mode, positional[1]);
    if (invocation.book == 0)
        return UsageError{NoSuchBook(invocation.mode)};
    invocation.unit = positional[2];
    invocation.verse = positional[3];
    return invocation;
}

std::variant<Invocation, UsageError> readSedarim(Invocation invocation, const QStringList &positional)
{
    if (positional.size() > 2)
        return UsageError{u"sedarim takes at most one BOOK"_s};
    if (positional.size() == 2) {
        invocation.book = ReadBook(ModeSdrToPrk, positional[1]);
        if (invocation.book == 0)
            return UsageError{NoSuchBook(ModeSdrToPrk)};
    }
    return invocation;
}

} // namespace

std::variant<Invocation, UsageError> ParseCommandLine(const QStringList &arguments)
{
    const Words words = splitWords(arguments);
    Invocation invocation;
    QStringList directions;
    for (const QString &option : words.options) {
        if (option == u"--help" || option == u"-h")
            return invocation;
        if (option == u"--json")
            invocation.json = true;
        else if (option == u"--to-chapters" || option == u"--to-sedarim")
            directions += option;
        else
            return UsageError{u"unknown option %1"_s.arg(option)};
    }
    if (words.positional.isEmpty())
        return UsageError{u"no command given"_s};

    const QString &command = words.positional.first();
    if (command != u"convert" && !directions.isEmpty())
        return UsageError{u"--to-chapters and --to-sedarim belong to convert"_s};
    if (command == u"convert") {
        invocation.command = Command::Convert;
        return readConvert(invocation, words.positional, directions);
    }
    if (command == u"batch") {
        invocation.command = Command::Batch;
        if (words.positional.size() > 1)
            return UsageError{u"batch reads its positions from standard input"_s};
        return invocation;
    }
    if (command == u"sedarim") {
        invocation.command = Command::Sedarim;
        return readSedarim(invocation, words.positional);
    }
    return UsageError{u"unknown command %1"_s.arg(command)};
}

QString UsageText()
{
    return u"Usage: kavmelo-cli convert --to-chapters|--to-sedarim BOOK UNIT VERSE [--json]\n"
           u"       kavmelo-cli batch [--json] < LINES\n"
           u"       kavmelo-cli sedarim [BOOK] [--json]\n"
           u"       kavmelo-cli --help\n"_s;
}

QString HelpText()
{
    return u"kavmelo-cli converts positions in the Hebrew Bible between sedarim and chapters,\n"
           u"with the answers, notes and messages of Kavmelo's verse window.\n"
           u"\n"_s
        + UsageText()
        + u"\n"
          u"convert --to-chapters BOOK UNIT VERSE\n"
          u"    From sedarim: BOOK is a seder-book, 1 to 24 or its name; UNIT a seder\n"
          u"    (a lament of Lamentations). For Ruth and Song of Songs, which have no\n"
          u"    sedarim, UNIT goes into the window's hidden unit field: א answers as\n"
          u"    the window does after choosing the book (chapter in letters), 1 as it\n"
          u"    does after another search (chapter in digits).\n"
          u"convert --to-sedarim BOOK UNIT VERSE\n"
          u"    From chapters: BOOK is a chapter-book, 1 to 39 or its name; UNIT a chapter.\n"
          u"    UNIT and VERSE are read as the window's two fields: digits or Hebrew-letter\n"
          u"    numerals; a result is written in letters where its field was. A position\n"
          u"    the window refuses is answered with the text of its message box, and the\n"
          u"    exit status is 1.\n"
          u"batch\n"
          u"    Reads lines DIRECTION<TAB>BOOK<TAB>UNIT<TAB>VERSE, DIRECTION to-chapters or\n"
          u"    to-sedarim, and writes one answer a line, in order. UNIT and VERSE are\n"
          u"    taken as they stand, blanks included. A line that cannot be read is\n"
          u"    answered with an error naming its number; the others go on.\n"
          u"sedarim [BOOK]\n"
          u"    Every seder of every seder-book, or of one: seder-book, seder, size, and\n"
          u"    its first and last verse as chapter-book, chapter and verse.\n"
          u"\n"
          u"Options:\n"
          u"    --json   each answer as one JSON object on a line:\n"
          u"             {\"book\", \"book_name\", \"unit\", \"verse\", \"unit_text\", \"verse_text\",\n"
          u"              \"message\", \"opening\"} or {\"error\"}; for sedarim {\"seder_book\",\n"
          u"              \"seder\", \"size\", \"first_book\", \"first_chapter\", \"first_verse\",\n"
          u"              \"last_book\", \"last_chapter\", \"last_verse\"}\n"
          u"             Without it: one field a line (key, tab, value) for convert, one\n"
          u"             tab-separated answer a line for batch, a table with a heading line\n"
          u"             for sedarim. The lines of a seder opening are joined by \" / \".\n"
          u"    --help   this text\n"
          u"\n"
          u"Exit status: 0 answered, 1 convert refused the position, 2 usage error.\n"_s;
}
