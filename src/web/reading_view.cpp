// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/reading_view.h"

#include "data/verse_text_source.h"
#include "forms/passage.h"
#include "forms/reading_text.h"
#include "text/utf8.h"
#include "web/sized_letters.h"
#include "writers/utf8_texts.h"

#include <algorithm>
#include <variant>
#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Builds the JSON of the reading view and makes copies out of the passage it last built. Typed
// text is read into a span, the span is resolved to verses, and their books are listed. Title and
// paragraphs follow only when every one of those books has its lines, so the same call first tells
// which books are needed and later gives the text. The finished reading stays in one static object
// that passageCopyOfShown reads; an error or an answer with "books" alone leaves it as it was.
std::string quoted(std::u16string_view text)
{
    return '"' + jsonEscaped(toUtf8(text)) + '"';
}

template<typename Items, typename Write> std::string list(const Items &items, Write write)
{
    std::string json = "[";
    for (const auto &item : items) {
        // A size of 1 means that only the bracket is written, so the first item gets no separator:
        // 3 and 5 give [3, 5], no items give [].
        json += json.size() == 1 ? ""sv : ", "sv;
        json += write(item);
    }
    return json + ']';
}

// The passage last shown, whose reference a copy of a part of it names.
ReadingText &shownReading()
{
    static ReadingText shown;
    return shown;
}

} // namespace

std::string readingView(std::u16string_view typed, TextForm form, Numbering numbering)
{
    const auto read = readPassage(std::u16string(typed));
    if (const std::string *error = std::get_if<std::string>(&read))
        return R"({"error": )" + quoted(fromUtf8(*error)) + '}';
    return readingView(std::get<PassageSpan>(read), std::nullopt, form, numbering);
}

std::u16string passageCopyOfShown(std::u16string_view selected)
{
    return passageCopy(selected, shownReading());
}

std::string readingView(const PassageSpan &span, std::optional<Position> asked, TextForm form, Numbering numbering)
{
    const std::vector<PassageVerse> verses = passageVerses(span);
    std::vector<int> books;
    for (const PassageVerse &verse : verses) {
        if (std::find(books.begin(), books.end(), verse.chapters.book) == books.end())
            books.push_back(verse.chapters.book);
    }
    std::string json = R"({"books": )" + list(books, [](int book) { return std::to_string(book); });
    if (!std::all_of(books.begin(), books.end(), hasVerseLines))
        return json + '}';
    // The comma expression yields the value of a static, so the table is added once, at the first
    // call that gets here and before readingText runs.
    [[maybe_unused]] static const bool lettersIn = (addSizedLetterTable(std::string(sizedLetterTable())), true);
    const ReadingText &reading = shownReading() = readingText(verses, form, asked, numbering);
    json += R"(, "title": )" + quoted(reading.title) + R"(, "paragraphs": )";
    json += list(reading.paragraphs, [](const ReadingParagraph &paragraph) {
        return R"({"headings": )" + list(paragraph.headings, quoted) + R"(, "numbers": )" + quoted(paragraph.numbers)
            + R"(, "text": )" + quoted(paragraph.text) + R"(, "sized": )"
            + list(paragraph.sized,
                   [](const auto &sized) {
                       return '[' + std::to_string(sized.first) + ", " + std::to_string(int(sized.second)) + ']';
                   })
            + R"(, "asked": )" + (paragraph.asked ? "true" : "false") + '}';
    });
    return json + '}';
}

} // namespace Kavmelo
