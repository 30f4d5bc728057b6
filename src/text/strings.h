// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What the logic does with its UTF-16 texts, each as QString does it, so
// that every text the windows and the command line show stays as it was.
namespace Kavmelo {

// Without the blanks (isSpace) at both ends, as QString::trimmed. A view in
// gives a view of it out and a string gives a string, as QStringView's and
// QString's trimmed do, so a view never outlives the text it shows.
std::u16string_view trimmed(std::u16string_view text);
std::u16string trimmed(const std::u16string &text);
std::u16string trimmed(const char16_t *text);

// Trimmed, and every run of blanks inside as one space, as QString::simplified.
std::u16string simplified(std::u16string_view text);

// The parts between the separators, empty ones kept (an empty text is one
// empty part), as QString::split(sep).
std::vector<std::u16string> split(std::u16string_view text, char16_t separator);
// The same with empty parts left out (Qt::SkipEmptyParts).
std::vector<std::u16string> splitSkippingEmpty(std::u16string_view text, char16_t separator);

// The parts with the separator between them, as QStringList::join.
std::u16string join(const std::vector<std::u16string> &parts, std::u16string_view separator);
std::u16string join(const std::vector<std::u16string_view> &parts, std::u16string_view separator);

// In decimal digits, a minus sign before a negative number, as QString::number.
std::u16string number(std::int64_t value);

// Each marker %1, %2, … of the pattern replaced by args[N-1], in one pass, so
// an argument that holds a marker stays as it is: QString::arg(a1, a2, …) for
// markers numbered from 1 (as Qt, "%10" is marker 10, not %1 and a 0). A
// marker past the arguments is left as written.
// arg(u"no %1 after %2", {what, quoted(x)}) stands for .arg(what, quoted(x))
// and for .arg(what).arg(quoted(x)) alike.
std::u16string arg(std::u16string_view pattern, std::initializer_list<std::u16string_view> args);

// Every code point to its lowercase, as QString::toLower ("İ" to "i" and a
// combining dot above).
std::u16string toLower(std::u16string_view text);

// Equal when case is ignored, as QString::compare(…, Qt::CaseInsensitive) == 0:
// each code point case-folded.
bool equalIgnoringCase(std::u16string_view a, std::u16string_view b);

// Every occurrence of `from` replaced by `to`, left to right, as
// QString::replace(from, to) with a non-empty `from`.
std::u16string replaced(std::u16string_view text, std::u16string_view from, std::u16string_view to);

} // namespace Kavmelo
