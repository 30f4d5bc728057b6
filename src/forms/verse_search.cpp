// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/verse_search.h"

#include "conversion/bible_references.h"
#include "conversion/conversion_core.h"
#include "conversion/reference_text.h"
#include "data/large_bytes.h"
#include "data/numeral_marks.h"
#include "data/verse_counts.h"
#include "data/verse_text.h"
#include "text/unicode.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#if !defined(__cpp_lib_boyer_moore_searcher)
#include <experimental/functional>
#endif
#include <span>
#include <string>
#include <thread>
#include <utility>

namespace Kavmelo {

namespace {

// The web page's C++ library has the searcher only as experimental.
#if defined(__cpp_lib_boyer_moore_searcher)
using Searcher = std::boyer_moore_horspool_searcher<std::string::const_iterator>;
#else
using Searcher = std::experimental::boyer_moore_horspool_searcher<std::string::const_iterator>;
#endif

// The code points of a text in UTF-8 or UTF-16, each with where it starts
// and ends.
struct CodePoint
{
    char32_t value;
    std::size_t start;
    std::size_t end;
};

template<typename Take> void forEachCodePoint(std::string_view text, Take take)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t value = size == 1 ? lead : lead & (0x7Fu >> size);
        for (std::size_t i = 1; i < size && at + i < text.size(); ++i)
            value = value << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        take(CodePoint{value, at, std::min(at + size, text.size())});
        at += size;
    }
}

template<typename Take> void forEachCodePoint(std::u16string_view text, Take take)
{
    for (std::size_t at = 0; at < text.size(); ++at)
        take(CodePoint{text[at], at, at + 1});
}

constexpr char32_t Maqaf = 0x05BE, Paseq = 0x05C0, SofPasuq = 0x05C3;

// A letter as the search compares it, one byte: a final letter as its plain
// one.
constexpr char searchLetter(char32_t letter)
{
    switch (letter) {
    case 0x05DA: // final kaf
    case 0x05DD: // final mem
    case 0x05DF: // final nun
    case 0x05E3: // final pe
    case 0x05E5: // final tsadi
        ++letter;
        break;
    default:
        break;
    }
    return char(0x40 + (letter - 0x05D0));
}

// What stands between the words of the text: blanks, the brackets of a qere,
// maqaf, sof pasuq and paseq.
constexpr bool separatesWords(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '[' || c == ']' || c == Maqaf || c == SofPasuq || c == Paseq;
}

// What a character of the Hebrew block is to the search, by the second byte
// of its UTF-8 form after a first of 0xD6 (U+0580 to U+05BF) or 0xD7 (U+05C0
// to U+05FF): its letter, a mark inside a word, or what stands between words.
constexpr char Mark = 0, Separator = 1;
constexpr auto HebrewByClass = [] {
    std::array<std::array<char, 64>, 2> kinds{};
    for (char32_t c = 0x0580; c < 0x0600; ++c) {
        const std::size_t lead = c < 0x05C0 ? 0 : 1;
        kinds[lead][c & 0x3F] = isHebrewLetter(c) ? searchLetter(c) : separatesWords(c) ? Separator : Mark;
    }
    return kinds;
}();
constexpr char SectionMarks[] = {searchLetter(0x05E4), searchLetter(0x05E1)};

// A word of a verse: where it stands, its letters as the search compares
// them, and whether it is pointed (a ketiv is not).
struct Word
{
    WordPlace place;
    std::string letters;
    bool pointed = false;
    bool inQere = false;
    bool ketiv = false;
};

// A section mark, pe or samekh alone without a vowel, is no word.
bool isSectionMark(const Word &word)
{
    return word.letters.size() == 1 && !word.pointed && !word.inQere
        && (word.letters[0] == searchLetter(0x05E4) || word.letters[0] == searchLetter(0x05E1));
}

struct VerseWords
{
    std::vector<Word> words;
    bool hasQere = false;
};

