// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/verse_window_state.h"

#include "annotations/tanakh_yomi.h"
#include "data/book_catalogue.h"
#include "forms/book_choice_form.h"
#include "forms/logical_order.h"
#include "forms/message_boxes.h"
#include "forms/numbering_choice.h"
#include "forms/passage.h"
#include "forms/reading_text.h"
#include "forms/result_references.h"
#include "forms/tanakh_yomi_form.h"
#include "forms/verse_form.h"
#include "forms/verse_search.h"
#include "forms/weekly_portion_form.h"
#include "text/strings.h"
#include "text/utf8.h"
#include "writers/utf8_texts.h"

#include <vector>

using namespace std::literals;

namespace Kavmelo {

namespace {

// Keeps one set of the program's windows between the page's calls and reports them as JSON.
// Entering a book settles direction and book in the shared state, then replaces the verse form
// with a fresh one and activates it; later calls work on that same form. What the page's fields
// hold is brought into the form before Do or Enter is handled. A press that finds a position also
// sets toRead, which readingToOpen hands out until a later press replaces it. Message boxes are
// recorded during a press and returned with the window's state.
struct Windows
{
    BookChoiceForm books;
    ProgramState state;
    VerseForm verses;
    // What the reading view opens at from the verse window, as its Ctrl+R:
    // the seder of the verse found, or the reading that showed it.
    std::optional<ReadingRequest> toRead;
};

Windows &windows()
{
    // The lambda runs at the first call only, so the book choice is loaded before any caller sees
    // the windows and is not loaded again.
    static Windows all = [] {
        Windows made;
        loadBookChoice(made.books, made.state);
        return made;
    }();
    return all;
}

// The boxes a press showed, for the page to show as its dialogs.
class RecordedBoxes final : public MessageBoxes
{
public:
    struct Box
    {
        // A view is enough here because the two show methods give it string literals, which live
        // as long as the program. The text comes from the caller and is copied.
        std::u16string_view kind;
        std::u16string text;
    };
    std::vector<Box> boxes;

