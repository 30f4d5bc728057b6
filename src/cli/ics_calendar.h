// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/tanakh_yomi.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace Kavmelo {

// An iCalendar file (RFC 5545) of the Tanakh Yomi readings: one all-day
// event a reading day, the seder and its chapters in its summary, the Hebrew
// date and the references in its description. Each event's UID is made of
// its date, so that importing the file again replaces the events instead of
// doubling them. `now` is the file's DTSTAMP.
QByteArray icsBegin();
QByteArray icsEvent(const TanakhYomiDay &day, const QDateTime &now);
QByteArray icsEnd();

// One content line, its text escaped already: folded at 75 octets, never
// inside a UTF-8 sequence, and ended with CR LF.
QByteArray foldedLine(const QByteArray &line);
// A TEXT value with its backslashes, semicolons, commas and line ends
// escaped.
QByteArray escapedText(const QString &text);

// "Joshua, seder 4, first half: Joshua 6:27–7:26".
QString readingSummary(const TanakhYomiReading &reading);

} // namespace Kavmelo
