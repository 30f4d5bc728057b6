// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "annotations/tanakh_yomi.h"
#include "cli/numbering_input.h"
#include "forms/book_names.h"
#include "forms/quotation.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// The options of every command; which command each belongs to is checked
// once the command is known.
struct Options
{
    QCommandLineOption help{{u"h"_s, u"help"_s}};
    QCommandLineOption version{{u"V"_s, u"v"_s, u"version"_s}};
    QCommandLineOption json{u"json"_s};
    QCommandLineOption lineBuffered{u"line-buffered"_s};
    QCommandLineOption toChapters{u"to-chapters"_s};
    QCommandLineOption toSedarim{u"to-sedarim"_s};
    QCommandLineOption locale{u"locale"_s, QString(), u"NAME"_s};
    QCommandLineOption numbering{u"numbering"_s, QString(), u"NAME"_s};
    QCommandLineOption from{u"from"_s, QString(), u"DATE"_s};
    QCommandLineOption to{u"to"_s, QString(), u"DATE"_s};
    QCommandLineOption ics{u"ics"_s};
    QCommandLineOption text{u"text"_s};
    QCommandLineOption diaspora{u"diaspora"_s};
    QCommandLineOption book{u"book"_s, QString(), u"BOOK"_s};

    QList<QCommandLineOption> all() const
    {
        return {help,      version, json, lineBuffered, toChapters, toSedarim, locale,
                numbering, from,    to,   ics,          text,       diaspora,  book};
    }
};

// Whether a word is an option rather than a value: "--" and a name, or "-"
// and letters. A UNIT or VERSE such as "-5" or "-ה" stays a value, for the
// window's own refusal.
bool looksLikeOption(const QString &word)
{
    if (word.startsWith(u"--"))
        return true;
    return word.size() > 1 && word[0] == u'-' && word[1].isLetter() && word[1].unicode() < 0x80;
}

std::optional<TextForm> readTextForm(const QString &name)
{
    if (name == u"full")
        return TextForm::Full;
    if (name == u"pointed")
        return TextForm::Pointed;
    if (name == u"consonants")
        return TextForm::Consonants;
    return std::nullopt;
}

// What an option that takes a value says when none follows it, after its
// name; empty for the other options.
QString valueNeeded(const QString &option)
{
    if (option == u"--locale")
        return u" needs a NAME"_s;
    if (option == u"--numbering")
        return u" needs a NAME: tables, wlc or kjv"_s;
    if (option == u"--from" || option == u"--to")
        return u" needs a DATE"_s;
    if (option == u"--book")
        return u" needs a BOOK"_s;
    return {};
}

// The words given to the parser: the options first, then "--" and every
// value in its order, so that the parser never reads a value as an option.
// The form of "--text=FORM" goes to `textForm`, and "--text" to the parser.
std::variant<QStringList, UsageError> parserWords(const QStringList &arguments, std::optional<QString> &textForm)
{
    QStringList options{u"kavmelo-cli"_s};
    QStringList values;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == u"--") {
            values += arguments.sliced(i + 1);
            break;
        }
        if (!looksLikeOption(argument)) {
            values += argument;
            continue;
        }
        if (argument.startsWith(u"--text=")) {
            // The form of --text follows it after "=" or not at all, which
            // the parser cannot read: it is taken here.
            textForm = argument.sliced(7);
            options += u"--text"_s;
            continue;
        }
        if (argument == u"--text" && i + 1 < arguments.size() && readTextForm(arguments[i + 1]))
            return UsageError{u"--text takes its form after \"=\": --text=%1"_s.arg(arguments[i + 1])};
        options += argument;
        if (const QString needs = valueNeeded(argument); !needs.isEmpty()) {
            // Another option in its place is no value of it: "--from --to
            // 2027-01-01" gives --from no date.
            if (++i == arguments.size() || looksLikeOption(arguments[i]))
                return UsageError{argument + needs};
            options += arguments[i];
        }
    }
    return options + QStringList{u"--"_s} + values;
}

