// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/answer.h"

#include "conversion/bible_references.h"
#include "conversion/reference_text.h"
#include "data/parashot.h"
#include "forms/weekly_portion_texts.h"
#include "text/utf8.h"
#include "writers/utf8_texts.h"

#include <array>
#include <string>
#include <utility>

namespace Kavmelo {

namespace {

// One value of an answer, written plain (on one line) or as the inside of a
// JSON string.
using WriteValue = void (*)(ByteBuffer &, const PressResult &, const Utf8Texts &, bool json);

void text(ByteBuffer &out, const Utf8Text &text, bool json)
{
    out.append(json ? text.json : text.oneLine);
}

void asShown(ByteBuffer &out, std::int16_t number, bool inLetters, const Utf8Texts &texts, bool json)
{
    if (inLetters)
        text(out, texts.numerals[std::size_t(number)], json);
    else
        out.appendNumber(number);
}

void book(ByteBuffer &out, const PressResult &press, const Utf8Texts &, bool)
{
    out.appendNumber(press.result.book);
}

void resultBookName(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, bool json)
{
    const std::int16_t result = press.result.book;
    text(out,
         press.mode == Direction::ModeSdrToPrk ? texts.prkBookNames[std::size_t(result)]
                                               : texts.sdrBookNames[std::size_t(result)],
         json);
}

void unit(ByteBuffer &out, const PressResult &press, const Utf8Texts &, bool)
{
    out.appendNumber(press.result.unit);
}

void verse(ByteBuffer &out, const PressResult &press, const Utf8Texts &, bool)
{
    out.appendNumber(press.result.verse);
}

void resultUnitText(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, bool json)
{
    asShown(out, press.result.unit, press.unitInLetters, texts, json);
}

void resultVerseText(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, bool json)
{
    asShown(out, press.result.verse, press.verseInLetters, texts, json);
}

// The message line, piece by piece as noteText and psalmPlaceText join it.
void message(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, bool json)
{
    if (const std::optional<PsalmPlace> &place = press.psalmPlace) {
        text(out, texts.notes[std::size_t(MsgNote::PsalmsPlace)], json);
        text(out, texts.psalmsBooks[std::size_t(place->fiveBook)], json);
        text(out, texts.psalmIn, json);
        text(out, texts.numerals[std::size_t(place->psalm)], json);
        text(out, texts.psalmVerseIn, json);
        text(out, texts.numerals[std::size_t(place->verse)], json);
        return;
    }
    const NoteLine &note = press.note;
    text(out, texts.notes[std::size_t(note.note)], json);
    text(out, texts.noteLabels[std::size_t(note.firstLabel)], json);
    if (note.first)
        out.appendNumber(note.first);
    text(out, texts.noteLabels[std::size_t(note.secondLabel)], json);
    if (note.second)
        out.appendNumber(note.second);
}

// The message as JSON gives it, its blanks squeezed. Neighbouring verses
// mostly share their note (the whole Bible's 46,408 answers change it 5,140
// times), so the last message squeezed is kept with what it was made of and
// copied while the next answers' are the same.
void squeezedMessage(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts)
{
    struct Squeezed
    {
        const Utf8Texts *texts = nullptr;
        std::optional<PsalmPlace> place;
        NoteLine note;
        std::string bytes;
    };
    thread_local Squeezed last;
    if (last.texts != &texts || last.place != press.psalmPlace || last.note != press.note) {
        ByteBuffer made;
        message(made, press, texts, true);
        made.squeezeBlanksFrom(0);
        last = {&texts, press.psalmPlace, press.note, std::string(made.view())};
    }
    out.append(last.bytes);
}

void opening(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, bool json)
{
    text(out, texts.openings[std::size_t(press.opening)], json);
}

// One verse as OSIS writes it: "Gen.27.1".
void appendOsisVerse(ByteBuffer &out, std::int16_t book, ChapterVerse verse, const Utf8Texts &texts)
{
    out.append(texts.osisBooks[std::size_t(book)]);
    out.append('.');
    out.appendNumber(verse.chapter);
    out.append('.');
    out.appendNumber(verse.verse);
}

// The chapter-and-verse side of the press in `numbering`, written as
// osisText writes it: a verse, a range of verses, nothing for a psalm's
// title. From chapters, the verse found rather than the one typed: Genesis
// 32:33 and Nehemiah 7:73 of other editions are verses that the tables
// number otherwise. A verse that every numbering numbers alike, as most
// are, is written by appendFields from its chapter's ready-made beginning.
void reference(ByteBuffer &out, const PressResult &press, Numbering numbering, const Utf8Texts &texts)
{
    const Position &chapters = press.chapters();
    const BibleReference found = referenceIn(numbering, chapters.book, chapters.unit, chapters.verse);
    if (found.isTitle())
        return;
    appendOsisVerse(out, found.book, found.first, texts);
    if (found.isRange()) {
        out.append('-');
        appendOsisVerse(out, found.book, found.last, texts);
    }
}

// In the Leningrad numbering, as Bible programs number the Hebrew Bible.
void osis(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, bool)
{
    reference(out, press, Numbering::Leningrad, texts);
}

// In the numbering of English Bibles.
void kjv(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, bool)
{
    reference(out, press, Numbering::English, texts);
}

struct AnswerField
{
    const char *key;
    bool isNumber;
    WriteValue write;
};

// The fields of a result in the order in which they are written.
constexpr AnswerField ResultFields[] = {
    {"book", true, book},        {"book_name", false, resultBookName}, {"unit", true, unit},
    {"verse", true, verse},      {"unit_text", false, resultUnitText}, {"verse_text", false, resultVerseText},
    {"message", false, message}, {"opening", false, opening},          {"osis", false, osis},
    {"kjv", false, kjv},
};

// What stands between the values of a JSON answer: the closing quotation
// mark of a string, the brace or the comma, the key and the opening quotation
// mark of a string; and, last, what ends the answer. Worked out when the
// program is compiled, each in a block copied whole.
struct JsonPiece
{
    char text[24] = {};
    std::size_t size = 0;

