// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/passage_answer.h"

#include "conversion/bible_references.h"
#include "text/utf8.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Kavmelo {

namespace {

// One verse's line, written from its bytes: none of its texts (the OSIS
// reference, the verse text, its words) needs a JSON escape, a tab or a
// line end.
class VerseLine
{
public:
    // One object serves one line: m_first starts true and is not set again, so a second line needs
    // a new VerseLine. Fields appear in the order of the calls, and end() comes last.
    VerseLine(ByteBuffer &out, bool json) : m_out(out), m_json(json) { }

    void text(const char *key, std::string_view value)
    {
        // The parameter hides the method of the same name, so the method is reached through this.
        this->key(key);
        if (m_json)
            m_out.append('"');
        m_out.append(value);
        if (m_json)
            m_out.append('"');
    }

    // The place of a verse that the tables do not count is empty, null in
    // JSON.
    void number(const char *key, std::optional<std::int16_t> value)
    {
        this->key(key);
        // key() has written the tab by now, so a missing value leaves an empty cell in a row and
        // the columns after it keep their places.
        if (value)
            m_out.appendNumber(*value);
        else if (m_json)
            m_out.append("null");
    }

    void list(const char *key, const std::vector<std::string_view> &items)
    {
        this->key(key);
        m_out.append(m_json ? "[" : "");
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                m_out.append(m_json ? ", " : ";");
            if (m_json)
                m_out.append('"');
            m_out.append(items[i]);
            if (m_json)
                m_out.append('"');
        }
        m_out.append(m_json ? "]" : "");
    }

    void end() { m_out.append(m_json ? "}\n" : "\n"); }

private:
    void key(const char *name)
    {
        // A row carries no names: the key is written in JSON alone, and a row gets just the tab
        // that parts it from the field before.
        if (m_json) {
            m_out.append(m_first ? "{\"" : ", \"");
            m_out.append(std::string_view(name));
            m_out.append("\": ");
        } else if (!m_first) {
            m_out.append('\t');
        }
        m_first = false;
    }

    ByteBuffer &m_out;
    bool m_json;
    bool m_first = true;
};

// The fields of a verse's place and its text.
void appendPlace(VerseLine &line, std::string_view osis, const std::optional<PassageVerse> &verse)
{
    line.text("osis", osis);
    // The six numbers are present or missing together. Without a verse the default positions below
    // merely give the lambda something to take, and their values are dropped.
    const auto part = [&](std::int16_t value) { return verse ? std::optional(value) : std::nullopt; };
    const Position sedarim = verse ? verse->sedarim : Position{};
    const Position chapters = verse ? verse->chapters : Position{};
    line.number("seder_book", part(sedarim.book));
    line.number("seder", part(sedarim.unit));
    line.number("seder_verse", part(sedarim.verse));
    line.number("book", part(chapters.book));
    line.number("chapter", part(chapters.unit));
    line.number("verse", part(chapters.verse));
}

} // namespace

void appendPassageVerses(ByteBuffer &out, const std::vector<PassageVerse> &verses, TextForm form, bool json)
{
    for (const PassageVerse &verse : verses) {
        VerseLine line(out, json);
        const Position &at = verse.chapters;
        appendPlace(line, toUtf8(osisText(referenceIn(Numbering::Leningrad, at.book, at.unit, at.verse))), verse);
        std::string text = verseTextUtf8(verse.firstLine, form);
        for (int i = verse.firstLine + 1; i <= verse.lastLine; ++i) {
            text += ' ';
            text += verseTextUtf8(i, form);
        }
        line.text("text", text);
        line.end();
    }
}

void appendVersesFound(ByteBuffer &out, const std::vector<VerseFound> &verses, TextForm form, bool json)
{
    for (const VerseFound &found : verses) {
        VerseLine line(out, json);
        appendPlace(line, verseOsisUtf8(found.line), verseOfLine(found.line));
        const std::string text = verseTextUtf8(found.line, form);
        const std::vector<WordPlace> places = verseWords(text);
        std::vector<std::string_view> words;
        for (const int word : found.words) {
            // The word numbers count from 0 in the words of the text in this form, and start and
            // end are byte offsets into it, end excluded. The views point into text, so it has to
            // live until list() has written them.
            const WordPlace &place = places[std::size_t(word)];
            words.push_back(std::string_view(text).substr(place.start, place.end - place.start));
        }
        line.text("text", text);
        line.list("found", words);
        line.end();
    }
}

} // namespace Kavmelo