// The option as typed: the parser keeps its name without the dashes.
QString typedOption(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// The C library's names of its C locale, C.UTF-8 the one UTF-8 locale of a
// minimal system, are Qt's C locale. Every other name is read from Qt's own
// locale data, whether the C library has the locale generated or not; a name
// that Qt does not know would silently read numbers in the C locale.
std::optional<QLocale> readLocale(const QString &name)
{
    if (name == u"C" || name == u"POSIX" || name == u"C.UTF-8" || name == u"C.utf8")
        return QLocale::c();
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

// The direction follows from the reference; a direction given must agree.
std::variant<Invocation, UsageError> readConvertReference(Invocation invocation, const QString &text,
                                                          const QStringList &directions)
{
    const auto read = readReferences(text);
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return UsageError{error->what};
    const Reference &reference = std::get<std::vector<Reference>>(read).front();
    const bool fromSedarim = reference.mode == Direction::ModeSdrToPrk;
    if (directions.size() > 1)
        return UsageError{u"convert takes one of --to-chapters and --to-sedarim"_s};
    if (!directions.isEmpty() && (directions.first() == u"--to-chapters") != fromSedarim)
        return UsageError{fromSedarim ? u"a seder position converts --to-chapters"_s
                                      : u"a chapter position converts --to-sedarim"_s};
    if (fromSedarim && invocation.numbering != Numbering::Tables)
        return UsageError{u"--numbering belongs to chapter positions: the seder side has one numbering"_s};
    invocation.mode = reference.mode;
    invocation.book = reference.book;
    invocation.references = std::get<std::vector<Reference>>(read);
    return invocation;
}

std::variant<Invocation, UsageError> readConvert(Invocation invocation, const QStringList &positional,
                                                 const QStringList &directions)
{
    if (positional.size() == 2)
        return readConvertReference(invocation, positional[1], directions);
    if (directions.size() != 1)
        return UsageError{u"convert needs one of --to-chapters and --to-sedarim"_s};
    invocation.mode = directions.first() == u"--to-chapters" ? Direction::ModeSdrToPrk : Direction::ModePrkToSdr;
    if (invocation.mode == Direction::ModeSdrToPrk && invocation.numbering != Numbering::Tables)
        return UsageError{u"--numbering belongs to --to-sedarim: the seder side has one numbering"_s};
    if (positional.size() != 4)
        return UsageError{u"convert needs BOOK, UNIT and VERSE"_s};
    const FoundBook book = findBook(invocation.mode, positional[1]);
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
        const FoundBook book = findBook(Direction::ModeSdrToPrk, positional[1]);
        if (book.book == 0)
            return UsageError{book.error};
        invocation.book = book.book;
    }
    return invocation;
}

// A civil date written YYYY-MM-DD.
std::variant<QDate, UsageError> isoDate(const QString &text)
{
    static const QRegularExpression iso(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}$"_s);
    const QDate date = iso.match(text).hasMatch() ? QDate::fromString(text, u"yyyy-MM-dd"_s) : QDate();
    if (!date.isValid())
        return UsageError{u"%1 is not a date: write it YYYY-MM-DD"_s.arg(text)};
    return date;
}

using ReadDate = std::variant<QDate, UsageError> (*)(const QString &text);

// The first and last day of a range, or of one day, each read by `read`,
// the one not after the other.
std::optional<UsageError> readDays(Invocation &invocation, const QString &first, const QString &last, ReadDate read)
{
    for (const auto &[text, date] : {std::pair{first, &invocation.from}, std::pair{last, &invocation.to}}) {
        const auto day = read(text);
        if (const auto *error = std::get_if<UsageError>(&day))
            return *error;
        *date = std::get<QDate>(day);
    }
    if (*invocation.to < *invocation.from)
        return UsageError{u"--to %1 is before --from %2"_s.arg(last, first)};
    return std::nullopt;
}

// A civil date written YYYY-MM-DD, inside the days the schedule knows.
std::variant<QDate, UsageError> readDate(const QString &text)
{
    auto read = isoDate(text);
    if (std::holds_alternative<UsageError>(read))
        return read;
    const QDate date = std::get<QDate>(read);
    if (date < CycleStart)
        return UsageError{u"%1 is before the cycle's first day, %2"_s.arg(text, CycleStart.toString(Qt::ISODate))};
    if (date > CycleKnownUntil)
        return UsageError{u"%1 is past %2, the last day the schedule is known for"_s.arg(
            text, CycleKnownUntil.toString(Qt::ISODate))};
    return date;
}

std::variant<Invocation, UsageError> readTanakhYomi(Invocation invocation, const QStringList &positional,
                                                    const std::optional<QString> &from,
                                                    const std::optional<QString> &to)
{
    if (positional.size() > 2)
        return UsageError{u"tanakh-yomi takes at most one DATE"_s};
    if (positional.size() == 2 && (from || to))
        return UsageError{u"tanakh-yomi takes a DATE or --from and --to, not both"_s};
    if (from.has_value() != to.has_value())
        return UsageError{u"--from and --to go together"_s};
    if (invocation.ics && invocation.json)
        return UsageError{u"--ics and --json are two forms: choose one"_s};
    const std::optional<QString> first = positional.size() == 2 ? std::optional(positional[1]) : from;
    const std::optional<QString> last = positional.size() == 2 ? first : to;
    if (!first)
        return invocation;
    if (const std::optional<UsageError> error = readDays(invocation, *first, *last, readDate))
        return *error;
    return invocation;
}

// The Hebrew calendar of the weekly portions is known far both ways: any
// date of these centuries.
inline const QDate ParashaFirstDay{1900, 1, 1}, ParashaLastDay{2399, 12, 31};

std::variant<QDate, UsageError> readParashaDate(const QString &text)
{
    auto read = isoDate(text);
    if (std::holds_alternative<UsageError>(read))
        return read;
    const QDate date = std::get<QDate>(read);
    if (date < ParashaFirstDay || date > ParashaLastDay)
        return UsageError{u"%1 is outside the years 1900 to 2399"_s.arg(text)};
    return date;
}

// A DATE, YYYY-MM-DD, --from and --to, or the words of a parasha's name.
std::variant<Invocation, UsageError> readParasha(Invocation invocation, const QStringList &positional,
                                                 const std::optional<QString> &from, const std::optional<QString> &to)
{
    if (from.has_value() != to.has_value())
        return UsageError{u"--from and --to go together"_s};
    const QString words = positional.sliced(1).join(u' ');
    if (from && !words.isEmpty())
        return UsageError{u"parasha takes a DATE, a NAME or --from and --to, one of them"_s};
    static const QRegularExpression digitsFirst(u"^[0-9]"_s);
    if (from || words.isEmpty() || digitsFirst.match(words).hasMatch()) {
        if (!from && words.isEmpty())
            return invocation;
        if (const std::optional<UsageError> error =
                readDays(invocation, from.value_or(words), to.value_or(words), readParashaDate))
            return *error;
        return invocation;
    }
    if (invocation.diaspora)
        return UsageError{u"--diaspora belongs to a DATE, not a parasha's NAME"_s};
    invocation.parasha = parashaNamed(words.toStdU16String());
    if (!invocation.parasha)
        return UsageError{u"no parasha named %1"_s.arg(words)};
    return invocation;
}

// The lines of a book of either list, chapter-books first.
std::variant<LineRange, UsageError> bookLines(const QString &name)
{
    const FoundBook chapterBook = findBook(Direction::ModePrkToSdr, name);
    if (chapterBook.book != 0)
        return chapterBookLines(chapterBook.book);
    const FoundBook sederBook = findBook(Direction::ModeSdrToPrk, name);
    if (sederBook.book != 0)
        return sederBookLines(sederBook.book);
    return UsageError{u"no book named %1; kavmelo-cli books lists them"_s.arg(name)};
}

// read REFERENCE and search WORDS: the words of every argument after the
// command, so that they need no quoting.
std::variant<Invocation, UsageError> readPassageCommand(Invocation invocation, const QStringList &positional,
                                                        const std::optional<QString> &book)
{
    const bool read = positional.first() == u"read";
    invocation.command = read ? Command::Read : Command::Search;
    if (positional.size() < 2)
        return UsageError{read ? u"read needs a REFERENCE"_s : u"search needs WORDS"_s};
    invocation.words = positional.sliced(1).join(u' ');
    invocation.text = invocation.text.value_or(TextForm::Full);
    if (book) {
        auto lines = bookLines(*book);
        if (const auto *error = std::get_if<UsageError>(&lines))
            return *error;
        invocation.within = std::get<LineRange>(lines);
    }
    return invocation;
}

// An unknown option named as typed; the parser's other errors ("Unexpected
// value after '--json'.") in the words of the program's own.
QString parserError(const QCommandLineParser &parser)
{
    if (!parser.unknownOptionNames().isEmpty())
        return u"unknown option %1"_s.arg(typedOption(parser.unknownOptionNames().first()));
    QString text = parser.errorText();
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.isEmpty() ? text : text.front().toLower() + text.sliced(1);
}

// An option given twice, named as first typed: the one it would keep is no
// surer than the one it would drop.
std::optional<UsageError> repeatedOption(const QCommandLineParser &parser, const Options &o)
{
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption &option : o.all()) {
        const QStringList names = option.names();
        const auto first =
            std::find_if(given.begin(), given.end(), [&](const QString &n) { return names.contains(n); });
        if (first != given.end()
            && std::count_if(first, given.end(), [&](const QString &n) { return names.contains(n); }) > 1)
            return UsageError{u"%1 is given twice: give it once"_s.arg(typedOption(*first))};
    }
    return std::nullopt;
}

