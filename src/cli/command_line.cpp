// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "annotations/tanakh_yomi.h"
#include "cli/named_locale.h"
#include "forms/book_names.h"
#include "forms/numbering_choice.h"
#include "forms/quotation.h"
#include "text/strings.h"
#include "text/unicode.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <optional>

using namespace std::literals;

namespace Kavmelo {

namespace {

// The options of every command, each under all its names; which command each
// belongs to is checked once the command is known.
struct OptionName
{
    std::array<std::u16string_view, 3> names;
    bool takesValue = false;

    bool isNamed(std::u16string_view name) const
    {
        return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
    }
};

enum Option : std::size_t {
    Help,
    Version,
    Json,
    LineBuffered,
    ToChapters,
    ToSedarim,
    Locale,
    NumberingOption,
    From,
    To,
    Ics,
    Text,
    Diaspora,
    BookOption,
    OptionCount
};

constexpr std::array<OptionName, OptionCount> Options{{
    {{u"h", u"help"}},
    {{u"V", u"v", u"version"}},
    {{u"json"}},
    {{u"line-buffered"}},
    {{u"to-chapters"}},
    {{u"to-sedarim"}},
    {{u"locale"}, true},
    {{u"numbering"}, true},
    {{u"from"}, true},
    {{u"to"}, true},
    {{u"ics"}},
    {{u"text"}},
    {{u"diaspora"}},
    {{u"book"}, true},
}};

std::optional<Option> optionNamed(std::u16string_view name)
{
    for (std::size_t i = 0; i < Options.size(); ++i) {
        if (Options[i].isNamed(name))
            return Option(i);
    }
    return std::nullopt;
}

bool startsWith(std::u16string_view text, std::u16string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Whether a word is an option rather than a value: "--" and a name, or "-"
// and letters. A UNIT or VERSE such as "-5" or "-ה" stays a value, for the
// window's own refusal.
bool looksLikeOption(std::u16string_view word)
{
    if (startsWith(word, u"--"))
        return true;
    return word.size() > 1 && word[0] == u'-' && isAsciiLetter(word[1]);
}

std::optional<TextForm> readTextForm(std::u16string_view name)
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
std::u16string_view valueNeeded(std::u16string_view option)
{
    if (option == u"--locale")
        return u" needs a NAME";
    if (option == u"--numbering")
        return u" needs a NAME: tables, wlc or kjv";
    if (option == u"--from" || option == u"--to")
        return u" needs a DATE";
    if (option == u"--book")
        return u" needs a BOOK";
    return {};
}

using Words = std::vector<std::u16string>;

// The words given to the option reader: the options first, then "--" and
// every value in its order, so that no value is read as an option. The form
// of "--text=FORM" goes to `textForm`, and "--text" to the reader.
std::variant<Words, UsageError> optionWords(const Words &arguments, std::optional<std::u16string> &textForm)
{
    Words options;
    Words values;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::u16string &argument = arguments[i];
        if (argument == u"--") {
            values.insert(values.end(), arguments.begin() + std::ptrdiff_t(i) + 1, arguments.end());
            break;
        }
        if (!looksLikeOption(argument)) {
            values.push_back(argument);
            continue;
        }
        if (startsWith(argument, u"--text=")) {
            // The form of --text follows it after "=" or not at all, which
            // the option reader does not read: it is taken here.
            textForm = argument.substr(7);
            options.emplace_back(u"--text");
            continue;
        }
        if (argument == u"--text" && i + 1 < arguments.size() && readTextForm(arguments[i + 1]))
            return UsageError{arg(u"--text takes its form after \"=\": --text=%1", {arguments[i + 1]})};
        options.push_back(argument);
        if (const std::u16string_view needs = valueNeeded(argument); !needs.empty()) {
            // Another option in its place is no value of it: "--from --to
            // 2027-01-01" gives --from no date.
            if (++i == arguments.size() || looksLikeOption(arguments[i]))
                return UsageError{argument + std::u16string(needs)};
            options.push_back(arguments[i]);
        }
    }
    options.emplace_back(u"--");
    options.insert(options.end(), values.begin(), values.end());
    return options;
}

// The option as typed: its name without the dashes is kept.
std::u16string typedOption(std::u16string_view name)
{
    return (name.size() == 1 ? u"-"s : u"--"s) + std::u16string(name);
}

// The options as read from the words: each name as given, in order, with the
// values of those that take one; the unknown names; what else was wrong.
struct ReadOptions
{
    std::vector<std::pair<Option, std::u16string>> given;
    std::array<std::vector<std::u16string>, OptionCount> values;
    std::vector<std::u16string> unknown;
    std::u16string error; // the last fault other than an unknown name
    Words positional;

