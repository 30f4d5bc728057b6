// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The two book lists: the 24 seder-books of the Jewish division and the 39
// chapter-books of printed editions, numbered from 1. Outside the lists a
// name is empty and a count 0.

const QString &SdrBookNames(int book);
const QString &PrkBookNames(int book);
// A seder-book's name as the program stores it, before the tables are
// filled.
QStringView StoredSdrBookName(int book);

// Sedarim of a seder-book (the five laments for Lamentations, one unit for
// Ruth and Song of Songs, which have no sedarim).
qint16 SdrCount(int book);
// Chapters of a chapter-book.
qint16 PrkCount(int book);
// Verses of a chapter-book, summed from its chapters at start-up.
qint16 PskInPrkBook(int book);

// Steps 4 to 10 of InitTables: names, verse-count tables, unit counts and
// the verse totals of the chapter-books.
void FillBookTables();
