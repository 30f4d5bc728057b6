// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One named value of an answer or of a row of the sedarim table.
struct Field
{
    Field(const char *key, const QString &text) : key(key), text(text) { }
    Field(const char *key, int number) : key(key), text(QString::number(number)), isNumber(true) { }

    const char *key;
    QString text;
    bool isNumber = false;
};

// The fields in the order in which they are written.
using Fields = QList<Field>;

// One JSON object on one line, keys in the order of `fields`, UTF-8.
QByteArray ToJsonLine(const Fields &fields);
// "key<TAB>value", one field a line.
QByteArray ToFieldLines(const Fields &fields);
// The values of one row of a table, separated by tabs, on one line.
QByteArray ToTableRow(const Fields &fields);
// The keys of a table's rows as its heading line.
QByteArray ToTableHeading(const Fields &fields);