// The options' values as given, before they are read.
struct GivenOptions
{
    QStringList directions; // "--to-chapters", "--to-sedarim", as often as given
    std::optional<QString> locale, numbering, from, to, book;
    bool text = false;
    std::optional<QString> textForm; // of the last --text=FORM
};

GivenOptions givenOptions(const QCommandLineParser &parser, const Options &o, std::optional<QString> textForm)
{
    GivenOptions given;
    for (const QString &name : parser.optionNames()) {
        if (name == u"to-chapters" || name == u"to-sedarim")
            given.directions += u"--"_s + name;
    }
    const auto value = [&](const QCommandLineOption &option) {
        return parser.isSet(option) ? std::optional(parser.value(option)) : std::nullopt;
    };
    given.locale = value(o.locale);
    given.numbering = value(o.numbering);
    given.from = value(o.from);
    given.to = value(o.to);
    given.book = value(o.book);
    given.text = parser.isSet(o.text);
    given.textForm = std::move(textForm);
    return given;
}

// Each option belongs to some commands and is a usage error with another;
// the values of those that take one are read here.
std::optional<UsageError> readOptions(Invocation &invocation, const QString &command, const GivenOptions &given)
{
    const auto isOneOf = [&](std::initializer_list<QStringView> commands) {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    };
    if (!given.directions.isEmpty() && !isOneOf({u"convert"}))
        return UsageError{u"--to-chapters and --to-sedarim belong to convert"_s};
    if ((invocation.lineBuffered || given.locale) && !isOneOf({u"batch"}))
        return UsageError{u"--line-buffered and --locale belong to batch"_s};
    if (given.locale) {
        const std::optional<QLocale> locale = readLocale(*given.locale);
        if (!locale)
            return UsageError{u"no locale named %1"_s.arg(*given.locale)};
        invocation.locale = *locale;
    }
    if ((given.from || given.to) && !isOneOf({u"tanakh-yomi", u"parasha"}))
        return UsageError{u"--from and --to belong to tanakh-yomi and parasha"_s};
    if (invocation.ics && !isOneOf({u"tanakh-yomi"}))
        return UsageError{u"--ics belongs to tanakh-yomi"_s};
    if (invocation.diaspora && !isOneOf({u"parasha"}))
        return UsageError{u"--diaspora belongs to parasha"_s};
    if (given.numbering) {
        if (!isOneOf({u"convert", u"batch"}))
            return UsageError{u"--numbering belongs to convert --to-sedarim and batch"_s};
        const std::optional<Numbering> numbering = numberingNamed(*given.numbering);
        if (!numbering)
            return UsageError{u"no numbering named %1: tables, wlc or kjv"_s.arg(*given.numbering)};
        invocation.numbering = *numbering;
    }
    if (given.book && !isOneOf({u"search"}))
        return UsageError{u"--book belongs to search"_s};
    if (given.text) {
        if (!isOneOf({u"convert", u"batch", u"read", u"search"}))
            return UsageError{u"--text belongs to convert, batch, read and search"_s};
        invocation.text = readTextForm(given.textForm.value_or(u"full"_s));
        if (!invocation.text)
            return UsageError{u"no text form named %1: full, pointed or consonants"_s.arg(*given.textForm)};
    }
    return std::nullopt;
}

