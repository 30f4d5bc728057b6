// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/verse_text.h"

#include "data/compiled_verse_text.h"
#include "data/verse_counts.h"
#include "data/verse_text_source.h"
#include "data/versification.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavmelo {

namespace {

// The first line of each chapter of each chapter-book, in the Leningrad
// numbering.
using ChapterLines = std::array<std::array<int, MaxPrkInBook + 1>, PrkBookCount>;

ChapterLines chapterLines()
{
    ChapterLines lines{};
    int line = 0;
    for (int book = 1; book <= PrkBookCount; ++book) {
        for (int chapter = 1; chapter <= chapterCountIn(Numbering::Leningrad, book); ++chapter) {
            lines[std::size_t(book - 1)][std::size_t(chapter)] = line;
            line += versesIn(Numbering::Leningrad, book, chapter);
        }
    }
    assert(line == LeningradVerseCount);
    return lines;
}

const ChapterLines &theChapterLines()
{
    static const ChapterLines lines = chapterLines();
    return lines;
}

// The first line of chapter-book `book`; past the last book, the count of
// lines.
int firstLineOf(int book)
{
    return book > PrkBookCount ? LeningradVerseCount : theChapterLines()[std::size_t(book - 1)][1];
}

// Where a line of wlc.tsv lies in the bytes handed in: its OSIS identifier
// from `start` to the tab `tab` bytes on, its full text from after the tab
// to the line end `end` bytes on.
struct LineBytes
{
    const char *start = nullptr; // null while its book has not come in
    std::uint32_t tab = 0;
    std::uint32_t end = 0;

    std::string_view osis() const { return {start, tab}; }
    std::string_view text() const
    {
        return start ? std::string_view(start + tab + 1, end - tab - 1) : std::string_view();
    }
};

// The text as it has come in, each text found in place.
struct HandedIn
{
    UnpackedBytes compiled; // natively, the whole text
    std::deque<std::string> bytes; // every piece handed in, in place for the run
    std::vector<LineBytes> lines; // every line once a book is in, else none
    int books = 0; // how many chapter-books are in
    std::string sizedLetterTable;
    bool hasSizedLetterTable = false;
};

HandedIn &handedIn()
{
    static HandedIn text;
    return text;
}

// The lines of `bytes` in order; empty where one of them has no tab or line
// end.
std::vector<LineBytes> linesOf(std::string_view bytes)
{
    std::vector<LineBytes> lines;
    lines.reserve(LeningradVerseCount);
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    while (at < end) {
        const auto *tab = static_cast<const char *>(std::memchr(at, '\t', std::size_t(end - at)));
        const auto *lineEnd = tab ? static_cast<const char *>(std::memchr(tab, '\n', std::size_t(end - tab))) : nullptr;
        if (!lineEnd)
            return {};
        lines.push_back({at, std::uint32_t(tab - at), std::uint32_t(lineEnd - at)});
        at = lineEnd + 1;
    }
    return lines;
}

// Whether `line` is of chapter-book `book`: its identifier starts with the
// book's and a dot.
bool isOfBook(const LineBytes &line, int book)
{
    const std::u16string_view name = osisBook(book);
    const std::string_view osis = line.osis();
    return osis.size() > name.size() && osis[name.size()] == '.'
        && std::equal(name.begin(), name.end(), osis.begin(), [](char16_t a, char b) { return a == char16_t(b); });
}

// Finds the lines of the whole chapter-books from `firstBook` on in `bytes`,
// which stay in place, for the books not in before; false, with nothing
// taken, for lines that are not whole books.
bool takeLines(int firstBook, std::string_view bytes)
{
    if (firstBook < 1 || firstBook > PrkBookCount)
        return false;
    std::vector<LineBytes> read = linesOf(bytes);
    int lastBook = firstBook;
    while (lastBook < PrkBookCount && firstLineOf(lastBook + 1) - firstLineOf(firstBook) < int(read.size()))
        ++lastBook;
    bool whole = !read.empty() && firstLineOf(lastBook + 1) - firstLineOf(firstBook) == int(read.size());
    for (int book = firstBook; whole && book <= lastBook; ++book)
        whole = isOfBook(read[std::size_t(firstLineOf(book) - firstLineOf(firstBook))], book);
    if (!whole)
        return false;
    HandedIn &text = handedIn();
    if (text.books == 0 && read.size() == std::size_t(LeningradVerseCount)) {
        text.lines = std::move(read); // the whole text at once, as natively
        text.books = PrkBookCount;
        return true;
    }
    text.lines.resize(std::size_t(LeningradVerseCount));
    for (int book = firstBook; book <= lastBook; ++book) {
        if (text.lines[std::size_t(firstLineOf(book))].start)
            continue;
        for (int line = firstLineOf(book); line < firstLineOf(book + 1); ++line)
            text.lines[std::size_t(line)] = read[std::size_t(line - firstLineOf(firstBook))];
        ++text.books;
    }
    return true;
}

// Whether every character of `bytes` beyond ASCII is one of the Hebrew block
// (U+0590 to U+05FF), the two bytes that the shorter forms are made from.
bool keepsToTheHebrewBlock(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
            continue;
        if (i + 1 == bytes.size())
            return false;
        const auto next = static_cast<unsigned char>(bytes[++i]);
        if (!(lead == 0xD6 && next >= 0x90 && next <= 0xBF) && !(lead == 0xD7 && next >= 0x80 && next <= 0xBF))
            return false;
    }
    return true;
}

