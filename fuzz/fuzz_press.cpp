// SPDX-License-Identifier: GPL-3.0-or-later
// One press of the Do button on arbitrary input. The input is
//   byte 0: bit 0 the direction (1: from sedarim), bits 1-2 the locale,
//           bit 3 UTF-16 instead of UTF-8;
//   byte 1: the book, modulo the length of the direction's list;
//   then the text of the unit field, a line feed, the text of the verse field.
#include "conversion/conversion_core.h"
#include "conversion/input_reading.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"
#include "data/verse_counts.h"
#include "forms/book_choice_form.h"
#include "forms/verse_form.h"
#include "fuzz_check.h"
#include "fuzz_text.h"
#include "message_recorder.h"

#include <QLocale>

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

struct Press
{
    Direction mode = ModePrkToSdr;
    int book = 1;
    const QLocale *locale = nullptr;
    QString unitText;
    QString verseText;
};

const std::array<QLocale, 4> &locales()
{
    static const std::array<QLocale, 4> all{QLocale(QLocale::C), QLocale(u"he_IL"_s), QLocale(u"en_US"_s),
                                            QLocale(u"de_DE"_s)};
    return all;
}

Press decode(const uint8_t *data, size_t size)
{
    Press press;
    const uint8_t flags = size > 0 ? data[0] : 0;
    press.mode = flags & 1 ? ModeSdrToPrk : ModePrkToSdr;
    press.locale = &locales()[(flags >> 1) & 3];
    const int count = press.mode == ModeSdrToPrk ? SdrBookCount : PrkBookCount;
    press.book = (size > 1 ? data[1] : 0) % count + 1;
    const size_t header = size < 2 ? size : 2;
    const QString text = decodeText(QByteArrayView(data + header, qsizetype(size - header)),
                                    flags & 8 ? Encoding::Utf16 : Encoding::Utf8);
    const qsizetype lineEnd = text.indexOf(u'\n');
    press.unitText = text.left(lineEnd);
    press.verseText = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
    return press;
}

bool isNumeral(const QString &text)
{
    for (int n = 1; n <= MaxHebNumeral; ++n) {
        if (HebNumerals(n).Text == text)
            return true;
    }
    return false;
}

QString position(const Conversion &c)
{
    return u"%1 %2:%3"_s.arg(c.book).arg(c.unit).arg(c.verse);
}

// A result in the other division: a chapter-book position from sedarim, a
// seder-book position from chapters.
bool existsInTables(Direction typedMode, const Conversion &result)
{
    const bool chapters = typedMode == ModeSdrToPrk;
    const int books = chapters ? PrkBookCount : SdrBookCount;
    if (result.book < 1 || result.book > books)
        return false;
    const int units = chapters ? PrkCount(result.book) : SdrCount(result.book);
    if (result.unit < 1 || result.unit > units)
        return false;
    const int verses = chapters ? PskInPrk(result.book, result.unit) : PskInSdr(result.book, result.unit);
    return result.verse >= 1 && result.verse <= verses;
}

QString asShown(qint16 number, bool inLetters)
{
    return inLetters ? HebNumerals(number).Text : QString::number(number);
}

// The typed position as the fields read, with the two verses of other
// editions lowered to the last verse of their chapter, as they are converted.
Conversion typedPosition(const Press &press, const VerseForm &activated)
{
    ProgramState scratch;
    MessageRecorder silent;
    Conversion typed{qint16(press.book), 0, 0};
    ReadInput(activated.txtSdr.text, activated.txtPsk.text, typed.unit, typed.verse, scratch, silent, *press.locale);
    if (press.mode == ModePrkToSdr
        && ((typed.book == 1 && typed.unit == 32 && typed.verse == 33)
            || (typed.book == 37 && typed.unit == 7 && typed.verse == 73)))
        --typed.verse;
    return typed;
}

Conversion convertBack(Direction typedMode, const Conversion &result)
{
    const Direction back = typedMode == ModeSdrToPrk ? ModePrkToSdr : ModeSdrToPrk;
    const qint16 absolute = CalcAbsPsk(back, result.book, result.unit, result.verse);
    Conversion there;
    qint16 thereAbsolute = 0;
    MapBook(back, result.book, absolute, there.book, thereAbsolute);
    WalkToUnit(back, thereAbsolute, there.book, there.unit, there.verse);
    return there;
}

void checkRefusal(const VerseForm &form, const MessageRecorder &messages)
{
    require(messages.shown.size() == 1 && messages.shown.first().kind != MessageRecorder::Question,
            "a refusal shows exactly one message box");
    require(form.lblBookName.text.isEmpty() && form.lblPrkRes.text.isEmpty() && form.lblPskRes.text.isEmpty()
                && form.lblOpeningPskInSeder.text.isEmpty(),
            "a refusal leaves no result on the window");
    require(form.txtPsk.text.isEmpty() && (form.txtSdr.text.isEmpty() || !form.txtSdr.visible),
            "a refusal empties the fields the user types into");
}

void checkResult(const Press &press, const VerseForm &activated, const VerseForm &form, const ProgramState &state,
                 const Conversion &result)
{
    require(existsInTables(press.mode, result), "the result exists in the tables", position(result));
    const bool unitInLetters = isNumeral(activated.txtSdr.text);
    const bool verseInLetters = isNumeral(activated.txtPsk.text);
    require(state.UnitInLetters == unitInLetters && state.PskInLetters == verseInLetters,
            "a field is read as letters exactly when it is a numeral");
    require(form.lblPrkRes.text == asShown(result.unit, unitInLetters), "the result unit is shown as typed",
            form.lblPrkRes.text);
    require(form.lblPskRes.text == asShown(result.verse, verseInLetters), "the result verse is shown as typed",
            form.lblPskRes.text);
    const QString &name = press.mode == ModeSdrToPrk ? PrkBookNames(result.book) : SdrBookNames(result.book);
    require(form.lblBookName.text.contains(name), "the result book is named", form.lblBookName.text);
    const Conversion typed = typedPosition(press, activated);
    const Conversion back = convertBack(press.mode, result);
    require(back.book == typed.book && back.unit == typed.unit && back.verse == typed.verse,
            "the result converts back to the typed position", position(typed) + u" -> "_s + position(back));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    BookChoiceForm form;
    LoadBookChoice(form, programState());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Press press = decode(data, size);

    ProgramState state;
    BookChoiceForm choice;
    ChooseDirection(choice, state, press.mode);
    SelectBook(choice, press.mode, press.book);
    ContinueToVerses(choice, state);
    require(state.ConvMode == press.mode && state.book() == press.book, "the chosen book reaches the verse window");

    VerseForm form;
    Activate(form, state);
    // A hidden unit field keeps what the window put there: the user cannot
    // type into it.
    if (form.txtSdr.visible && form.txtSdr.enabled)
        form.txtSdr.text = press.unitText;
    form.txtPsk.text = press.verseText;
    const VerseForm activated = form;

    MessageRecorder messages;
    const std::optional<Conversion> result = PressDo(form, state, messages, *press.locale);
    require(!state.Gen32Shifted && !state.Neh7Has73, "no edition flag survives a press");
    if (result) {
        require(messages.shown.isEmpty(), "an accepted press shows no message box");
        checkResult(press, activated, form, state, *result);
    } else {
        checkRefusal(form, messages);
    }
    return 0;
}
