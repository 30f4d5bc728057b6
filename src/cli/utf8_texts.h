// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// An answer is mostly texts of the tables: book names, notes, seder openings
// and numerals. Their UTF-8 is made once; a text that the press handed on
// from a table shares that table's characters and is found by them.

// The UTF-8 of `text`: the conversion made once for a text of the tables,
// else one made in `scratch`, whose room serves from one text to the next.
// With `oneLine`, the CR LF between the lines of a seder opening stand as
// " / ", so that a value keeps to its line.
QByteArrayView Utf8(const QString &text, bool oneLine, QByteArray &scratch);