// Natively the text compiled into the program comes in, for every book not
// handed in before, the first time a verse or the letters are read; a build
// that compiles in none gets nothing from it.
void readyText()
{
    static const bool ready = [] {
        HandedIn &text = handedIn();
        text.compiled = compiledVerseLines();
        takeLines(1, text.compiled.view());
        const UnpackedBytes letters = compiledSizedLetterTable();
        if (letters.size != 0)
            addSizedLetterTable(std::string(letters.view()));
        return true;
    }();
    (void)ready;
}

const LineBytes &lineBytes(int line)
{
    assert(line >= 0 && line < LeningradVerseCount);
    readyText();
    static const LineBytes none;
    const std::vector<LineBytes> &lines = handedIn().lines;
    return lines.empty() ? none : lines[std::size_t(line)];
}

// How many bytes a form keeps of each mark of the Hebrew block (U+0590 to
// U+05FF), by code point less 0x0590: the two of its UTF-8 form, or none.
using KeptMarks = std::array<unsigned char, 0x70>;

constexpr KeptMarks keptMarks(TextForm form)
{
    KeptMarks kept{};
    for (char16_t mark = 0x0590; mark < 0x0600; ++mark) {
        const bool letter = mark >= 0x05D0 && mark <= 0x05EA;
        const bool punctuation = mark == 0x05BE || mark == 0x05C3; // maqaf, sof pasuq
        const bool accent = (mark >= 0x0591 && mark <= 0x05AF) || mark == 0x05BD || mark == 0x05C0 // meteg, paseq
            || mark == 0x05C4 || mark == 0x05C5; // the dots above and below
        const bool keeps = form == TextForm::Consonants ? letter || punctuation : !accent;
        kept[mark - 0x0590] = keeps ? 2 : 0;
    }
    return kept;
}

constexpr KeptMarks KeptInPointed = keptMarks(TextForm::Pointed);
constexpr KeptMarks KeptInConsonants = keptMarks(TextForm::Consonants);

// Whether the word at `c` is a section mark: pe or samekh alone, without a
// vowel (no word of the text is a lone letter without one).
bool isSectionMarkAt(const char *c, const char *end)
{
    return end - c >= 2 && c[0] == '\xD7' && (c[1] == '\xA4' || c[1] == '\xA1') && (end - c == 2 || c[2] == ' ');
}

// Writes `text` from `begin` on with the marks that `form` leaves out, in
// one pass, and returns where it ends: every character outside the Hebrew
// block is one byte, a blank or a bracket, and every one inside it two,
// copied and kept or not by moving on past them. A word left with nothing
// goes with its blank.
char *writeStripped(char *const begin, std::string_view text, TextForm form)
{
    const KeptMarks &kept = form == TextForm::Pointed ? KeptInPointed : KeptInConsonants;
    char *o = begin;
    char *wordStart = o; // where the word's blank goes
    char *first = o; // where its first character goes
    bool atWordStart = true;
    const char *c = text.data();
    const char *const end = c + text.size();
    while (c < end) {
        if (atWordStart) {
            if (form == TextForm::Consonants && isSectionMarkAt(c, end)) {
                c += end - c == 2 ? 2 : 3;
                continue;
            }
            wordStart = o;
            if (o > begin)
                *o++ = ' ';
            first = o;
            atWordStart = false;
        }
        // The marks and letters of a word, up to a blank or a bracket.
        while (c < end && static_cast<unsigned char>(*c) >= 0x80) {
            const unsigned mark =
                (static_cast<unsigned char>(c[0]) & 0x1FU) << 6 | (static_cast<unsigned char>(c[1]) & 0x3FU);
            o[0] = c[0];
            o[1] = c[1];
            o += kept[mark - 0x0590];
            c += 2;
        }
        if (c == end)
            break;
        if (*c == ' ') {
            if (o == first)
                o = wordStart;
            atWordStart = true;
            ++c;
        } else {
            *o++ = *c++;
        }
    }
    if (!atWordStart && o == first)
        o = wordStart;
    return o;
}

// How many verses of a shorter form are stripped one by one before the whole
// form is made.
constexpr int WholeFormAfter = 100;

// One of the shorter forms of every verse, made whole: the texts one after
// another, line i ending at ends[i].
struct StrippedText
{
    std::string bytes;
    std::vector<std::size_t> ends;

