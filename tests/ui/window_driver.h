// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message_recorder.h"
#include "ui/frm_choose_sefer.h"
#include "ui/frm_input_psk.h"
#include "ui/reading_order_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace Kavmelo {

// The windowed program as a user meets it, its message boxes recorded.
struct Program
{
    ProgramState state;
    MessageRecorder messages;
    FrmChooseSefer start{state, messages};

    Program() { start.show(); }
};

inline QWidget *topLevel(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

inline QWidget *verseWindow()
{
    return topLevel("frmInputPsk");
}

template<class Control> Control *control(const QWidget *window, const QString &name)
{
    auto *found = window->findChild<Control *>(name);
    if (!found)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return found;
}

inline QString shown(const QWidget *window, const QString &label)
{
    return control<ReadingOrderLabel>(window, label)->storedText();
}

// A click where the button reacts: a wide option button takes clicks only
// near its circle and caption.
inline void press(const QWidget *window, const QString &button)
{
    control<QAbstractButton>(window, button)->click();
}

// Typed key by key: QTest::keyClicks cannot type Hebrew letters.
inline void type(QWidget *field, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Chooses the direction and book in the book choice window and continues.
inline QWidget *continueWith(Program &program, Direction mode, int book)
{
    press(&program.start,
          mode == Direction::ModeSdrToPrk ? QStringLiteral("optSdrToPrk") : QStringLiteral("optPrkToSdr"));
    press(&program.start,
          (mode == Direction::ModeSdrToPrk ? QStringLiteral("optS_Books") : QStringLiteral("optP_Books"))
              + QString::number(book));
    press(&program.start, QStringLiteral("cmdGoToChoosePasuk"));
    return verseWindow();
}

// Types unit and verse over what the verse window's fields held, and presses
// Do.
inline void typeAndPressDo(QWidget *verses, const QString &unit, const QString &verse)
{
    auto *txtSdr = control<QLineEdit>(verses, QStringLiteral("txtSdr"));
    auto *txtPsk = control<QLineEdit>(verses, QStringLiteral("txtPsk"));
    if (txtSdr->isVisible()) {
        txtSdr->clear();
        type(txtSdr, unit);
    }
    txtPsk->clear();
    type(txtPsk, verse);
    press(verses, QStringLiteral("cmdDo"));
}

// One search from the book choice window: direction, book, unit and verse.
inline QWidget *search(Program &program, Direction mode, int book, const QString &unit, const QString &verse)
{
    QWidget *verses = continueWith(program, mode, book);
    typeAndPressDo(verses, unit, verse);
    return verses;
}

} // namespace Kavmelo