    void showPlain(std::u16string_view text) override { boxes.push_back({u"plain", std::u16string(text)}); }
    void showError(std::u16string_view text) override { boxes.push_back({u"error", std::u16string(text)}); }
    // The verse window asks nothing; a question is answered with its default.
    bool askYesNo(std::u16string_view, std::u16string_view) override { return true; }
};

// A JSON object written key by key.
class JsonObject
{
public:
    // While only the opening brace is written, the size is 1 and no comma goes before the name.
    // The name is written without escaping, so it must need none.
    JsonObject &key(std::string_view name)
    {
        m_json += m_json.size() == 1 ? R"(")"sv : R"(, ")"sv;
        m_json += name;
        m_json += R"(": )"sv;
        return *this;
    }
    JsonObject &text(std::u16string_view value)
    {
        m_json += '"';
        m_json += jsonEscaped(toUtf8(value));
        m_json += '"';
        return *this;
    }
    // The value goes in as it stands, so it must already be JSON: a number, a finished list or the
    // result of another object's done().
    JsonObject &raw(std::string_view json)
    {
        m_json += json;
        return *this;
    }
    JsonObject &flag(bool value) { return raw(value ? "true"sv : "false"sv); }
    // A control that the window lays out left to right is read in logical
    // order; one laid out right to left is read as it stands.
    JsonObject &control(std::string_view name, const FormControl &control, bool leftToRight = false)
    {
        JsonObject inner;
        inner.key("text").text(control.text).key("read").text(leftToRight ? logicalOrder(control.text) : control.text);
        inner.key("visible").flag(control.visible).key("enabled").flag(control.enabled);
        return key(name).raw(inner.done());
    }
    // Closes the object and moves the string out, so nothing may be written to this object
    // afterwards. Without the move, returning a member would copy it.
    std::string done()
    {
        m_json += '}';
        return std::move(m_json);
    }

private:
    std::string m_json = "{";
};

// Direction and book come from the shared state and the controls from `form`, so `form` has to be
// the one activated with that state; the callers here pass the verse form of the same windows.
std::string verseWindowState(const VerseForm &form, const std::vector<RecordedBoxes::Box> &boxes)
{
    const ProgramState &state = windows().state;
    JsonObject json;
    json.key("caption").text(VerseFormCaption);
    json.key("toChapters").flag(state.ConvMode == Direction::ModeSdrToPrk);
    json.key("book").raw(std::to_string(state.book()));
    // The captions, the prompts, the opening's box and the verse found are
    // laid out left to right in the window, the book, the chapter or seder
    // found and the message lines right to left.
    constexpr bool leftToRight = true;
    json.control("lblSefer", form.lblSefer).control("lblInPrkOrSdr", form.lblInPrkOrSdr, leftToRight);
    json.control("txtSdr", form.txtSdr).control("lblInPsk", form.lblInPsk, leftToRight).control("txtPsk", form.txtPsk);
    json.control("Label4", form.Label4, leftToRight).control("lblBookName", form.lblBookName);
    json.control("lblOutPrkOrSdr", form.lblOutPrkOrSdr, leftToRight).control("lblPrkRes", form.lblPrkRes);
    json.control("lblOutPsk", form.lblOutPsk, leftToRight).control("lblPskRes", form.lblPskRes, leftToRight);
    json.control("lblOpeningPskInSeder", form.lblOpeningPskInSeder, leftToRight).control("lblMsg", form.lblMsg);
    json.control("lblNumbering", form.lblNumbering).control("lblParasha", form.lblParasha);
    json.control("verseTextBox", form.verseTextBox);
    json.key("focus");
    if (!form.focus)
        json.raw("null");
    else
        json.text(*form.focus == VerseForm::Field::txtSdr ? u"txtSdr"sv : u"txtPsk"sv);
    std::string list = "[";
    for (const RecordedBoxes::Box &box : boxes) {
        JsonObject item;
        item.key("kind").text(box.kind).key("text").text(box.text);
        list += list.size() == 1 ? ""sv : ", "sv;
        list += item.done();
    }
    list += ']';
    json.key("boxes").raw(list);
    // 0 stands for no verse found, so the page gets a number either way.
    json.key("verseBook").raw(std::to_string(form.verseFound ? form.verseFound->book : 0));
    json.key("textForm").raw(std::to_string(int(form.textForm)));
    // The text that a Do here most likely needs, fetched while the verse is
    // typed: that of the chapter-book where the window's book begins.
    const std::optional<BookVerse> first = state.ConvMode == Direction::ModePrkToSdr
        ? BookVerse{state.book(), 1}
        : MapBook(Direction::ModeSdrToPrk, state.book(), 1);
    json.key("textBook").raw(std::to_string(first ? first->book : 0));
    // The result's copy entries, the verse's among them once its text is
    // shown, each with what a screen reader says once it is copied.
    std::vector<ReferenceCopy> copies = resultCopies(form);
    if (!form.verseTextBox.text.empty())
        copies.push_back(verseCopy(form));
    std::string copyList = "[";
    for (const ReferenceCopy &copy : copies) {
        JsonObject item;
        item.key("caption").text(copy.caption).key("text").text(copy.text).key("notice").text(copiedNotice(copy.text));
        copyList += copyList.size() == 1 ? ""sv : ", "sv;
        copyList += item.done();
    }
    copyList += ']';
    json.key("copies").raw(copyList);
    json.key("spoken").text(spokenResult(form));
    json.key("spokenVerse").text(spokenVerseText(form));
    return json.done();
}

} // namespace

