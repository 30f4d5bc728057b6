// SPDX-License-Identifier: GPL-3.0-or-later
// One press of the Do button on arbitrary input. The input is
//   byte 0: bit 0 the direction (1: from sedarim), bits 1-2 the locale,
//           bit 3 UTF-16 instead of UTF-8;
//   byte 1: the book, modulo the length of the direction's list;
//   then the text of the unit field, a line feed, the text of the verse field.
#include "data/verse_counts.h"
#include "forms/book_choice_form.h"
#include "forms/verse_form.h"
#include "fuzz_check.h"
#include "fuzz_text.h"
#include "message_recorder.h"
#include "press_invariants.h"

#include <QLocale>

#include <array>
#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

const std::array<QLocale, 4> &locales()
{
    static const std::array<QLocale, 4> all{QLocale(QLocale::C), QLocale(u"he_IL"_s), QLocale(u"en_US"_s),
                                            QLocale(u"de_DE"_s)};
    return all;
}

TypedPress decode(const uint8_t *data, size_t size)
{
    TypedPress press;
    const uint8_t flags = size > 0 ? data[0] : 0;
    press.mode = flags & 1 ? ModeSdrToPrk : ModePrkToSdr;
    press.locale = locales()[(flags >> 1) & 3];
    const int count = press.mode == ModeSdrToPrk ? SdrBookCount : PrkBookCount;
    press.book = qint16((size > 1 ? data[1] : 0) % count + 1);
    const size_t header = size < 2 ? size : 2;
    const QString text = decodeText(QByteArrayView(data + header, qsizetype(size - header)),
                                    flags & 8 ? Encoding::Utf16 : Encoding::Utf8);
    const qsizetype lineEnd = text.indexOf(u'\n');
    press.unitText = text.left(lineEnd);
    press.verseText = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
    return press;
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

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    BookChoiceForm form;
    LoadBookChoice(form, programState());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TypedPress press = decode(data, size);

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
    else
        press.unitText = form.txtSdr.text;
    form.txtPsk.text = press.verseText;

    MessageRecorder messages;
    const std::optional<Position> result = PressDo(form, state, messages, press.locale);
    require(!state.Gen32Shifted && !state.Neh7Has73, "no edition flag survives a press");
    if (result) {
        require(messages.shown.isEmpty(), "an accepted press shows no message box");
        require(state.UnitInLetters == (form.lblPrkRes.text != QString::number(result->unit))
                    && state.PskInLetters == (form.lblPskRes.text != QString::number(result->verse)),
                "the letter flags follow what is shown");
        requireAcceptedPress(press, {*result, form.lblBookName.text, form.lblPrkRes.text, form.lblPskRes.text});
    } else {
        checkRefusal(form, messages);
    }
    return 0;
}
