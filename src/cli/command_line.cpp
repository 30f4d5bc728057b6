// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "cli/book_names.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The words of a command line: options apart, the rest in order. "--" ends
// the options, so that a unit or verse may be typed that looks like one.
struct Words
{
    QStringList positional;
    QStringList options;
    std::optional<QString> localeName; // --locale NAME or --locale=NAME
    std::optional<QString> numberingName; // --numbering NAME or --numbering=NAME
};

std::variant<Words, UsageError> splitWords(const QStringList &arguments)
{
    Words words;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == u"--locale") {
            if (++i == arguments.size())
                return UsageError{u"--locale needs a NAME"_s};
            words.localeName = arguments[i];
        } else if (!optionsEnded && argument.startsWith(u"--locale=")) {
            words.localeName = argument.sliced(9);
        } else if (!optionsEnded && argument == u"--numbering") {
            if (++i == arguments.size())
                return UsageError{u"--numbering needs a NAME: tables, wlc or kjv"_s};
            words.numberingName = arguments[i];
        } else if (!optionsEnded && argument.startsWith(u"--numbering=")) {
            words.numberingName = argument.sliced(12);
        } else if (!optionsEnded && (argument.startsWith(u"--") || argument == u"-h" || argument == u"-V")) {
            words.options += argument;
        } else {
            words.positional += argument;
        }
    }
    return words;
}

// A name that Qt does not know would silently read numbers in the C locale.
std::optional<QLocale> readLocale(const QString &name)
{
    const QLocale locale(name);
    if (locale.language() == QLocale::C && name != u"C" && name != u"POSIX")
        return std::nullopt;
    return locale;
}

std::optional<Numbering> readNumbering(const QString &name)
{
    if (name == u"tables")
        return Numbering::Tables;
    if (name == u"wlc")
        return Numbering::Leningrad;
    if (name == u"kjv")
        return Numbering::English;
    return std::nullopt;
}

std::variant<Invocation, UsageError> readConvert(Invocation invocation, const QStringList &positional,
                                                 const QStringList &directions)
{
    if (directions.size() != 1)
        return UsageError{u"convert needs one of --to-chapters and --to-sedarim"_s};
    invocation.mode = directions.first() == u"--to-chapters" ? ModeSdrToPrk : ModePrkToSdr;
    if (invocation.mode == ModeSdrToPrk && invocation.numbering != Numbering::Tables)
        return UsageError{u"--numbering belongs to --to-sedarim: the seder side has one numbering"_s};
    if (positional.size() != 4)
        return UsageError{u"convert needs BOOK, UNIT and VERSE"_s};
    const FoundBook book = FindBook(invocation.mode, positional[1]);
    if (book.book == 0)
        return UsageError{book.error};
    invocation.book = book.book;
    invocation.unit = positional[2];
    invocation.verse = positional[3];
    return invocation;
}

std::variant<Invocation, UsageError> readSedarim(Invocation invocation, const QStringList &positional)
{
    if (positional.size() > 2)
        return UsageError{u"sedarim takes at most one BOOK"_s};
    if (positional.size() == 2) {
        const FoundBook book = FindBook(ModeSdrToPrk, positional[1]);
        if (book.book == 0)
            return UsageError{book.error};
        invocation.book = book.book;
    }
    return invocation;
}

} // namespace