template<typename Text> VerseWords wordsOf(Text text)
{
    VerseWords verse;
    Word word;
    bool inWord = false;
    bool inQere = false;
    const auto finish = [&] {
        if (inWord && !word.letters.empty() && !isSectionMark(word))
            verse.words.push_back(word);
        inWord = false;
    };
    forEachCodePoint(text, [&](const CodePoint &c) {
        if (separatesWords(c.value)) {
            finish();
            if (c.value == '[') {
                // The unpointed words just before a qere are its ketiv.
                for (auto w = verse.words.rbegin(); w != verse.words.rend() && !w->pointed && !w->inQere; ++w)
                    w->ketiv = true;
                inQere = true;
                verse.hasQere = true;
            } else if (c.value == ']') {
                inQere = false;
            }
            return;
        }
        if (!inWord) {
            word = Word{{c.start, c.end}, {}, false, inQere, false};
            inWord = true;
        }
        word.place.end = c.end;
        if (isHebrewLetter(c.value))
            word.letters += searchLetter(c.value);
        else
            word.pointed = true;
    });
    finish();
    return verse;
}

template<typename Text> std::vector<WordPlace> placesOf(Text text)
{
    std::vector<WordPlace> places;
    for (const Word &word : wordsOf(text).words)
        places.push_back(word.place);
    return places;
}

// One reading of verses, ketiv or qere, as the search scans it: each verse
// " word word … word \n", so that a phrase " a b " lies inside one verse and
// holds whole words.
// A reading's bytes, in memory reserved at once for the most that its verses
// can take: the Bible's reading is megabytes, written once. A part of the
// Bible, indexed on a thread of its own, writes into a place within the
// whole's memory.
class ReadingText
{
public:
    enum class Pages { Huge, AsWritten };

    void reserve(std::size_t capacity, Pages pages)
    {
        m_owned = pages == Pages::Huge ? allocateLarge(capacity)
                                       : std::unique_ptr<char, FreeBytes>(static_cast<char *>(std::malloc(capacity)));
        if (!m_owned)
            throw std::bad_alloc();
        place(m_owned.get(), capacity);
    }
    void place(char *bytes, std::size_t capacity)
    {
        m_bytes = bytes;
        m_capacity = capacity;
        m_size = 0;
    }
    char *data() { return m_bytes; }
    char *end() { return m_bytes + m_size; }
    void grow(std::size_t by)
    {
        assert(m_size + by <= m_capacity);
        m_size += by;
    }
    const char *data() const { return m_bytes; }
    std::size_t size() const { return m_size; }

private:
    std::unique_ptr<char, FreeBytes> m_owned;
    char *m_bytes = nullptr;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};

struct Reading
{
    bool qere = false;
    ReadingText text;
    std::vector<std::size_t> starts; // where each verse starts
    std::vector<int> lines; // the line of each verse

    // A verse's ketiv or qere, written straight from its full text's bytes
    // (every character a blank, a bracket or two bytes of the Hebrew block,
    // looked up by its second byte) as wordsOf reads its words: the whole
    // Bible is indexed so on the first search, in a few milliseconds.
    // Whether the verse has a qere.
    bool add(int line, std::string_view full)
    {
        starts.push_back(text.size());
        lines.push_back(line);
        char *const begin = text.end();
        char *o = begin;
        *o++ = ' ';
        char *word = o;
        char *afterPointed = o; // where the unpointed words before a qere, its ketiv, start
        bool pointed = false;
        bool inQere = false;
        bool hasQere = false;
        const auto finish = [&] {
            if (o - word == 1 && !pointed && !inQere && (*word == SectionMarks[0] || *word == SectionMarks[1])) {
                o = word;
            } else if (o > word) {
                *o++ = ' ';
                if (pointed || inQere)
                    afterPointed = o;
            }
            word = o;
            pointed = false;
        };
        const auto *c = reinterpret_cast<const unsigned char *>(full.data());
        const auto *const end = c + full.size();
        while (c < end) {
            if (*c < 0x80 || c + 1 == end) {
                finish();
                if (*c == '[') {
                    inQere = hasQere = true;
                    if (qere)
                        word = o = afterPointed;
                    else
                        c = std::find(c, end, ']') - 1;
                } else if (*c == ']') {
                    inQere = false;
                    afterPointed = o;
                }
                ++c;
                continue;
            }
            // Letters and marks alternate: written without a branch.
            const char kind = HebrewByClass[c[0] & 1U][c[1] & 0x3FU];
            c += 2;
            *o = kind;
            o += kind > Separator;
            pointed |= kind == Mark;
            if (kind == Separator)
                finish();
        }
        finish();
        *o++ = '\n';
        text.grow(std::size_t(o - begin));
        return hasQere;
    }