    bool isSet(Option option) const
    {
        return std::any_of(given.begin(), given.end(), [&](const auto &g) { return g.first == option; });
    }
    std::optional<std::u16string> value(Option option) const
    {
        if (!isSet(option))
            return std::nullopt;
        return values[option].empty() ? std::u16string() : values[option].back();
    }
};

// Reads the options as the words give them: "--name", "--name=value" or
// "--name value" for one that takes a value; "-abc" as "-a -b -c"; "--" ends
// them. A word of options read in full even after a fault, so that an unknown
// name is told before any other fault.
class OptionReader
{
public:
    explicit OptionReader(ReadOptions &read) : m_read(read) { }

    void readAll(const Words &words)
    {
        bool ended = false;
        for (m_at = words.begin(), m_end = words.end(); m_at != m_end; ++m_at) {
            const std::u16string &word = *m_at;
            if (ended || word.size() < 2 || word[0] != u'-') {
                m_read.positional.push_back(word);
            } else if (word[1] == u'-') {
                if (word.size() == 2) {
                    ended = true;
                    continue;
                }
                const std::u16string_view name = std::u16string_view(word).substr(2, word.find(u'=') - 2);
                if (const std::optional<Option> option = found(name))
                    readValue(*option, word);
            } else {
                readLetters(word);
            }
        }
    }

private:
    std::optional<Option> found(std::u16string_view name)
    {
        const std::optional<Option> option = optionNamed(name);
        if (option)
            m_read.given.emplace_back(*option, std::u16string(name));
        else
            m_read.unknown.emplace_back(name);
        return option;
    }

    // "-hV": a letter each; a letter that takes a value would take the rest.
    void readLetters(const std::u16string &word)
    {
        std::optional<Option> last;
        for (std::size_t at = 1; at < word.size(); ++at) {
            last = found(std::u16string_view(word).substr(at, 1));
            if (!last)
                continue;
            if (Options[*last].takesValue) {
                if (at + 1 < word.size()) {
                    m_read.values[*last].push_back(word.substr(at + 1 + (word[at + 1] == u'=' ? 1 : 0)));
                    return;
                }
                break;
            }
            if (at + 1 < word.size() && word[at + 1] == u'=')
                break;
        }
        if (last)
            readValue(*last, word);
    }

    // The value after "=" or in the next word, or the fault of a value given
    // to an option that takes none.
    void readValue(Option option, const std::u16string &word)
    {
        const std::size_t assign = word.find(u'=');
        if (!Options[option].takesValue) {
            if (assign != std::u16string::npos)
                m_read.error = arg(u"Unexpected value after '%1'.", {std::u16string_view(word).substr(0, assign)});
            return;
        }
        if (assign != std::u16string::npos) {
            m_read.values[option].push_back(word.substr(assign + 1));
            return;
        }
        if (std::next(m_at) == m_end) {
            m_read.error = arg(u"Missing value after '%1'.", {word});
            return;
        }
        m_read.values[option].push_back(*++m_at);
    }

