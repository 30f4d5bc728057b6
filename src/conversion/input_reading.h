// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/message_boxes.h"
#include "conversion/program_state.h"

#include <QLocale>

// The four refusals of the input fields, shown with the error icon.
namespace InputMessages {
using namespace Qt::StringLiterals;
inline const QString EmptyUnit = u"  נא להזין נתונים עבור הסדר / הפרק הנדרש "_s;
inline const QString EmptyVerse = u"  נא להזין נתונים עבור הפסוק הנדרש "_s;
inline const QString Zero = u"  הערך 0 אינו חוקי "_s;
inline const QString Unreadable = u"  הערכים שהזנת שגויים, הזן מספרים או אותיות עבריות ללא רווחים או סימנים נוספים "_s;
} // namespace InputMessages

// Reads the unit field `txtSdr` and the verse field `txtPsk`, each as a number
// in `locale` or as a Hebrew-letter numeral, and notes in `state` which field
// was written in letters. Refuses empty fields, zero and unreadable text with
// one message box: the first refusal in the order empty unit, empty verse,
// zero or negative unit, zero or negative verse, unreadable unit, unreadable
// verse.
bool ReadInput(const QString &txtSdr, const QString &txtPsk, qint16 &unit, qint16 &verse, ProgramState &state,
               MessageBoxes &messages, const QLocale &locale = QLocale());