// The command and what follows it, read by the command's own reader.
std::variant<Invocation, UsageError> readCommand(Invocation invocation, const QStringList &positional,
                                                 const GivenOptions &given)
{
    const QString &command = positional.first();
    if (command == u"convert") {
        invocation.command = Command::Convert;
        return readConvert(invocation, positional, given.directions);
    }
    if (command == u"batch" || command == u"books") {
        invocation.command = command == u"batch" ? Command::Batch : Command::Books;
        if (positional.size() > 1)
            return UsageError{command == u"batch" ? u"batch reads its positions from standard input"_s
                                                  : u"books takes no BOOK"_s};
        return invocation;
    }
    if (command == u"sedarim") {
        invocation.command = Command::Sedarim;
        return readSedarim(invocation, positional);
    }
    if (command == u"tanakh-yomi") {
        invocation.command = Command::TanakhYomi;
        return readTanakhYomi(invocation, positional, given.from, given.to);
    }
    if (command == u"parasha") {
        invocation.command = Command::Parasha;
        return readParasha(invocation, positional, given.from, given.to);
    }
    if (command == u"read" || command == u"search")
        return readPassageCommand(invocation, positional, given.book);
    return UsageError{u"unknown command %1"_s.arg(command)};
}

std::variant<Invocation, UsageError> readCommandLine(const QStringList &arguments)
{
    std::optional<QString> textFormName;
    const auto words = parserWords(arguments, textFormName);
    if (const auto *error = std::get_if<UsageError>(&words))
        return *error;
    const Options o;
    QCommandLineParser parser;
    parser.addOptions(o.all());
    if (!parser.parse(std::get<QStringList>(words)))
        return UsageError{parserError(parser)};
    Invocation invocation;
    if (parser.isSet(o.help))
        return invocation;
    if (parser.isSet(o.version)) {
        invocation.command = Command::Version;
        return invocation;
    }
    if (const std::optional<UsageError> repeated = repeatedOption(parser, o))
        return *repeated;
    invocation.json = parser.isSet(o.json);
    invocation.lineBuffered = parser.isSet(o.lineBuffered);
    invocation.ics = parser.isSet(o.ics);
    invocation.diaspora = parser.isSet(o.diaspora);
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError{u"no command given"_s};
    const GivenOptions given = givenOptions(parser, o, std::move(textFormName));
    if (const std::optional<UsageError> error = readOptions(invocation, positional.first(), given))
        return *error;
    return readCommand(invocation, positional, given);
}

} // namespace