    ReadOptions &m_read;
    Words::const_iterator m_at, m_end;
};

std::variant<Invocation, UsageError> readConvertReference(Invocation invocation, std::u16string_view text,
                                                          const Words &directions)
{
    const auto read = readReferences(text);
    if (const ReferenceError *error = std::get_if<ReferenceError>(&read))
        return UsageError{error->what};
    const auto &references = std::get<std::vector<Reference>>(read);
    const Reference &reference = references.front();
    const bool fromSedarim = reference.mode == Direction::ModeSdrToPrk;
    if (directions.size() > 1)
        return UsageError{u"convert takes one of --to-chapters and --to-sedarim"s};
    if (!directions.empty() && (directions.front() == u"--to-chapters") != fromSedarim)
        return UsageError{fromSedarim ? u"a seder position converts --to-chapters"s
                                      : u"a chapter position converts --to-sedarim"s};
    if (fromSedarim && invocation.numbering != Numbering::Tables)
        return UsageError{u"--numbering belongs to chapter positions: the seder side has one numbering"s};
    invocation.mode = reference.mode;
    invocation.book = reference.book;
    invocation.references = references;
    return invocation;
}

std::variant<Invocation, UsageError> readConvert(Invocation invocation, const Words &positional,
                                                 const Words &directions)
{
    if (positional.size() == 2)
        return readConvertReference(invocation, positional[1], directions);
    if (directions.size() != 1)
        return UsageError{u"convert needs one of --to-chapters and --to-sedarim"s};
    invocation.mode = directions.front() == u"--to-chapters" ? Direction::ModeSdrToPrk : Direction::ModePrkToSdr;
    if (invocation.mode == Direction::ModeSdrToPrk && invocation.numbering != Numbering::Tables)
        return UsageError{u"--numbering belongs to --to-sedarim: the seder side has one numbering"s};
    if (positional.size() != 4)
        return UsageError{u"convert needs BOOK, UNIT and VERSE"s};
    const FoundBook book = findBook(invocation.mode, positional[1]);
    if (book.book == 0)
        return UsageError{book.error};
    invocation.book = book.book;
    invocation.unit = positional[2];
    invocation.verse = positional[3];
    return invocation;
}

std::variant<Invocation, UsageError> readSedarim(Invocation invocation, const Words &positional)
{
    if (positional.size() > 2)
        return UsageError{u"sedarim takes at most one BOOK"s};
    if (positional.size() == 2) {
        const FoundBook book = findBook(Direction::ModeSdrToPrk, positional[1]);
        if (book.book == 0)
            return UsageError{book.error};
        invocation.book = book.book;
    }
    return invocation;
}

// The value of the ASCII digits text[from, from + count), or -1 when
// another character stands among them.
int digitsAt(std::u16string_view text, std::size_t from, std::size_t count)
{
    int value = 0;
    for (const char16_t c : text.substr(from, count)) {
        if (!isAsciiDigit(c))
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// A civil date written YYYY-MM-DD.
std::variant<CivilDate, UsageError> isoDate(std::u16string_view text)
{
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const CivilDate date{digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2)};
        // No digit gives a year before the first.
        if (date.year >= 0 && isValid(date))
            return date;
    }
    return UsageError{arg(u"%1 is not a date: write it YYYY-MM-DD", {text})};
}

using ReadDate = std::variant<CivilDate, UsageError> (*)(std::u16string_view text);

// The first and last day of a range, or of one day, each read by `read`,
// the one not after the other.
std::optional<UsageError> readDays(Invocation &invocation, std::u16string_view first, std::u16string_view last,
                                   ReadDate read)
{
    for (const auto &[text, date] : {std::pair{first, &invocation.from}, std::pair{last, &invocation.to}}) {
        const auto day = read(text);
        if (const auto *error = std::get_if<UsageError>(&day))
            return *error;
        *date = std::get<CivilDate>(day);
    }
    if (*invocation.to < *invocation.from)
        return UsageError{arg(u"--to %1 is before --from %2", {last, first})};
    return std::nullopt;
}

// A civil date written YYYY-MM-DD, inside the days the schedule knows.
std::variant<CivilDate, UsageError> readDate(std::u16string_view text)
{
    auto read = isoDate(text);
    const CivilDate *date = std::get_if<CivilDate>(&read);
    if (!date)
        return read;
    if (*date < CycleStart)
        return UsageError{arg(u"%1 is before the cycle's first day, %2", {text, isoText(CycleStart)})};
    if (*date > CycleKnownUntil)
        return UsageError{
            arg(u"%1 is past %2, the last day the schedule is known for", {text, isoText(CycleKnownUntil)})};
    return read;
}

std::variant<Invocation, UsageError> readTanakhYomi(Invocation invocation, const Words &positional,
                                                    const std::optional<std::u16string> &from,
                                                    const std::optional<std::u16string> &to)
{
    if (positional.size() > 2)
        return UsageError{u"tanakh-yomi takes at most one DATE"s};
    if (positional.size() == 2 && (from || to))
        return UsageError{u"tanakh-yomi takes a DATE or --from and --to, not both"s};
    if (from.has_value() != to.has_value())
        return UsageError{u"--from and --to go together"s};
    if (invocation.ics && invocation.json)
        return UsageError{u"--ics and --json are two forms: choose one"s};
    const std::optional<std::u16string> first = positional.size() == 2 ? std::optional(positional[1]) : from;
    const std::optional<std::u16string> last = positional.size() == 2 ? first : to;
    if (!first)
        return invocation;
    if (const std::optional<UsageError> error = readDays(invocation, *first, *last, readDate))
        return *error;
    return invocation;
}

// The Hebrew calendar of the weekly portions is known far both ways: any
// date of these centuries.
constexpr CivilDate ParashaFirstDay{1900, 1, 1}, ParashaLastDay{2399, 12, 31};

std::variant<CivilDate, UsageError> readParashaDate(std::u16string_view text)
{
    auto read = isoDate(text);
    const CivilDate *date = std::get_if<CivilDate>(&read);
    if (date && (*date < ParashaFirstDay || *date > ParashaLastDay))
        return UsageError{arg(u"%1 is outside the years 1900 to 2399", {text})};
    return read;
}

// The words of every argument after the command, a blank between them.
std::u16string wordsAfterCommand(const Words &positional)
{
    return join(std::vector<std::u16string>(positional.begin() + 1, positional.end()), u" ");
}

// A DATE, YYYY-MM-DD, --from and --to, or the words of a parasha's name.
std::variant<Invocation, UsageError> readParasha(Invocation invocation, const Words &positional,
                                                 const std::optional<std::u16string> &from,
                                                 const std::optional<std::u16string> &to)
{
    if (from.has_value() != to.has_value())
        return UsageError{u"--from and --to go together"s};
    const std::u16string words = wordsAfterCommand(positional);
    if (from && !words.empty())
        return UsageError{u"parasha takes a DATE, a NAME or --from and --to, one of them"s};
    if (from || words.empty() || isAsciiDigit(words.front())) {
        if (!from && words.empty())
            return invocation;
        if (const std::optional<UsageError> error =
                readDays(invocation, from.value_or(words), to.value_or(words), readParashaDate))
            return *error;
        return invocation;
    }
    if (invocation.diaspora)
        return UsageError{u"--diaspora belongs to a DATE, not a parasha's NAME"s};
    invocation.parasha = parashaNamed(words);
    if (!invocation.parasha)
        return UsageError{arg(u"no parasha named %1", {words})};
    return invocation;
}

// The lines of a book of either list, chapter-books first.
std::variant<LineRange, UsageError> bookLines(std::u16string_view name)
{
    const FoundBook chapterBook = findBook(Direction::ModePrkToSdr, name);
    if (chapterBook.book != 0)
        return chapterBookLines(chapterBook.book);
    const FoundBook sederBook = findBook(Direction::ModeSdrToPrk, name);
    if (sederBook.book != 0)
        return sederBookLines(sederBook.book);
    return UsageError{arg(u"no book named %1; kavmelo-cli books lists them", {name})};
}

// read REFERENCE and search WORDS: the words of every argument after the
// command, so that they need no quoting.
std::variant<Invocation, UsageError> readPassageCommand(Invocation invocation, const Words &positional,
                                                        const std::optional<std::u16string> &book)
{
    const bool read = positional.front() == u"read";
    invocation.command = read ? Command::Read : Command::Search;
    if (positional.size() < 2)
        return UsageError{read ? u"read needs a REFERENCE"s : u"search needs WORDS"s};
    invocation.words = wordsAfterCommand(positional);
    invocation.text = invocation.text.value_or(TextForm::Full);
    if (book) {
        auto lines = bookLines(*book);
        if (const auto *error = std::get_if<UsageError>(&lines))
            return *error;
        invocation.within = std::get<LineRange>(lines);
    }
    return invocation;
}

// An unknown option named as typed; the reader's other faults ("Unexpected
// value after '--json'.") in the words of the program's own.
std::u16string readerError(const ReadOptions &read)
{
    if (!read.unknown.empty())
        return arg(u"unknown option %1", {typedOption(read.unknown.front())});
    std::u16string text = read.error;
    if (!text.empty() && text.back() == u'.')
        text.pop_back();
    if (!text.empty() && isAsciiLetter(text.front()))
        text.front() = char16_t(text.front() | 0x20);
    return text;
}

// An option given twice, named as first typed: the one it would keep is no
// surer than the one it would drop.
std::optional<UsageError> repeatedOption(const ReadOptions &read)
{
    for (std::size_t option = 0; option < OptionCount; ++option) {
        const auto isThis = [&](const auto &given) { return given.first == option; };
        const auto first = std::find_if(read.given.begin(), read.given.end(), isThis);
        if (first != read.given.end() && std::count_if(first, read.given.end(), isThis) > 1)
            return UsageError{arg(u"%1 is given twice: give it once", {typedOption(first->second)})};
    }
    return std::nullopt;
}

// The options' values as given, before they are read.
struct GivenOptions
{
    Words directions; // "--to-chapters", "--to-sedarim", as often as given
    std::optional<std::u16string> locale, numbering, from, to, book;
    bool text = false;
    std::optional<std::u16string> textForm; // of the last --text=FORM
};

GivenOptions givenOptions(const ReadOptions &read, std::optional<std::u16string> textForm)
{
    GivenOptions given;
    for (const auto &[option, name] : read.given) {
        if (option == ToChapters || option == ToSedarim)
            given.directions.push_back(u"--"s + name);
    }
    given.locale = read.value(Locale);
    given.numbering = read.value(NumberingOption);
    given.from = read.value(From);
    given.to = read.value(To);
    given.book = read.value(BookOption);
    given.text = read.isSet(Text);
    given.textForm = std::move(textForm);
    return given;
}

// Each option belongs to some commands and is a usage error with another;
// the values of those that take one are read here.
std::optional<UsageError> readOptions(Invocation &invocation, std::u16string_view command, const GivenOptions &given)
{
    const auto isOneOf = [&](std::initializer_list<std::u16string_view> commands) {
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    };
    if (!given.directions.empty() && !isOneOf({u"convert"}))
        return UsageError{u"--to-chapters and --to-sedarim belong to convert"s};
    if ((invocation.lineBuffered || given.locale) && !isOneOf({u"batch"}))
        return UsageError{u"--line-buffered and --locale belong to batch"s};
    if (given.locale) {
        std::shared_ptr<const NumberReading> locale = namedLocaleReading(toUtf8(*given.locale));
        if (!locale)
            return UsageError{arg(u"no locale named %1", {*given.locale})};
        invocation.locale = std::move(locale);
    }
    if ((given.from || given.to) && !isOneOf({u"tanakh-yomi", u"parasha"}))
        return UsageError{u"--from and --to belong to tanakh-yomi and parasha"s};
    if (invocation.ics && !isOneOf({u"tanakh-yomi"}))
        return UsageError{u"--ics belongs to tanakh-yomi"s};
    if (invocation.diaspora && !isOneOf({u"parasha"}))
        return UsageError{u"--diaspora belongs to parasha"s};
    if (given.numbering) {
        if (!isOneOf({u"convert", u"batch"}))
            return UsageError{u"--numbering belongs to convert --to-sedarim and batch"s};
        const std::optional<Numbering> numbering = numberingNamed(*given.numbering);
        if (!numbering)
            return UsageError{arg(u"no numbering named %1: tables, wlc or kjv", {*given.numbering})};
        invocation.numbering = *numbering;
    }
    if (given.book && !isOneOf({u"search"}))
        return UsageError{u"--book belongs to search"s};
    if (given.text) {
        if (!isOneOf({u"convert", u"batch", u"read", u"search"}))
            return UsageError{u"--text belongs to convert, batch, read and search"s};
        invocation.text = readTextForm(given.textForm.value_or(u"full"s));
        if (!invocation.text)
            return UsageError{arg(u"no text form named %1: full, pointed or consonants", {*given.textForm})};
    }
    return std::nullopt;
}

// The command and what follows it, read by the command's own reader.
std::variant<Invocation, UsageError> readCommand(Invocation invocation, const Words &positional,
                                                 const GivenOptions &given)
{
    const std::u16string &command = positional.front();
    if (command == u"convert") {
        invocation.command = Command::Convert;
        return readConvert(invocation, positional, given.directions);
    }
    if (command == u"batch" || command == u"books") {
        invocation.command = command == u"batch" ? Command::Batch : Command::Books;
        if (positional.size() > 1)
            return UsageError{command == u"batch" ? u"batch reads its positions from standard input"s
                                                  : u"books takes no BOOK"s};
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
    return UsageError{arg(u"unknown command %1", {command})};
}

std::variant<Invocation, UsageError> readCommandLine(const Words &arguments)
{
    std::optional<std::u16string> textFormName;
    const auto words = optionWords(arguments, textFormName);
    if (const auto *error = std::get_if<UsageError>(&words))
        return *error;
    ReadOptions read;
    OptionReader(read).readAll(std::get<Words>(words));
    if (!read.unknown.empty() || !read.error.empty())
        return UsageError{readerError(read)};
    Invocation invocation;
    if (read.isSet(Help))
        return invocation;
    if (read.isSet(Version)) {
        invocation.command = Command::Version;
        return invocation;
    }
    if (const std::optional<UsageError> repeated = repeatedOption(read))
        return *repeated;
    invocation.json = read.isSet(Json);
    invocation.lineBuffered = read.isSet(LineBuffered);
    invocation.ics = read.isSet(Ics);
    invocation.diaspora = read.isSet(Diaspora);
    if (read.positional.empty())
        return UsageError{u"no command given"s};
    const GivenOptions given = givenOptions(read, std::move(textFormName));
    if (const std::optional<UsageError> error = readOptions(invocation, read.positional.front(), given))
        return *error;
    return readCommand(invocation, read.positional, given);
}

} // namespace

std::variant<Invocation, UsageError> parseCommandLine(const std::vector<std::u16string> &arguments)
{
    auto read = readCommandLine(arguments);
    if (auto *error = std::get_if<UsageError>(&read))
        // One line on standard error, whatever the words it quotes hold.
        error->what = withVisibleControls(error->what);
    return read;
}

namespace {

// The synopsis of the commands, at the head of the help.
constexpr std::string_view UsageText =
    "Usage: kavmelo-cli convert --to-chapters BOOK UNIT VERSE [--json]\n"
    "                           [--text[=FORM]]\n"
    "       kavmelo-cli convert --to-sedarim BOOK UNIT VERSE [--json]\n"
    "                           [--numbering NAME] [--text[=FORM]]\n"
    "       kavmelo-cli convert REFERENCE [--json] [--numbering NAME] [--text[=FORM]]\n"
    "       kavmelo-cli batch [--json] [--line-buffered] [--locale NAME]\n"
    "                         [--numbering NAME] [--text[=FORM]] < LINES\n"
    "       kavmelo-cli sedarim [BOOK] [--json]\n"
    "       kavmelo-cli books [--json]\n"
    "       kavmelo-cli tanakh-yomi [DATE | --from DATE --to DATE] [--json | --ics]\n"
    "       kavmelo-cli parasha [DATE | --from DATE --to DATE] [--diaspora] [--json]\n"
    "       kavmelo-cli parasha NAME [--json]\n"
    "       kavmelo-cli read REFERENCE [--json] [--text[=FORM]]\n"
    "       kavmelo-cli search WORDS [--book BOOK] [--json] [--text[=FORM]]\n"
    "       kavmelo-cli --help | --version\n";

} // namespace

std::string helpText()
{
    return std::string(UsageText)
        + "\n"
          "Converts positions in the Hebrew Bible between sedarim and chapters, with the\n"
          "answers, notes and messages of Kavmelo's verse window.\n"
          "\n"
          "Commands:\n"
          "  convert     one position, from sedarim or from chapters, or one reference\n"
          "              such as \"Gen 27:5\" or \"בראשית סדר כד ה\"\n"
          "  batch       one position a line: DIRECTION<TAB>BOOK<TAB>UNIT<TAB>VERSE,\n"
          "              or a REFERENCE alone\n"
          "  sedarim     every seder, or those of one seder-book\n"
          "  books       both book lists and every spelling that BOOK accepts\n"
          "  tanakh-yomi the seder of the daily cycle on DATE (YYYY-MM-DD, today when\n"
          "              absent) or on each day from --from to --to\n"
          "  parasha     the Shabbat's reading on or after DATE (today when absent): its\n"
          "              parasha, aliyot, maftir and haftarot, or the festival read in\n"
          "              its place; each Shabbat from --from to --to; or the parasha\n"
          "              NAME (English or Hebrew)\n"
          "  read        every verse of a reference, a range, a chapter or a seder, one a\n"
          "              line: \"Gen 27\", \"בראשית סדר כד\", \"Isa 63:19-64:1\"\n"
          "  search      the verses that hold WORDS, whole words one after another, typed\n"
          "              with or without vowels; the count on standard error\n"
          "\n"
          "Options:\n"
          "  --json             each answer as one JSON object on a line\n"
          "  --line-buffered    batch: write out each answer at once\n"
          "  --locale NAME      batch: read the numbers of UNIT and VERSE in locale NAME\n"
          "  --numbering NAME   the chapter and verse typed: tables (default), wlc or kjv\n"
          "  --from DATE        tanakh-yomi, parasha: the first day, with --to the last\n"
          "  --to DATE\n"
          "  --ics              tanakh-yomi: an iCalendar file, one event a reading day\n"
          "  --diaspora         parasha: the reading abroad, not in Israel\n"
          "  --book BOOK        search: within this book only\n"
          "  --text[=FORM]      each result ends with the field text: the Hebrew text of\n"
          "                     its verses (Westminster Leningrad Codex, from the Open\n"
          "                     Scriptures Hebrew Bible), FORM full (default), pointed\n"
          "                     (vowels only) or consonants; for a range, the texts of\n"
          "                     its first and last verse (kavmelo-cli read gives all)\n"
          "  -h, --help         this text\n"
          "  -V, -v, --version  the program's name and version\n"
          "  --                 ends the options\n"
          "\n"
          "Exit status: 0 answered, 1 refused or unreadable (search: nothing found, too\n"
          "short or too many), 2 usage error,\n"
          "3 standard input or output failed.\n"
          "The manual page kavmelo-cli(1) tells the rest.\n";
}

std::string versionText()
{
    return "kavmelo-cli " KAVMELO_VERSION "\n";
}

} // namespace Kavmelo
