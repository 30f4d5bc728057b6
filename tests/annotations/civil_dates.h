// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/core_strings.h"
#include "data/civil_date.h"

#include <QMetaType>
#include <QTest>

// Civil dates as columns of a test's table, compared by QCOMPARE, which
// prints them as "2027-08-12".
Q_DECLARE_METATYPE(Kavmelo::CivilDate)

namespace QTest {

template<> inline char *toString(const Kavmelo::CivilDate &date)
{
    return QTest::toString(Kavmelo::q(Kavmelo::isoText(date)));
}

} // namespace QTest