std::variant<Invocation, UsageError> parseCommandLine(const QStringList &arguments)
{
    auto read = readCommandLine(arguments);
    if (auto *error = std::get_if<UsageError>(&read))
        // One line on standard error, whatever the words it quotes hold.
        error->what = withVisibleControls(error->what);
    return read;
}

namespace {

// The synopsis of the commands, at the head of the help.
QString usageText()
{
    return u"Usage: kavmelo-cli convert --to-chapters BOOK UNIT VERSE [--json]\n"
           u"                           [--text[=FORM]]\n"
           u"       kavmelo-cli convert --to-sedarim BOOK UNIT VERSE [--json]\n"
           u"                           [--numbering NAME] [--text[=FORM]]\n"
           u"       kavmelo-cli convert REFERENCE [--json] [--numbering NAME] [--text[=FORM]]\n"
           u"       kavmelo-cli batch [--json] [--line-buffered] [--locale NAME]\n"
           u"                         [--numbering NAME] [--text[=FORM]] < LINES\n"
           u"       kavmelo-cli sedarim [BOOK] [--json]\n"
           u"       kavmelo-cli books [--json]\n"
           u"       kavmelo-cli tanakh-yomi [DATE | --from DATE --to DATE] [--json | --ics]\n"
           u"       kavmelo-cli parasha [DATE | --from DATE --to DATE] [--diaspora] [--json]\n"
           u"       kavmelo-cli parasha NAME [--json]\n"
           u"       kavmelo-cli read REFERENCE [--json] [--text[=FORM]]\n"
           u"       kavmelo-cli search WORDS [--book BOOK] [--json] [--text[=FORM]]\n"
           u"       kavmelo-cli --help | --version\n"_s;
}

} // namespace

