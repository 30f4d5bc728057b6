// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/refusal.h"

#include <QByteArrayView>
#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

namespace Kavmelo {

// The four refusals of the input fields, shown with the error icon.
namespace InputMessages {
using namespace Qt::StringLiterals;
inline const QString EmptyUnit = u"  נא להזין נתונים עבור הסדר / הפרק הנדרש "_s;
inline const QString EmptyVerse = u"  נא להזין נתונים עבור הפסוק הנדרש "_s;
inline const QString Zero = u"  הערך 0 אינו חוקי "_s;
inline const QString Unreadable = u"  הערכים שהזנת שגויים, הזן מספרים או אותיות עבריות ללא רווחים או סימנים נוספים "_s;
} // namespace InputMessages

// The two fields as read: the unit and the verse, and which of them was
// written in Hebrew letters, so that the result is shown the same way.
struct TypedInput
{
    qint16 unit = 0;
    qint16 verse = 0;
    bool unitInLetters = false;
    bool verseInLetters = false;
};

// Reads the unit field `txtSdr` and the verse field `txtPsk`, each as a number
// in `locale` or as a Hebrew-letter numeral. Empty fields, zero and unreadable
// text are refused with the error icon: the first refusal in the order empty
// unit, empty verse, zero or negative unit, zero or negative verse, unreadable
// unit, unreadable verse.
std::variant<TypedInput, Refusal> ReadInput(const QString &txtSdr, const QString &txtPsk,
                                            const QLocale &locale = QLocale());

// The same from the UTF-8 bytes of the fields, where a line of input holds
// them, read as their typedText is. Digits and numerals, what nearly every
// field of a batch holds, are read from the bytes; only another text is
// decoded first.
std::variant<TypedInput, Refusal> ReadInput(QByteArrayView txtSdr, QByteArrayView txtPsk, const QLocale &locale);

// A field of a batch line or an argument as the text a user types into the
// window: its bytes read as UTF-8, each byte that belongs to no whole
// sequence (one cut short at the end too) a U+FFFD, which no number, numeral
// or book name holds, and a byte-order mark a character like any other,
// wherever it stands.
QString typedText(QByteArrayView bytes);

} // namespace Kavmelo