    // The verses of the reading from the first at or after `first` to the
    // last at or before `last`.
    std::pair<std::size_t, std::size_t> versesWithin(LineRange range) const
    {
        const auto begin = std::lower_bound(lines.begin(), lines.end(), range.first);
        const auto end = std::upper_bound(lines.begin(), lines.end(), range.last);
        return {std::size_t(begin - lines.begin()), std::size_t(end - lines.begin())};
    }

    // The verse's own number of word `word` of its reading.
    int verseWord(const VerseWords &verse, std::size_t word) const
    {
        for (std::size_t i = 0; i < verse.words.size(); ++i) {
            const Word &w = verse.words[i];
            if (!(qere ? w.ketiv : w.inQere) && word-- == 0)
                return int(i);
        }
        return -1;
    }
};

VerseWords wordsOfLine(int line)
{
    return wordsOf(fullVerseTextUtf8(line));
}

// Every verse from `first` to before `end` by its ketiv, and those that have
// a qere by it too.
struct SearchIndex
{
    Reading ketiv;
    Reading qere{true, {}, {}, {}};

    void add(int first, int end)
    {
        for (int line = first; line < end; ++line) {
            const std::string_view text = fullVerseTextUtf8(line);
            if (ketiv.add(line, text))
                qere.add(line, text);
        }
    }
};

// The most that the readings of verses `first` to before `end` can take: a
// verse's ketiv or qere is at most its full text and three bytes more.
std::size_t mostForReadings(int first, int end)
{
    std::size_t most = 0;
    for (int line = first; line < end; ++line)
        most += fullVerseTextUtf8(line).size() + 3;
    return most;
}

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
// Part `part`'s reading moved down to follow what the whole holds.
void appendPart(Reading &whole, Reading &part)
{
    const std::size_t offset = whole.text.size();
    std::memmove(whole.text.end(), part.text.data(), part.text.size());
    whole.text.grow(part.text.size());
    for (const std::size_t start : part.starts)
        whole.starts.push_back(offset + start);
    whole.lines.insert(whole.lines.end(), part.lines.begin(), part.lines.end());
}

// The parts into which the Bible is cut to be indexed, each on a thread.
constexpr int IndexParts = 4;
#endif

// The whole Bible indexed, on the first search: a process that searches once
// spends most of its time here, so where there are threads a part of the
// verses is indexed on each, in its place within the whole's memory.
SearchIndex wholeIndex()
{
    SearchIndex index;
    // Few verses have a qere: its reading's pages are taken as they are
    // written, where the ketiv's come in huge pages.
    const std::size_t most = mostForReadings(0, LeningradVerseCount);
    index.ketiv.text.reserve(most, ReadingText::Pages::Huge);
    index.qere.text.reserve(most, ReadingText::Pages::AsWritten);
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    index.add(0, LeningradVerseCount);
#else
    const auto bound = [](int part) { return LeningradVerseCount * part / IndexParts; };
    std::array<SearchIndex, IndexParts> parts;
    std::size_t offset = 0;
    for (int part = 0; part < IndexParts; ++part) {
        const std::size_t partMost = mostForReadings(bound(part), bound(part + 1));
        parts[std::size_t(part)].ketiv.text.place(index.ketiv.text.data() + offset, partMost);
        parts[std::size_t(part)].qere.text.place(index.qere.text.data() + offset, partMost);
        offset += partMost;
    }
    std::array<std::thread, IndexParts - 1> threads;
    for (int part = 1; part < IndexParts; ++part)
        threads[std::size_t(part - 1)] =
            std::thread([&parts, &bound, part] { parts[std::size_t(part)].add(bound(part), bound(part + 1)); });
    parts[0].add(0, bound(1));
    for (std::thread &thread : threads)
        thread.join();
    for (SearchIndex &part : parts) {
        appendPart(index.ketiv, part.ketiv);
        appendPart(index.qere, part.qere);
    }
#endif
    return index;
}

