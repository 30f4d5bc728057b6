// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/digit_texts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace Kavmelo {

// One named value of a row of the sedarim or books table.
struct Field
{
    Field(const char *name, QString value) : key(name), text(std::move(value)) { }
    Field(const char *name, qint64 number) : key(name), text(digitText(number)), isNumber(true) { }
    Field(const char *name, const QStringList &items) : key(name), text(items.join(u';')), list(items), isList(true) { }

    const char *key;
    QString text; // a list's items joined by ";"
    QStringList list;
    bool isNumber = false;
    bool isList = false;
};

// The fields in the order in which they are written.
using Fields = QList<Field>;

// Tables that kavmelo-cli prints, the rows of `sedarim` and `books`: the
// fields of a row.

// One JSON object on one line, keys in the order of `fields`, a list as an
// array of strings, UTF-8.
QByteArray toJsonLine(const Fields &fields);
// The values of one row of a table, separated by tabs, on one line; a list's
// items joined by ";".
QByteArray toTableRow(const Fields &fields);
// The keys of a table's rows as its heading line.
QByteArray toTableHeading(const Fields &fields);

} // namespace Kavmelo