// Describing the list also chooses the direction in the shared windows, so a call here changes
// what later calls work on.
std::string bookListState(Direction mode)
{
    Windows &all = windows();
    chooseDirection(all.books, all.state, mode);
    JsonObject json;
    json.key("caption").text(BookChoiceCaption);
    json.key("optSdrToPrk").text(all.books.optSdrToPrk.caption);
    json.key("optPrkToSdr").text(all.books.optPrkToSdr.caption);
    std::string list = "[";
    const bool sedarim = mode == Direction::ModeSdrToPrk;
    // The parameter is generic so that one body can serve both option lists, whatever their types.
    const auto listBooks = [&](const auto &options) {
        // Index 0 is passed over: the index doubles as the book's number, in the JSON and for
        // looking up its name, and the numbers begin at 1.
        for (std::size_t book = 1; book < options.size(); ++book) {
            const int number = int(book);
            JsonObject item;
            item.key("number").raw(std::to_string(book));
            item.key("text").text(options[book].control.text);
            item.key("name").text(sedarim ? plainSdrBookName(number) : plainPrkBookName(number));
            list += list.size() == 1 ? ""sv : ", "sv;
            list += item.done();
        }
    };
    if (sedarim)
        listBooks(all.books.optS_Books);
    else
        listBooks(all.books.optP_Books);
    list += ']';
    json.key("books").raw(list);
    return json.done();
}

// The book is selected in the choice form and continued from there into the state before the verse
// form is touched. The fresh VerseForm drops whatever was typed or found for an earlier book, and
// activate comes last because it works from the settled state.
std::string enterVerseWindow(Direction mode, std::int16_t book)
{
    Windows &all = windows();
    chooseDirection(all.books, all.state, mode);
    selectBook(all.books, mode, book);
    continueToVerses(all.books, all.state);
    all.verses = VerseForm{};
    activate(all.verses, all.state);
    return verseWindowState(all.verses, {});
}

namespace {

// The page's fields hold what the user typed; the hidden unit field of a
// scroll keeps what the window wrote into it.
VerseForm &typedInto(std::u16string_view unit, std::u16string_view verse)
{
    VerseForm &form = windows().verses;
    // A field is edited only when its text differs, so a repeated call with the same values makes
    // no edit: with 5 already in the field, another 5 is passed over. A hidden unit field is left
    // alone whatever `unit` holds.
    if (form.txtSdr.visible && form.txtSdr.text != unit)
        editField(form, VerseForm::Field::txtSdr, unit);
    if (form.txtPsk.text != verse)
        editField(form, VerseForm::Field::txtPsk, verse);
    return form;
}

} // namespace

std::string pressVerseWindow(std::u16string_view unit, std::u16string_view verse)
{
    Windows &all = windows();
    VerseForm &form = typedInto(unit, verse);
    RecordedBoxes boxes;
    const std::optional<Position> result = pressDo(form, all.state, boxes);
    // A press without a result clears the reading of an earlier one, so the reading view does not
    // open at a verse that this press did not find.
    all.toRead = result ? std::optional(sederReadingOf(all.state.ConvMode, *result)) : std::nullopt;
    return verseWindowState(form, boxes.boxes);
}

// Asking also stores the typed values in the kept form, so this is not a pure query; a press with
// the same values afterwards finds the fields already filled.
bool enterPressesDo(bool inUnit, std::u16string_view unit, std::u16string_view verse)
{
    const VerseForm &form = typedInto(unit, verse);
    return enterInField(form, inUnit ? VerseForm::Field::txtSdr : VerseForm::Field::txtPsk) == EnterInField::PressDo;
}

namespace {

// The window asks for today's seder only, and its message box says "today";
// the page asks for any day, and names another day by its date instead.
std::u16string noReadingOn(std::u16string_view text, bool isToday)
{
    // These must match the beginnings of the message texts letter for letter, comma and blank
    // included. A message that begins with neither comes back unchanged, so a new wording there
    // would keep its "today" for other days.
    constexpr std::u16string_view today = u"היום, ", noSeder = u"לתאריך של היום ";
    if (isToday)
        return std::u16string(text);
    // The beginning is cut off at exactly its own length and the preposition is joined straight to
    // what follows, with no blank between them.
    if (text.starts_with(today))
        return u"ב"s + std::u16string(text.substr(today.size()));
    if (text.starts_with(noSeder))
        return u"לתאריך זה "s + std::u16string(text.substr(noSeder.size()));
    return std::u16string(text);
}

} // namespace