    explicit StrippedText(TextForm form)
    {
        std::size_t fullSize = 0;
        for (int i = 0; i < LeningradVerseCount; ++i)
            fullSize += lineBytes(i).text().size();
        bytes.resize(fullSize);
        ends.reserve(LeningradVerseCount);
        char *const begin = bytes.data();
        char *o = begin;
        for (int i = 0; i < LeningradVerseCount; ++i) {
            o = writeStripped(o, lineBytes(i).text(), form);
            ends.push_back(std::size_t(o - begin));
        }
        bytes.resize(std::size_t(o - begin));
    }

    std::string_view line(int i) const
    {
        const std::size_t start = i == 0 ? 0 : ends[std::size_t(i - 1)];
        return std::string_view(bytes).substr(start, ends[std::size_t(i)] - start);
    }
};

// Reads a number of ASCII digits, the whole of `text`; 0 for anything else.
int numberIn(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The line of the verse whose OSIS identifier is `osis`; the count of lines
// for none.
int lineOfOsis(std::string_view osis)
{
    const std::size_t dot = osis.find('.');
    const std::size_t secondDot = osis.find('.', dot == std::string_view::npos ? dot : dot + 1);
    if (secondDot == std::string_view::npos)
        return LeningradVerseCount;
    const std::string_view name = osis.substr(0, dot);
    const int chapter = numberIn(osis.substr(dot + 1, secondDot - dot - 1));
    const int verse = numberIn(osis.substr(secondDot + 1));
    for (int book = 1; book <= PrkBookCount; ++book) {
        const std::u16string_view osisName = osisBook(book);
        if (std::equal(name.begin(), name.end(), osisName.begin(), osisName.end(),
                       [](char a, char16_t b) { return char16_t(a) == b; })) {
            return verse >= 1 && verse <= versesIn(Numbering::Leningrad, book, chapter)
                ? verseLine(book, chapter, verse)
                : LeningradVerseCount;
        }
    }
    return LeningradVerseCount;
}

std::vector<std::string_view> fieldsOf(std::string_view text, char separator)
{
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        fields.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos)
            return fields;
        at = end + 1;
    }
}

} // namespace

bool addVerseLines(int firstBook, std::string lines)
{
    if (!keepsToTheHebrewBlock(lines))
        return false;
    HandedIn &text = handedIn();
    const std::string &bytes = text.bytes.emplace_back(std::move(lines));
    if (takeLines(firstBook, bytes))
        return true;
    text.bytes.pop_back();
    return false;
}

void addSizedLetterTable(std::string table)
{
    HandedIn &text = handedIn();
    if (text.hasSizedLetterTable)
        return;
    text.sizedLetterTable = std::move(table);
    text.hasSizedLetterTable = true;
}

bool hasVerseLines(int book)
{
    return book >= 1 && book <= PrkBookCount && lineBytes(firstLineOf(book)).start;
}

int verseLine(int book, int chapter, int verse)
{
    assert(verse >= 1 && verse <= versesIn(Numbering::Leningrad, book, chapter));
    return theChapterLines()[std::size_t(book - 1)][std::size_t(chapter)] + verse - 1;
}

std::string verseTextUtf8(int line, TextForm form)
{
    const std::string_view full = lineBytes(line).text();
    if (form == TextForm::Full)
        return std::string(full);
    // A window asks for a verse at a time, each stripped as it is asked for
    // (the whole form would take longer than the press); a batch asks for
    // thousands, and after a hundred has the whole form, made once when every
    // book is in.
    static std::array<int, 2> asked{};
    const std::size_t shorter = form == TextForm::Pointed ? 0 : 1;
    if (asked[shorter] < WholeFormAfter || handedIn().books < PrkBookCount) {
        ++asked[shorter];
        std::string text(full.size(), '\0');
        text.resize(std::size_t(writeStripped(text.data(), full, form) - text.data()));
        return text;
    }
    if (form == TextForm::Pointed) {
        static const StrippedText pointed(TextForm::Pointed);
        return std::string(pointed.line(line));
    }
    static const StrippedText consonants(TextForm::Consonants);
    return std::string(consonants.line(line));
}

std::string_view fullVerseTextUtf8(int line)
{
    return lineBytes(line).text();
}

std::string verseOsisUtf8(int line)
{
    return std::string(lineBytes(line).osis());
}

const std::vector<SizedLetter> &sizedLetters()
{
    readyText();
    static const std::vector<SizedLetter> letters = [] {
        std::vector<SizedLetter> read;
        for (const std::string_view row : fieldsOf(handedIn().sizedLetterTable, '\n')) {
            const std::vector<std::string_view> fields = fieldsOf(row, '\t');
            if (fields.size() != 3)
                continue;
            const LetterSize size = fields[2] == "large" ? LetterSize::Large
                : fields[2] == "small"                   ? LetterSize::Small
                                                         : LetterSize::Suspended;
            read.push_back({lineOfOsis(fields[0]), numberIn(fields[1]), size});
        }
        return read;
    }();
    return letters;
}

std::u16string verseText(int line, TextForm form)
{
    return fromUtf8(verseTextUtf8(line, form));
}

} // namespace Kavmelo