const SearchIndex &searchIndex()
{
    static const SearchIndex index = wholeIndex();
    return index;
}

// A word typed: the forms of the text that it finds, the word's own and
// those of a divine name's substitute.
using TypedWord = std::vector<std::string>;

std::string replaced(std::string word, const std::string &from, const std::string &to)
{
    for (std::size_t at = word.find(from); at != std::string::npos; at = word.find(from, at + to.size()))
        word.replace(at, from.size(), to);
    return word;
}

std::string searchLetters(std::u16string_view hebrew)
{
    std::string out;
    for (const char16_t c : hebrew)
        out += searchLetter(c);
    return out;
}

TypedWord withSubstitutes(const std::string &word, bool geresh)
{
    static const std::string he = searchLetters(u"ה"), name = searchLetters(u"יהוה"), written = searchLetters(u"יקוק"),
                             elohim = searchLetters(u"אלה"), elokim = searchLetters(u"אלוק"),
                             elkim = searchLetters(u"אלק");
    // ה׳ after its prefix letters is the name, and nothing else.
    if (geresh && word.size() >= he.size() && word.ends_with(he))
        return {word.substr(0, word.size() - he.size()) + name};
    TypedWord forms{word};
    for (const auto &[from, to] : {std::pair{written, name}, std::pair{elokim, elohim}, std::pair{elkim, elohim}}) {
        if (word.find(from) != std::string::npos)
            forms.push_back(replaced(word, from, to));
    }
    return forms;
}

// The words typed, each with the forms it finds.
std::vector<TypedWord> typedWords(std::u16string_view typed)
{
    std::vector<TypedWord> words;
    std::string word;
    bool geresh = false;
    const auto finish = [&] {
        if (!word.empty())
            words.push_back(withSubstitutes(word, geresh));
        word.clear();
        geresh = false;
    };
    for (const char16_t c : typed) {
        if (isHebrewLetter(c)) {
            if (geresh)
                finish();
            word += searchLetter(c);
        } else if (isGeresh(c) && !word.empty()) {
            geresh = true;
        } else if (c >= 0x0591 && c <= 0x05C7 && !separatesWords(c)) {
            // vowels and cantillation
        } else {
            finish();
        }
    }
    finish();
    return words;
}

// The phrases that the first words typed find, one form of each word in
// turn, as many words as keep them few: ה׳ and יקוק have two forms each,
// and twenty of them would make a million phrases. The words after those
// are compared one by one where a phrase is found.
constexpr std::size_t MostNeedles = 8;

std::vector<std::string> needles(const std::vector<TypedWord> &words)
{
    std::vector<std::string> out{" "};
    for (const TypedWord &word : words) {
        if (out.size() > 1 && out.size() * word.size() > MostNeedles)
            break;
        std::vector<std::string> longer;
        for (const std::string &start : out) {
            for (const std::string &form : word)
                longer.push_back(start + form + ' ');
        }
        out = std::move(longer);
    }
    return out;
}

// Whether the words from `after` (a blank of the reading) on are `words`,
// each in one of its forms, within the verse.
bool followedBy(const char *after, const char *end, std::span<const TypedWord> words)
{
    for (const TypedWord &word : words) {
        const char *const start = after + 1;
        const char *const blank = std::find(start, end, ' ');
        if (blank == end || std::find(start, blank, '\n') != blank)
            return false;
        const std::string_view token(start, std::size_t(blank - start));
        if (std::find(word.begin(), word.end(), token) == word.end())
            return false;
        after = blank;
    }
    return true;
}

// A word of a phrase found: its line, and the verse's own number of it
// once worked out (at first its number in `reading`).
struct Found
{
    int line;
    int word;
    const Reading *reading = nullptr;

    friend bool operator<(const Found &a, const Found &b)
    {
        return std::pair(a.line, a.word) < std::pair(b.line, b.word);
    }
    friend bool operator==(const Found &a, const Found &b) { return a.line == b.line && a.word == b.word; }
};

