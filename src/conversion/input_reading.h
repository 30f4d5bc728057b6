// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/refusal.h"

#include <QByteArrayView>
#include <QLocale>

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

// Whether `locale` writes its digits as the ASCII ones.
bool hasAsciiDigits(const QLocale &locale);

// The two fields as UTF-8 bytes, where both hold what nearly every field of a
// batch holds: one to nine ASCII digits other than zero, in a locale whose
// digits are the ASCII ones (`asciiDigits`), or a Hebrew-letter numeral.
// Read as ReadInput reads their texts; for anything else nothing, and the
// texts go to ReadInput.
std::optional<TypedInput> readPlainInput(QByteArrayView unit, QByteArrayView verse, bool asciiDigits);

} // namespace Kavmelo