std::variant<Invocation, UsageError> ParseCommandLine(const QStringList &arguments)
{
    const auto split = splitWords(arguments);
    if (const auto *error = std::get_if<UsageError>(&split))
        return *error;
    const Words &words = std::get<Words>(split);
    Invocation invocation;
    QStringList directions;
    for (const QString &option : words.options) {
        if (option == u"--help" || option == u"-h")
            return invocation;
        if (option == u"--version" || option == u"-V") {
            invocation.command = Command::Version;
            return invocation;
        }
        if (option == u"--json")
            invocation.json = true;
        else if (option == u"--line-buffered")
            invocation.lineBuffered = true;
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
    if (command != u"batch" && (invocation.lineBuffered || words.localeName))
        return UsageError{u"--line-buffered and --locale belong to batch"_s};
    if (words.localeName) {
        const std::optional<QLocale> locale = readLocale(*words.localeName);
        if (!locale)
            return UsageError{u"no locale named %1"_s.arg(*words.localeName)};
        invocation.locale = *locale;
    }
    if (words.numberingName) {
        if (command != u"convert" && command != u"batch")
            return UsageError{u"--numbering belongs to convert --to-sedarim and batch"_s};
        const std::optional<Numbering> numbering = readNumbering(*words.numberingName);
        if (!numbering)
            return UsageError{u"no numbering named %1: tables, wlc or kjv"_s.arg(*words.numberingName)};
        invocation.numbering = *numbering;
    }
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
    if (command == u"books") {
        invocation.command = Command::Books;
        if (words.positional.size() > 1)
            return UsageError{u"books takes no BOOK"_s};
        return invocation;
    }
    return UsageError{u"unknown command %1"_s.arg(command)};
}

QString UsageText()
{
    return u"Usage: kavmelo-cli convert --to-chapters BOOK UNIT VERSE [--json]\n"
           u"       kavmelo-cli convert --to-sedarim BOOK UNIT VERSE [--json]\n"
           u"                           [--numbering NAME]\n"
           u"       kavmelo-cli batch [--json] [--line-buffered] [--locale NAME]\n"
           u"                         [--numbering NAME] < LINES\n"
           u"       kavmelo-cli sedarim [BOOK] [--json]\n"
           u"       kavmelo-cli books [--json]\n"
           u"       kavmelo-cli --help | --version\n"_s;
}

QString HelpText()
{
    return u"kavmelo-cli converts positions in the Hebrew Bible between sedarim and chapters,\n"
           u"with the answers, notes and messages of Kavmelo's verse window.\n"
           u"\n"_s
        + UsageText()
        + u"\n"
          u"convert --to-chapters BOOK UNIT VERSE\n"
          u"    From sedarim: BOOK is a seder-book, 1 to 24 or a name; UNIT a seder\n"
          u"    (a lament of Lamentations). For Ruth and Song of Songs, which have no\n"
          u"    sedarim, UNIT goes into the window's hidden unit field: א answers as\n"
          u"    the window does after choosing the book (chapter in letters), 1 as it\n"
          u"    does after another search (chapter in digits).\n"
          u"convert --to-sedarim BOOK UNIT VERSE\n"
          u"    From chapters: BOOK is a chapter-book, 1 to 39 or a name; UNIT a chapter,\n"
          u"    and VERSE a verse, of the tables unless --numbering names another.\n"
          u"    UNIT and VERSE are read as the window's two fields: digits or Hebrew-letter\n"
          u"    numerals, numbers in the user's locale; a result is written in letters\n"
          u"    where its field was. A position the window refuses is answered with the\n"
          u"    text of its message box, and the exit status is 1.\n"
          u"batch\n"
          u"    Reads lines DIRECTION<TAB>BOOK<TAB>UNIT<TAB>VERSE, DIRECTION to-chapters or\n"
          u"    to-sedarim, and writes one answer a line, in order. UNIT and VERSE are\n"
          u"    taken as they stand, blanks included, their numbers read in the C locale\n"
          u"    (\"1000\", not \"1,000\" or \"1.000\") unless --locale NAME is given. Lines\n"
          u"    end in LF, CR LF or a lone CR; a byte-order mark is dropped at the start\n"
          u"    of the input only. A line that cannot be read (wrong fields, an unknown\n"
          u"    BOOK, longer than 65536 bytes) is answered with an error naming its\n"
          u"    number; the others go on. --numbering applies to every to-sedarim line.\n"
          u"sedarim [BOOK]\n"
          u"    Every seder of every seder-book, or of one: seder-book, seder, size, its\n"
          u"    first and last verse as chapter-book, chapter and verse, then its first\n"
          u"    and last verse as OSIS references in the wlc numbering, then in kjv.\n"
          u"books\n"
          u"    Both book lists, a heading line then one row a book, tab-separated:\n"
          u"    division (seder-book or chapter-book), number, stored name, English name,\n"
          u"    OSIS identifier (chapter-books only) and every accepted spelling,\n"
          u"    separated by \";\".\n"
          u"\n"
          u"BOOK is a book's number, or any spelling that books lists for it: the stored\n"
          u"name, full and defective Hebrew spellings (תהלים or תהילים), the English name,\n"
          u"the Hebrew name transliterated (Bereshit, Tehillim, Shir HaShirim) and, for a\n"
          u"chapter-book, its OSIS identifier (Gen, 1Sam, Ps), SBL abbreviation (1 Sam,\n"
          u"Pss, Qoh), Paratext code (EXO, 1SA, SNG) and Roman or spelled-out numeral\n"
          u"(II Kings, Second Kings); Latin letters in either case, a trailing full stop\n"
          u"and blanks after a numeral ignored (Gen., 1  Sam). A name of the other list\n"
          u"is an error that names the books it corresponds to (שמואל from chapters\n"
          u"could mean 1 Samuel or 2 Samuel).\n"
          u"\n"
          u"Each conversion answer ends with \"osis\" and \"kjv\": its chapter-and-verse side\n"
          u"(the position typed from chapters or found from sedarim) as OSIS references\n"
          u"(Gen.27.1) to hand to Bible programs, in two numberings that differ from the\n"
          u"tables'. \"osis\" is in the Leningrad numbering of the Masoretic text (wlc),\n"
          u"that of Hebrew Bibles and Bible programs: the tables close Genesis 31 a verse\n"
          u"later (31:55 is Gen.32.1), count the four short commandments of Exodus 20 and\n"
          u"Deuteronomy 5 as one verse (Exod.20.13-Exod.20.16), lack Joshua 21:36-37 and\n"
          u"close Numbers 25, 1 Samuel 23 and Jeremiah 30 elsewhere. \"kjv\" is in the\n"
          u"numbering of English Bibles, from the King James Version on: there a psalm's\n"
          u"title is unnumbered (\"kjv\" is empty), some sixty chapters end elsewhere\n"
          u"(Malachi 3:19 is Mal.4.1) and seven verses are divided otherwise. A verse of\n"
          u"the tables that is several verses there, or parts of them, is a range.\n"
          u"Genesis 32:33 and Nehemiah 7:73 of other editions give the references of\n"
          u"the verse found.\n"
          u"\n"
          u"Options:\n"
          u"    --json   each answer as one JSON object on a line:\n"
          u"             {\"book\", \"book_name\", \"unit\", \"verse\", \"unit_text\", \"verse_text\",\n"
          u"              \"message\", \"opening\", \"osis\", \"kjv\"}; a refusal {\"error\"}; a\n"
          u"              batch line that cannot be read, or a verse its numbering lacks,\n"
          u"              {\"error\", \"line\"}; for sedarim\n"
          u"              {\"seder_book\", \"seder\", \"size\", \"first_book\", \"first_chapter\",\n"
          u"              \"first_verse\", \"last_book\", \"last_chapter\", \"last_verse\",\n"
          u"              \"first_osis\", \"last_osis\", \"first_kjv\", \"last_kjv\"}; for books\n"
          u"              {\"division\", \"number\",\n"
          u"              \"name\", \"english\", \"osis\", \"spellings\": [...]}\n"
          u"             Without it: one field a line (key, tab, value) for convert, one\n"
          u"             tab-separated answer a line for batch (the fields in the order\n"
          u"             above, an empty column for an empty \"kjv\"), a table with a heading\n"
          u"             line for sedarim and books. The lines of a seder opening are joined\n"
          u"             by \" / \".\n"
          u"    --line-buffered\n"
          u"             batch: write out each answer at once, so that a program can send\n"
          u"             one line and read its answer before the next; a line ending in a\n"
          u"             lone CR is answered as soon as the CR arrives\n"
          u"    --locale NAME\n"
          u"             batch: read the numbers of UNIT and VERSE in locale NAME (de_DE)\n"
          u"    --numbering NAME\n"
          u"             convert --to-sedarim, batch: read chapter and verse in numbering\n"
          u"             NAME: tables (the window's, the default), wlc (that of \"osis\") or\n"
          u"             kjv (that of \"kjv\"). A verse is answered as the tables' verse\n"
          u"             that holds it, the first where two share it; a chapter or verse\n"
          u"             that NAME lacks, or one the tables do not count (Joshua 21:36-37\n"
          u"             in wlc), is refused in English (\"Exodus 20 has 26 verses in the\n"
          u"             wlc numbering\")\n"
          u"    -h, --help     this text\n"
          u"    -V, --version  the program's name and version\n"
          u"\n"
          u"Exit status:\n"
          u"    0  every position answered\n"
          u"    1  convert: the position was refused; batch: a line could not be read\n"
          u"       (after answering every line; a refused position, in any numbering, is\n"
          u"       an answer)\n"
          u"    2  usage error\n"
          u"    3  standard input could not be read or standard output written (before 1)\n"_s;
}

QString VersionText()
{
    return u"kavmelo-cli " KAVMELO_VERSION "\n"_s;
}