QString helpText()
{
    return usageText()
        + u"\n"
          u"Converts positions in the Hebrew Bible between sedarim and chapters, with the\n"
          u"answers, notes and messages of Kavmelo's verse window.\n"
          u"\n"
          u"Commands:\n"
          u"  convert     one position, from sedarim or from chapters, or one reference\n"
          u"              such as \"Gen 27:5\" or \"בראשית סדר כד ה\"\n"
          u"  batch       one position a line: DIRECTION<TAB>BOOK<TAB>UNIT<TAB>VERSE,\n"
          u"              or a REFERENCE alone\n"
          u"  sedarim     every seder, or those of one seder-book\n"
          u"  books       both book lists and every spelling that BOOK accepts\n"
          u"  tanakh-yomi the seder of the daily cycle on DATE (YYYY-MM-DD, today when\n"
          u"              absent) or on each day from --from to --to\n"
          u"  parasha     the Shabbat's reading on or after DATE (today when absent): its\n"
          u"              parasha, aliyot, maftir and haftarot, or the festival read in\n"
          u"              its place; each Shabbat from --from to --to; or the parasha\n"
          u"              NAME (English or Hebrew)\n"
          u"  read        every verse of a reference, a range, a chapter or a seder, one a\n"
          u"              line: \"Gen 27\", \"בראשית סדר כד\", \"Isa 63:19-64:1\"\n"
          u"  search      the verses that hold WORDS, whole words one after another, typed\n"
          u"              with or without vowels; the count on standard error\n"
          u"\n"
          u"Options:\n"
          u"  --json             each answer as one JSON object on a line\n"
          u"  --line-buffered    batch: write out each answer at once\n"
          u"  --locale NAME      batch: read the numbers of UNIT and VERSE in locale NAME\n"
          u"  --numbering NAME   the chapter and verse typed: tables (default), wlc or kjv\n"
          u"  --from DATE        tanakh-yomi, parasha: the first day, with --to the last\n"
          u"  --to DATE\n"
          u"  --ics              tanakh-yomi: an iCalendar file, one event a reading day\n"
          u"  --diaspora         parasha: the reading abroad, not in Israel\n"
          u"  --book BOOK        search: within this book only\n"
          u"  --text[=FORM]      each result ends with the field text: the Hebrew text of\n"
          u"                     its verses (Westminster Leningrad Codex, from the Open\n"
          u"                     Scriptures Hebrew Bible), FORM full (default), pointed\n"
          u"                     (vowels only) or consonants; for a range, the texts of\n"
          u"                     its first and last verse (kavmelo-cli read gives all)\n"
          u"  -h, --help         this text\n"
          u"  -V, -v, --version  the program's name and version\n"
          u"  --                 ends the options\n"
          u"\n"
          u"Exit status: 0 answered, 1 refused or unreadable (search: nothing found, too\n"
          u"short or too many), 2 usage error,\n"
          u"3 standard input or output failed.\n"
          u"The manual page kavmelo-cli(1) tells the rest.\n"_s;
}

QString versionText()
{
    return u"kavmelo-cli " KAVMELO_VERSION "\n"_s;
}

} // namespace Kavmelo
