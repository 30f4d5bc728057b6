// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/tanakh_yomi.h"

#include <QByteArray>
#include <QString>

namespace Kavmelo {

// Why a day has no reading, in English: "Shabbat", the festival's name, or
// both, Shabbat first: "Shabbat, Yom Kippur". Empty on a reading day.
QString noReadingReason(const TanakhYomiDay &day);

// The heading of the plain table of days and one day's row: the date, the
// Hebrew date, the reading in the fields of the sedarim table with its part
// and round, and why there is none.
QByteArray tanakhYomiHeading();
QByteArray tanakhYomiRow(const TanakhYomiDay &day);
// One day as a JSON object on a line, "reading" null on a day without one.
QByteArray tanakhYomiJsonLine(const TanakhYomiDay &day);

} // namespace Kavmelo
