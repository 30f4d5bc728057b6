// SPDX-License-Identifier: GPL-3.0-or-later
// The verse window living through a sequence of steps on arbitrary input, in
// one program state. The input is
//   byte 0: bit 0 the direction (1: from sedarim), bits 1-2 the locale,
//           bit 3 UTF-16 instead of UTF-8;
//   byte 1: the book, modulo the length of the direction's list;
//   then text whose lines are: the unit field, the verse field (the first
//   press), then one step a line:
//     UNIT<TAB>VERSE   the two fields typed and Do pressed
//     (empty)          another search in this book (reDo)
//     one character c  c odd: back from the about box (the window activated
//                      again); c even: back to the book choice window, the
//                      direction (bit 1) and the book (c / 4) chosen there,
//                      and on to the verse window
//     any other line   typed into both fields and Do pressed
// After each step the window must show what the tests check after one.
#include "annotations/notes.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"
#include "forms/book_choice_form.h"
#include "forms/verse_form.h"
#include "fuzz_check.h"
#include "fuzz_text.h"
#include "message_recorder.h"
#include "press_invariants.h"
#include "qt/core_strings.h"
#include "qt/locale_number_reading.h"

#include <QLocale>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

const std::array<LocaleNumberReading, 4> &locales()
{
    static const std::array<LocaleNumberReading, 4> all{
        LocaleNumberReading(QLocale(QLocale::C)), LocaleNumberReading(QLocale(u"he_IL"_s)),
        LocaleNumberReading(QLocale(u"en_US"_s)), LocaleNumberReading(QLocale(u"de_DE"_s))};
    return all;
}

qint16 bookOf(Direction mode, int byte)
{
    return qint16(byte % (mode == Direction::ModeSdrToPrk ? SdrBookCount : PrkBookCount) + 1);
}

// The verse window and the book choice window, in one program state.
struct Program
{
    ProgramState state;
    BookChoiceForm choice;
    VerseForm form;
    MessageRecorder messages;
    const NumberReading *locale = &cNumberReading();

    void choose(Direction mode, qint16 book)
    {
        chooseDirection(choice, state, mode);
        selectBook(choice, mode, book);
        continueToVerses(choice, state);
        require(state.ConvMode == mode && state.book() == book, "the chosen book reaches the verse window");
        activate(form, state);
    }
};

bool resultsEmpty(const VerseForm &form)
{
    return form.lblBookName.text.empty() && form.lblPrkRes.text.empty() && form.lblPskRes.text.empty()
        && form.lblOpeningPskInSeder.text.empty() && form.lblMsg.text == MsgNotes(MsgNote::General);
}

bool isScrollFromSedarim(const ProgramState &state)
{
    return state.ConvMode == Direction::ModeSdrToPrk
        && (state.SelSdrBook == SdrRuth || state.SelSdrBook == SdrSongOfSongs);
}

// Emptied for the next try: the hidden unit field of a scroll holds the
// digit one.
void requireCleared(const Program &p)
{
    require(resultsEmpty(p.form), "a cleared window shows no result and the general note");
    require(p.form.txtPsk.text.empty() && p.form.txtSdr.text == (isScrollFromSedarim(p.state) ? u"1" : u""),
            "a cleared window has empty fields", toQString(p.form.txtSdr.text));
}

// A press shows what the same fields show on a freshly opened window of the
// same book: nothing of an earlier step carries over.
void requireAsOnFreshWindow(const Program &p, const TypedPress &press)
{
    VerseForm fresh;
    activate(fresh, p.state);
    fresh.txtSdr.text = toCore(press.unitText);
    fresh.txtPsk.text = toCore(press.verseText);
    MessageRecorder messages;
    pressDo(fresh, p.state, messages, *press.locale);
    const auto texts = [](const VerseForm &f) {
        return QStringList{toQString(f.lblBookName.text), toQString(f.lblPrkRes.text), toQString(f.lblPskRes.text),
                           toQString(f.lblMsg.text), toQString(f.lblOpeningPskInSeder.text)};
    };
    require(texts(fresh) == texts(p.form), "a press shows what it shows on a fresh window", texts(p.form).join(u'|'));
    require(messages.shown.size() == p.messages.shown.size()
                && (messages.shown.isEmpty() || messages.shown.first().text == p.messages.shown.first().text),
            "a press refuses as on a fresh window");
}

