// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/fields.h"

#include <QList>
#include <QString>

namespace Kavmelo {

// Where one seder (a lament of Lamentations, the whole scroll of Ruth or Song
// of Songs) begins and ends in the chapter division.
struct SederRow
{
    qint16 sdrBook = 0;
    qint16 seder = 0;
    qint16 size = 0; // its verses
    qint16 firstBook = 0, firstChapter = 0, firstVerse = 0;
    qint16 lastBook = 0, lastChapter = 0, lastVerse = 0;
    QString firstOsis{}, lastOsis{};
    QString firstKjv{}, lastKjv{};
};

// Every seder of seder-book `sdrBook`, or of all seder-books when it is 0,
// in the order of the books and their sedarim. Its first and last verse are
// what the verse window answers for verse 1 and for its last verse; as
// references, the first verse that the Leningrad or English numbering counts
// in the seder and the last.
QList<SederRow> sederRows(qint16 sdrBook = 0);

// A verse of a seder-book's seder division.
struct SederVerse
{
    qint16 seder = 0;
    qint16 verse = 0;
};

// The row of the verses from `first` to `last` of seder-book `sdrBook`,
// numbered as seder `first.seder`; its size is the count of those verses.
SederRow sederSpan(qint16 sdrBook, SederVerse first, SederVerse last);

// The fields of a row in the order in which they are written.
Fields sederFields(const SederRow &row);

} // namespace Kavmelo
