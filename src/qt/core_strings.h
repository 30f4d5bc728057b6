// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace Kavmelo {

// The logic keeps its texts as UTF-16 in standard strings, the same units a
// QString holds: the windows copy them across unchanged, every length and
// index as the logic counts it.
inline QString toQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

inline std::u16string toCore(QStringView text)
{
    return {text.utf16(), std::size_t(text.size())};
}

} // namespace Kavmelo
