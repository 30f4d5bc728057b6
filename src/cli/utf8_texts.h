// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// An answer is mostly texts of the tables: book names, notes, seder openings
// and numerals. Their UTF-8, plain and as JSON strings, is made once; a text
// that the press handed on from a table shares that table's characters and
// is found by them.

// Appends `bytes`: a row is built from many short pieces, and this costs less
// a piece than QByteArray's own append.
void AppendBytes(QByteArray &out, QByteArrayView bytes);

// Appends `text` in UTF-8. With `oneLine`, the CR LF between the lines of a
// seder opening stand as " / ", so that a value keeps to its line.
void AppendUtf8(QByteArray &out, const QString &text, bool oneLine);

// Appends `text` as a JSON string, quoted and escaped.
void AppendJsonString(QByteArray &out, const QString &text);