void pressDo(Program &p, const QString &unit, const QString &verse)
{
    TypedPress press{p.state.ConvMode, p.state.book(), unit, verse, p.locale};
    // A hidden unit field keeps what the window put there: the user cannot
    // type into it.
    if (p.form.txtSdr.visible && p.form.txtSdr.enabled)
        p.form.txtSdr.text = toCore(press.unitText);
    else
        press.unitText = toQString(p.form.txtSdr.text);
    p.form.txtPsk.text = toCore(press.verseText);

    p.messages.shown.clear();
    const std::optional<Position> result = pressDo(p.form, p.state, p.messages, *press.locale);
    if (result) {
        require(p.messages.shown.isEmpty(), "an accepted press shows no message box");
        requireAcceptedPress(press,
                             {*result, toQString(p.form.lblBookName.text), toQString(p.form.lblPrkRes.text),
                              toQString(p.form.lblPskRes.text)});
    } else {
        // The refusal's own box, and where another numbering has the verse
        // refused a plain box that says so.
        const auto &shown = p.messages.shown;
        require((shown.size() == 1 || (shown.size() == 2 && shown[1].kind == MessageRecorder::Kind::Plain))
                    && shown.first().kind != MessageRecorder::Kind::Question,
                "a refusal shows its one message box, and at most the hint of another numbering after it");
        requireCleared(p);
    }
    requireAsOnFreshWindow(p, press);
}

void step(Program &p, const QString &line)
{
    if (const qsizetype tab = line.indexOf(u'\t'); tab >= 0)
        return pressDo(p, line.left(tab), line.mid(tab + 1));
    if (line.isEmpty()) {
        reDo(p.form, p.state);
        return requireCleared(p);
    }
    if (line.size() > 1)
        return pressDo(p, line, line);
    const int c = line.front().unicode();
    if (c & 1) {
        // Typed texts and the shown result stay; the message line shows the
        // general note again.
        const VerseForm before = p.form;
        activate(p.form, p.state);
        require(p.form.txtPsk.text == before.txtPsk.text && p.form.lblBookName.text == before.lblBookName.text
                    && p.form.lblPskRes.text == before.lblPskRes.text
                    && p.form.lblMsg.text == MsgNotes(MsgNote::General),
                "activation keeps the typed texts and the result");
        return;
    }
    back(p.form);
    require(p.form.lblSefer.text.empty(), "back empties the book line");
    const Direction mode = c & 2 ? Direction::ModeSdrToPrk : Direction::ModePrkToSdr;
    const qint16 book = bookOf(mode, c / 4);
    p.choose(mode, book);
    const std::u16string &name = mode == Direction::ModeSdrToPrk ? SdrBookNames(book) : PrkBookNames(book);
    require(p.form.lblSefer.text == u"   " + name + u"   ", "the verse window shows the new book");
    require(resultsEmpty(p.form) && p.form.txtPsk.text.empty()
                && p.form.txtSdr.text == (isScrollFromSedarim(p.state) ? u"א" : u""),
            "another book opens an empty window");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    BookChoiceForm form;
    ProgramState state;
    loadBookChoice(form, state);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const uint8_t flags = size > 0 ? data[0] : 0;
    const Direction mode = flags & 1 ? Direction::ModeSdrToPrk : Direction::ModePrkToSdr;
    Program p;
    p.locale = &locales()[(flags >> 1) & 3];
    p.choose(mode, bookOf(mode, size > 1 ? data[1] : 0));

    const size_t header = size < 2 ? size : 2;
    const QString text = decodeText(QByteArrayView(data + header, qsizetype(size - header)),
                                    flags & 8 ? Encoding::Utf16 : Encoding::Utf8);
    const QStringList lines = text.split(u'\n');
    pressDo(p, lines.value(0), lines.value(1));
    for (qsizetype i = 2; i < lines.size(); ++i)
        step(p, lines[i]);
    return 0;
}