    constexpr void add(const char *piece)
    {
        while (*piece)
            text[size++] = *piece++;
    }
};

constexpr std::array<JsonPiece, std::size(ResultFields) + 1> JsonPieces = [] {
    std::array<JsonPiece, std::size(ResultFields) + 1> pieces{};
    for (std::size_t i = 0; i < std::size(ResultFields); ++i) {
        if (i > 0 && !ResultFields[i - 1].isNumber)
            pieces[i].add("\"");
        pieces[i].add(i == 0 ? "{\"" : ", \"");
        pieces[i].add(ResultFields[i].key);
        pieces[i].add("\": ");
        if (!ResultFields[i].isNumber)
            pieces[i].add("\"");
    }
    pieces.back().add(std::end(ResultFields)[-1].isNumber ? "}\n" : "\"}\n");
    return pieces;
}();

// The two references, written from the chapter's beginning and the verse's
// number where the verse is numbered alike everywhere.
constexpr std::size_t OsisField = 8, KjvField = 9;
static_assert(ResultFields[OsisField].write == osis && ResultFields[KjvField].write == kjv);
constexpr std::size_t BookNameField = 1, MessageField = 6;
static_assert(ResultFields[BookNameField].write == resultBookName && ResultFields[MessageField].write == message);

// Field `I` of a result in `Form`; a constant field, so that its writer is
// called directly. `alike` is the chapter of a verse that every numbering
// numbers alike, none for another verse.
template<AnswerForm Form, std::size_t I>
void appendField(ByteBuffer &out, const PressResult &press, const Utf8Texts &texts, const OsisChapter *alike)
{
    constexpr AnswerField field = ResultFields[I];
    if constexpr (Form == AnswerForm::Json) {
        out.appendFromBlock(JsonPieces[I].text, JsonPieces[I].size);
    } else if constexpr (Form == AnswerForm::FieldLines) {
        out.append(field.key, std::char_traits<char>::length(field.key));
        out.append('\t');
    } else if constexpr (I > 0) {
        out.append('\t');
    }
    if constexpr (I == OsisField || I == KjvField) {
        if (alike) {
            out.appendFromBlock(alike->text, alike->size);
            out.appendNumber(press.chapters().verse);
        } else {
            field.write(out, press, texts, Form == AnswerForm::Json);
        }
    } else if constexpr (Form == AnswerForm::Json && I == BookNameField) {
        // The window pads its names and messages with blanks for its fixed
        // labels; JSON gives them as texts.
        const std::size_t start = out.size();
        field.write(out, press, texts, true);
        out.squeezeBlanksFrom(start);
    } else if constexpr (Form == AnswerForm::Json && I == MessageField) {
        squeezedMessage(out, press, texts);
    } else {
        field.write(out, press, texts, Form == AnswerForm::Json);
    }
    if constexpr (Form == AnswerForm::FieldLines)
        out.append('\n');
}

// The text of the verses of the press's chapter-and-verse side, after the
// other fields: none of its texts needs a JSON escape, a tab or a line end.
template<AnswerForm Form>
void appendTextField(ByteBuffer &out, const PressResult &press, TextForm form, bool afterString)
{
    if constexpr (Form == AnswerForm::Json)
        out.append(afterString ? R"(", "text": ")" : R"(, "text": ")");
    else if constexpr (Form == AnswerForm::FieldLines)
        out.append("text\t");
    else
        out.append('\t');
    const Position &chapters = press.chapters();
    const TextLines lines =
        textLinesOf(referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse));
    for (int line = lines.first; line <= lines.last; ++line) {
        if (line > lines.first)
            out.append(' ');
        out.append(verseTextUtf8(line, form));
    }
    if constexpr (Form == AnswerForm::FieldLines)
        out.append('\n');
}

// The parasha's names as JSON writes them, in its order; none needs an
// escape.
struct ParashaNames
{
    std::string name, nameHe;
};

const ParashaNames &parashaNames(const Parasha &parasha)
{
    static const std::vector<ParashaNames> names = [] {
        std::vector<ParashaNames> all;
        for (const Parasha &each : parashot())
            all.push_back({toUtf8(each.name), toUtf8(each.nameHe)});
        return all;
    }();
    return names[std::size_t(parasha.number - 1)];
}

// For a verse of the Torah, in JSON, its parasha and aliyah after the
// references, a key left out elsewhere: whether it was written.
bool appendParasha(ByteBuffer &out, const Position &chapters)
{
    const std::optional<TorahPortion> portion = torahPortionOf(chapters.book, chapters.unit, chapters.verse);
    if (!portion)
        return false;
    const ParashaNames &names = parashaNames(*portion->parasha);
    out.append(R"(", "parasha": {"name": ")");
    out.append(names.name);
    out.append(R"(", "name_he": ")");
    out.append(names.nameHe);
    out.append(R"(", "aliyah": )");
    out.appendNumber(portion->aliyah);
    out.append('}');
    return true;
}

template<AnswerForm Form, std::size_t... I>
void appendFields(ByteBuffer &out, const PressResult &press, std::optional<TextForm> textForm,
                  std::index_sequence<I...>)
{
    const Utf8Texts &texts = tableTexts();
    // Nine verses in ten: both references are the chapter's beginning and
    // the verse's number, found once for the two.
    const Position &chapters = press.chapters();
    const OsisChapter &chapter = texts.osisChapter(chapters.book, chapters.unit);
    const OsisChapter *const alike = chapter.keeps(chapters.verse) ? &chapter : nullptr;
    (appendField<Form, I>(out, press, texts, alike), ...);
    // The last reference is a string, left open for what follows it.
    bool afterString = true;
    if constexpr (Form == AnswerForm::Json)
        afterString = !appendParasha(out, chapters);
    if (textForm) {
        appendTextField<Form>(out, press, *textForm, afterString);
        afterString = true;
    }
    if constexpr (Form == AnswerForm::Json) {
        if (afterString)
            out.appendFromBlock(JsonPieces.back().text, JsonPieces.back().size);
        else
            out.append("}\n");
    } else if constexpr (Form == AnswerForm::TableRow)
        out.append('\n');
}

void appendResult(ByteBuffer &out, const PressResult &press, AnswerForm form, std::optional<TextForm> text)
{
    constexpr auto fields = std::make_index_sequence<std::size(ResultFields)>();
    switch (form) {
    case AnswerForm::Json:
        return appendFields<AnswerForm::Json>(out, press, text, fields);
    case AnswerForm::TableRow:
        return appendFields<AnswerForm::TableRow>(out, press, text, fields);
    case AnswerForm::FieldLines:
        return appendFields<AnswerForm::FieldLines>(out, press, text, fields);
    }
}

} // namespace

void appendPressAnswer(ByteBuffer &out, const PressDecision &decision, AnswerForm form, std::optional<TextForm> text)
{
    if (const Refusal *refusal = std::get_if<Refusal>(&decision))
        appendErrorAnswer(out, refusalMessage(*refusal), form);
    else
        appendResult(out, std::get<PressResult>(decision), form, text);
}

void appendHintedPressAnswer(ByteBuffer &out, const PressDecision &decision, AnswerForm form,
                             std::optional<TextForm> text, std::u16string_view hint)
{
    if (const Refusal *refusal = std::get_if<Refusal>(&decision); refusal && !hint.empty())
        appendErrorAnswer(out, refusalText(*refusal), form, 0, hint);
    else
        appendPressAnswer(out, decision, form, text);
}

void appendErrorAnswer(ByteBuffer &out, std::u16string_view error, AnswerForm form, std::int64_t line,
                       std::u16string_view hint)
{
    const Utf8Text text = toUtf8Text(error);
    if (form != AnswerForm::Json) {
        // An error row carries the name of its one field, so that it cannot
        // be taken for a conversion row; a batch line's number stands in the
        // error's own text.
        out.append("error\t");
        out.append(text.oneLine);
        if (!hint.empty()) {
            out.append(form == AnswerForm::FieldLines ? "\nhint\t" : "\thint\t");
            out.append(toUtf8Text(hint).oneLine);
        }
        out.append('\n');
        return;
    }
    out.append(R"({"error": ")");
    const std::size_t start = out.size();
    out.append(text.json);
    out.squeezeBlanksFrom(start);
    out.append('"');
    if (line > 0) {
        out.append(", \"line\": ");
        out.appendNumber(line);
    }
    if (!hint.empty()) {
        out.append(R"(, "hint": ")");
        out.append(toUtf8Text(hint).json);
        out.append('"');
    }
    out.append("}\n");
}

} // namespace Kavmelo
