// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fields.h"
#include "conversion/program_state.h"
#include "data/versification.h"

#include <QLocale>
#include <QString>

#include <optional>

// What the verse window shows after one press of the Do button: the result
// with its texts, or the text of the message box that refused the input.
struct Answer
{
    std::optional<QString> error; // set when refused
    qint16 book = 0;
    qint16 unit = 0;
    qint16 verse = 0;
    QString bookName; // as stored, blanks kept
    QString unitText; // lblPrkRes
    QString verseText; // lblPskRes
    QString message; // lblMsg
    QString opening; // lblOpeningPskInSeder, empty when the seder has none
    QString osis; // the chapter-and-verse side of the answer, Leningrad numbering
    QString kjv; // the same in the English numbering, empty for a psalm's title
    qint64 line = 0; // the batch line that the error is about: its number
    bool lineUnread = false; // that line could not be read

    bool refused() const { return error.has_value(); }
};

// Chooses `book` of the list of `mode`, activates the verse window, types
// `unit` and `verse` into its two fields and presses Do. For Ruth and Song of
// Songs from sedarim `unit` goes into the hidden unit field in place of the
// alef that activation puts there.
Answer AnswerPress(Direction mode, qint16 book, const QString &unit, const QString &verse,
                   const QLocale &locale = QLocale());

// An answer that is only an error text: a refusal, or batch line `line` that
// could not be read.
Answer ErrorAnswer(const QString &error, qint64 line = 0);
// The refusal of batch line `line`, whose verse its numbering does not have:
// an answer like any refusal, which names its line.
Answer LineRefusal(const QString &error, qint64 line);

// The unit and verse of a position from chapters typed in `numbering`, typed
// again as the chapter and verse of the tables' verse that holds it, in
// digits or letters as they were typed; or why that numbering has no such
// verse (a chapter or verse past its count, a verse that the tables do not
// count), in English. Fields that the window cannot read stay as they are,
// for the window to refuse.
struct TablesTyping
{
    QString unit;
    QString verse;
    QString error; // empty when the position was found
};
TablesTyping TypedInTables(Numbering numbering, qint16 book, const QString &unit, const QString &verse,
                           const QLocale &locale = QLocale());

// The fields of an answer in the order in which they are written. A batch
// line that could not be read has its number as a field of its own after the
// error, for a reader of JSON; its text names it too.
Fields AnswerFields(const Answer &answer);