std::string showDaysSeder(const CivilDate &date, const CivilDate &today)
{
    Windows &all = windows();
    RecordedBoxes boxes;
    const auto days = todaysSeder(date, all.state.numbering);
    // This returns before the book, the form or toRead is touched, so a day without a reading
    // leaves the window and its open reading as they were and only adds the box.
    if (const std::u16string *noReading = std::get_if<std::u16string>(&days)) {
        boxes.showPlain(noReadingOn(*noReading, date == today));
        return verseWindowState(all.verses, boxes.boxes);
    }
    const TodaysSeder &seder = std::get<TodaysSeder>(days);
    continueForUser(all.books, all.state, Direction::ModeSdrToPrk, seder.sdrBook);
    all.verses = VerseForm{};
    activate(all.verses, all.state);
    const std::optional<Position> result = showTodaysSeder(all.verses, all.state, seder, boxes);
    const std::optional<TanakhYomiReading> reading = tanakhYomiDay(date).reading;
    // The day's own reading is preferred to the seder of the position found; the seder serves only
    // when the day's entry has no reading. Without a result there is nothing to open.
    all.toRead = !result ? std::nullopt
        : reading        ? std::optional(dayReadingOf(*reading))
                         : std::optional(sederReadingOf(all.state.ConvMode, *result));
    return verseWindowState(all.verses, boxes.boxes);
}

namespace {

// What the search window says of a search, as its count line words it.
std::u16string searchCountText(const SearchAnswer &answer)
{
    // One verse has a wording of its own, and other counts are put into the plural text. The empty
    // text after the switch is reached only by a value outside the four cases.
    switch (answer.outcome) {
    case SearchOutcome::Found:
        return answer.count == 1 ? u"נמצא פסוק אחד"s : arg(u"נמצאו %1 פסוקים", {number(answer.count)});
    case SearchOutcome::NothingFound:
        return u"לא נמצא פסוק ובו המילים האלה"s;
    case SearchOutcome::TooShort:
        return arg(u"הקלד לפחות %1 אותיות", {number(SearchMinimumLetters)});
    case SearchOutcome::TooMany:
        return arg(u"המילים נמצאו ב־%1 פסוקים, יותר מ־%2: הוסף מילה או חפש בספר הנבחר בלבד",
                   {number(answer.count), number(SearchCap)});
    }
    return {};
}

} // namespace

std::string searchVerseWords(std::u16string_view typed, bool inBook)
{
    const ProgramState &state = windows().state;
    std::optional<LineRange> lines;
    // Without a range the search covers every book, which is also what happens when `inBook` is
    // set but no book is chosen (book 0). The direction picks the function because the state's
    // number counts in a different list for each.
    if (inBook && state.book() != 0)
        lines =
            state.ConvMode == Direction::ModePrkToSdr ? chapterBookLines(state.book()) : sederBookLines(state.book());
    const SearchAnswer answer = searchVerses(typed, lines);
    JsonObject json;
    json.key("count").text(searchCountText(answer));
    std::string list = "[";
    for (const VerseFound &found : answer.verses) {
        // The search knows verses by line, while openFoundVerse takes book, chapter and verse; a
        // line that resolves to no verse is written with zeros.
        const std::optional<PassageVerse> verse = verseOfLine(found.line);
        JsonObject item;
        item.key("name").text(foundVerseName(found));
        item.key("book").raw(std::to_string(verse ? verse->chapters.book : 0));
        item.key("chapter").raw(std::to_string(verse ? verse->chapters.unit : 0));
        item.key("verse").raw(std::to_string(verse ? verse->chapters.verse : 0));
        list += list.size() == 1 ? ""sv : ", "sv;
        list += item.done();
    }
    list += ']';
    json.key("found").raw(list);
    return json.done();
}

// The direction is set to chapters whatever it was before, since a found verse is named by its
// chapter-book. The book must be continued into the state before the form is activated for it.
std::string openFoundVerse(std::int16_t book, std::int16_t chapter, std::int16_t verse)
{
    Windows &all = windows();
    continueForUser(all.books, all.state, Direction::ModePrkToSdr, book);
    all.verses = VerseForm{};
    activate(all.verses, all.state);
    RecordedBoxes boxes;
    const std::optional<Position> result = showFoundVerse(all.verses, all.state, chapter, verse, boxes);
    all.toRead = result ? std::optional(sederReadingOf(all.state.ConvMode, *result)) : std::nullopt;
    return verseWindowState(all.verses, boxes.boxes);
}