void scan(const Reading &reading, LineRange range, const std::string &needle, const std::vector<TypedWord> &words,
          std::vector<Found> &found)
{
    const auto inNeedle = std::size_t(std::count(needle.begin(), needle.end(), ' ')) - 1;
    const std::span<const TypedWord> rest = std::span(words).subspan(inNeedle);
    const auto [firstVerse, endVerse] = reading.versesWithin(range);
    if (firstVerse >= endVerse)
        return;
    const char *const text = reading.text.data();
    const char *at = text + reading.starts[firstVerse];
    const char *const end =
        endVerse < reading.starts.size() ? text + reading.starts[endVerse] : text + reading.text.size();
    const Searcher searcher(needle.begin(), needle.end());
    while (true) {
        at = std::search(at, end, searcher);
        if (at == end)
            return;
        if (!followedBy(at + needle.size() - 1, end, rest)) {
            ++at;
            continue;
        }
        const auto offset = std::size_t(at - text);
        const std::size_t verse =
            std::size_t(std::upper_bound(reading.starts.begin(), reading.starts.end(), offset) - reading.starts.begin())
            - 1;
        const auto before = int(std::count(text + reading.starts[verse], at, ' '));
        for (std::size_t i = 0; i < words.size(); ++i)
            found.push_back({reading.lines[verse], before + int(i), &reading});
        ++at;
    }
}

} // namespace

LineRange chapterBookLines(int prkBook)
{
    const int last = prkBook == PrkBookCount ? LeningradVerseCount - 1 : verseLine(prkBook + 1, 1, 1) - 1;
    return {verseLine(prkBook, 1, 1), last};
}

LineRange sederBookLines(int sdrBook)
{
    const std::int16_t lastSeder = SdrCount(sdrBook);
    const Position first = convert(Direction::ModeSdrToPrk, {std::int16_t(sdrBook), 1, 1});
    const Position last =
        convert(Direction::ModeSdrToPrk, {std::int16_t(sdrBook), lastSeder, PskInSdr(sdrBook, lastSeder)});
    const auto lines = [](const Position &p) {
        return textLinesOf(referenceIn(Numbering::Leningrad, p.book, p.unit, p.verse));
    };
    return {lines(first).first, lines(last).last};
}

SearchAnswer searchVerses(std::u16string_view typed, std::optional<LineRange> lines)
{
    const std::vector<TypedWord> words = typedWords(typed);
    SearchAnswer answer;
    // Counted in the forms searched for: ה׳ is the four letters of the name.
    std::size_t letterCount = 0;
    for (const TypedWord &word : words)
        letterCount += word.back().size();
    if (letterCount < std::size_t(SearchMinimumLetters)) {
        answer.outcome = SearchOutcome::TooShort;
        return answer;
    }
    const SearchIndex &index = searchIndex();
    const LineRange range = lines.value_or(LineRange{0, LeningradVerseCount - 1});
    std::vector<Found> found;
    for (const std::string &needle : needles(words)) {
        scan(index.ketiv, range, needle, words, found);
        scan(index.qere, range, needle, words, found);
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.line < b.line; });
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i == 0 || found[i].line != found[i - 1].line)
            ++answer.count;
    }
    if (answer.count == 0) {
        answer.outcome = SearchOutcome::NothingFound;
        return answer;
    }
    if (answer.count > SearchCap) {
        answer.outcome = SearchOutcome::TooMany;
        return answer;
    }
    answer.outcome = SearchOutcome::Found;
    VerseWords verse;
    for (std::size_t i = 0; i < found.size(); ++i) {
        Found &place = found[i];
        if (i == 0 || place.line != found[i - 1].line)
            verse = wordsOfLine(place.line);
        place.word = place.reading->verseWord(verse, std::size_t(place.word));
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (const Found &place : found) {
        if (answer.verses.empty() || answer.verses.back().line != place.line)
            answer.verses.push_back({place.line, {}});
        answer.verses.back().words.push_back(place.word);
    }
    return answer;
}

std::vector<WordPlace> verseWords(std::string_view utf8)
{
    return placesOf(utf8);
}

std::vector<WordPlace> verseWords(std::u16string_view text)
{
    return placesOf(text);
}

} // namespace Kavmelo
