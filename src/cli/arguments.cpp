// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/arguments.h"

#include "annotations/init_tables.h"
#include "data/book_catalogue.h"
#include "data/verse_counts.h"

using namespace Qt::StringLiterals;

std::optional<Direction> ReadDirection(QStringView word)
{
    if (word == u"to-chapters")
        return ModeSdrToPrk;
    if (word == u"to-sedarim")
        return ModePrkToSdr;
    return std::nullopt;
}

qint16 ReadBook(Direction mode, QStringView text)
{
    FillTablesOnce();
    const bool fromSedarim = mode == ModeSdrToPrk;
    const int count = fromSedarim ? SdrBookCount : PrkBookCount;
    const QStringView wanted = text.trimmed();

    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= count ? qint16(number) : 0;
    for (int book = 1; book <= count; ++book) {
        const QString &name = fromSedarim ? SdrBookNames(book) : PrkBookNames(book);
        if (QStringView(name).trimmed() == wanted)
            return qint16(book);
    }
    return 0;
}

QString NoSuchBook(Direction mode)
{
    return mode == ModeSdrToPrk ? u"no seder-book of that number or name (1 to 24)"_s
                                : u"no chapter-book of that number or name (1 to 39)"_s;
}
