// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTest>

#include <string>
#include <string_view>

// The logic keeps its texts as UTF-16 in standard strings; tests compare them
// with Qt Test, which prints QStrings.
namespace Kavmelo {

inline QString q(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
}

inline std::u16string u(const QString &text)
{
    return text.toStdU16String();
}

} // namespace Kavmelo

namespace QTest {

// QCOMPARE of two core strings shows both when they differ.
template<> inline char *toString(const std::u16string &text)
{
    return QTest::toString(Kavmelo::q(text));
}

} // namespace QTest
