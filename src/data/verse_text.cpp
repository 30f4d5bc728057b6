// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/verse_text.h"

#include "data/verse_counts.h"
#include "data/versification.h"

#include <QResource>

#include <array>
#include <utility>
#include <vector>

namespace Kavmelo {

namespace {

// The committed file, one verse a line: its OSIS identifier, a tab and its
// full text; compiled into the program as a compressed resource, unpacked
// once, and each text found in place.
struct FullText
{
    QByteArray bytes;
    std::vector<std::pair<qsizetype, qsizetype>> lines; // where each text starts and ends

    FullText() : bytes(QResource(QStringLiteral(":/verse-text/wlc.tsv")).uncompressedData())
    {
        lines.reserve(LeningradVerseCount);
        qsizetype at = 0;
        while (at < bytes.size()) {
            const qsizetype tab = bytes.indexOf('\t', at);
            const qsizetype end = bytes.indexOf('\n', tab);
            lines.emplace_back(tab + 1, end);
            at = end + 1;
        }
        Q_ASSERT(lines.size() == LeningradVerseCount);
    }

    QByteArrayView line(int i) const
    {
        const auto [start, end] = lines[std::size_t(i)];
        return QByteArrayView(bytes).sliced(start, end - start);
    }

    QByteArrayView osis(int i) const
    {
        const qsizetype start = i == 0 ? 0 : lines[std::size_t(i - 1)].second + 1;
        return QByteArrayView(bytes).sliced(start, lines[std::size_t(i)].first - 1 - start);
    }
};

const FullText &fullText()
{
    static const FullText text;
    return text;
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
char *writeStripped(char *const begin, QByteArrayView text, TextForm form)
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
    QByteArray bytes;
    std::vector<qsizetype> ends;

    StrippedText(const FullText &full, TextForm form) : bytes(full.bytes.size(), Qt::Uninitialized)
    {
        ends.reserve(LeningradVerseCount);
        char *const begin = bytes.data();
        char *o = begin;
        for (int i = 0; i < LeningradVerseCount; ++i) {
            o = writeStripped(o, full.line(i), form);
            ends.push_back(o - begin);
        }
        bytes.truncate(o - begin);
    }

    QByteArrayView line(int i) const
    {
        const qsizetype start = i == 0 ? 0 : ends[std::size_t(i - 1)];
        return QByteArrayView(bytes).sliced(start, ends[std::size_t(i)] - start);
    }
};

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
    Q_ASSERT(line == LeningradVerseCount);
    return lines;
}

} // namespace

int verseLine(int book, int chapter, int verse)
{
    static const ChapterLines lines = chapterLines();
    Q_ASSERT(verse >= 1 && verse <= versesIn(Numbering::Leningrad, book, chapter));
    return lines[std::size_t(book - 1)][std::size_t(chapter)] + verse - 1;
}

QByteArray verseTextUtf8(int line, TextForm form)
{
    Q_ASSERT(line >= 0 && line < LeningradVerseCount);
    const QByteArrayView full = fullText().line(line);
    if (form == TextForm::Full)
        return QByteArray::fromRawData(full.data(), full.size());
    // A window asks for a verse at a time, each stripped as it is asked for
    // (the whole form would take longer than the press); a batch asks for
    // thousands, and after a hundred has the whole form, made once.
    static std::array<int, 2> asked{};
    const std::size_t shorter = form == TextForm::Pointed ? 0 : 1;
    if (asked[shorter] < WholeFormAfter) {
        ++asked[shorter];
        QByteArray text(full.size(), Qt::Uninitialized);
        text.truncate(writeStripped(text.data(), full, form) - text.constData());
        return text;
    }
    QByteArrayView text;
    if (form == TextForm::Pointed) {
        static const StrippedText pointed(fullText(), TextForm::Pointed);
        text = pointed.line(line);
    } else {
        static const StrippedText consonants(fullText(), TextForm::Consonants);
        text = consonants.line(line);
    }
    return QByteArray::fromRawData(text.data(), text.size());
}

QByteArray verseOsisUtf8(int line)
{
    Q_ASSERT(line >= 0 && line < LeningradVerseCount);
    const QByteArrayView osis = fullText().osis(line);
    return QByteArray::fromRawData(osis.data(), osis.size());
}

const std::vector<SizedLetter> &sizedLetters()
{
    static const std::vector<SizedLetter> letters = [] {
        std::vector<SizedLetter> read;
        const QByteArray table = QResource(QStringLiteral(":/verse-text/wlc-letters.tsv")).uncompressedData();
        for (const QByteArray &row : table.split('\n')) {
            const QList<QByteArray> fields = row.split('\t');
            if (fields.size() != 3)
                continue;
            int line = 0; // found by its OSIS identifier
            while (line < LeningradVerseCount && fullText().osis(line) != fields[0])
                ++line;
            const LetterSize size = fields[2] == "large" ? LetterSize::Large
                : fields[2] == "small"                   ? LetterSize::Small
                                                         : LetterSize::Suspended;
            read.push_back({line, fields[1].toInt(), size});
        }
        return read;
    }();
    return letters;
}

QString verseText(int line, TextForm form)
{
    return QString::fromUtf8(verseTextUtf8(line, form));
}

} // namespace Kavmelo