// The form is built for this answer and not kept; the shared windows give only the numbering and
// are not changed.
std::string weeklyPortionState(const CivilDate &date, bool diaspora)
{
    const WeeklyPortionForm form = weeklyPortionForm(date, diaspora, windows().state.numbering);
    JsonObject json;
    json.key("caption").text(WeeklyPortionMenuCaption).key("abroad").text(AbroadCaption);
    json.key("listCaption").text(u"העליות וההפטרה:").key("heading").text(form.heading);
    std::string list = "[";
    // The entries are written in the form's order, and a place in this list, counted from 0, is
    // the index that openWeeklyPortionEntry takes.
    for (const WeeklyPortionEntry &entry : form.entries) {
        list += list.size() == 1 ? ""sv : ", "sv;
        list += '"' + jsonEscaped(toUtf8(entry.text)) + '"';
    }
    list += ']';
    json.key("entries").raw(list);
    return json.done();
}

std::string openWeeklyPortionEntry(const CivilDate &date, bool diaspora, std::size_t entry)
{
    Windows &all = windows();
    // The form is worked out again rather than remembered, so `entry` means the line the page
    // showed only if `date` and `diaspora` are those the list was made with.
    const WeeklyPortionForm form = weeklyPortionForm(date, diaspora, all.state.numbering);
    // The index is unsigned, so the upper bound is the only check needed: with seven entries, 0 to
    // 6 go on, and 7 returns the window as it was.
    if (entry >= form.entries.size())
        return verseWindowState(all.verses, {});
    const WeeklyPortionEntry &chosen = form.entries[entry];
    const TodaysSeder typed = entryToOpen(form, chosen, all.state.numbering);
    continueForUser(all.books, all.state, Direction::ModePrkToSdr, chosen.first.book);
    all.verses = VerseForm{};
    activate(all.verses, all.state);
    RecordedBoxes boxes;
    const std::optional<Position> result = showTodaysSeder(all.verses, all.state, typed, boxes);
    // The reading is the whole span of the entry with its first verse marked, not the seder around
    // the verse as after an ordinary press.
    all.toRead = result ? std::optional(ReadingRequest{chosen.span, chosen.first}) : std::nullopt;
    return verseWindowState(all.verses, boxes.boxes);
}

std::string numberingMenuState()
{
    JsonObject json;
    json.key("caption").text(NumberingMenuCaption);
    std::string list = "[";
    for (const NumberingEntry &entry : numberingEntries()) {
        JsonObject item;
        item.key("name").text(numberingName(entry.numbering)).key("caption").text(entry.caption);
        list += list.size() == 1 ? ""sv : ", "sv;
        list += item.done();
    }
    list += ']';
    json.key("entries").raw(list);
    json.key("chosen").text(numberingName(windows().state.numbering));
    return json.done();
}

bool chooseNumbering(std::u16string_view name)
{
    const std::optional<Numbering> numbering = numberingNamed(name);
    // An unknown name leaves the earlier choice in force. A known one changes the state alone; the
    // verse form keeps its present texts until another call works on it.
    if (numbering)
        windows().state.numbering = *numbering;
    return numbering.has_value();
}

std::optional<ReadingRequest> readingToOpen()
{
    return windows().toRead;
}

Numbering chosenNumbering()
{
    return windows().state.numbering;
}

std::string chooseVerseTextForm(int textForm)
{
    VerseForm &form = windows().verses;
    // The range is checked before the cast, so no number outside the three forms becomes a
    // TextForm; such a number just returns the window as it stands.
    if (textForm >= 0 && textForm <= 2)
        chooseTextForm(form, TextForm(textForm));
    return verseWindowState(form, {});
}

std::string reDoVerseWindow()
{
    Windows &all = windows();
    reDo(all.verses, all.state);
    return verseWindowState(all.verses, {});
}

} // namespace Kavmelo
