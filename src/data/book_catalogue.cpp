// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/book_catalogue.h"

#include "data/verse_counts.h"

namespace {

// The blanks are part of each name and are shown as they stand. Jeremiah and
// Ezekiel carry their own blanks as seder-books.
const QStringView SdrNames[SdrBookCount] = {
    u" בראשית  ", // 1
    u" שמות  ", // 2
    u" ויקרא  ", // 3
    u" במדבר  ", // 4
    u" דברים  ", // 5
    u" יהושע  ", // 6
    u" שופטים  ", // 7
    u" שמואל  ", // 8
    u" מלכים  ", // 9
    u"ירמיה   ", // 10
    u"  יחזקאל ", // 11
    u" ישעיה  ", // 12
    u" שנים עשר  ", // 13
    u" רות  ", // 14
    u" תהילים  ", // 15
    u" איוב  ", // 16
    u" משלי  ", // 17
    u" קהלת  ", // 18
    u" שיר השירים  ", // 19
    u" קינות (איכה)  ", // 20
    u" דניאל  ", // 21
    u" אסתר  ", // 22
    u" עזרא  ", // 23
    u" דברי הימים  ", // 24
};

const QStringView PrkNames[PrkBookCount] = {
    u" בראשית  ", // 1
    u" שמות  ", // 2
    u" ויקרא  ", // 3
    u" במדבר  ", // 4
    u" דברים  ", // 5
    u" יהושע  ", // 6
    u" שופטים  ", // 7
    u" שמואל א'  ", // 8
    u" שמואל ב'  ", // 9
    u" מלכים א'  ", // 10
    u" מלכים ב'  ", // 11
    u" ישעיה  ", // 12
    u" ירמיה  ", // 13
    u" יחזקאל  ", // 14
    u" הושע  ", // 15
    u" יואל  ", // 16
    u" עמוס  ", // 17
    u" עובדיה  ", // 18
    u" יונה  ", // 19
    u" מיכה  ", // 20
    u" נחום  ", // 21
    u" חבקוק  ", // 22
    u" צפניה  ", // 23
    u" חגי  ", // 24
    u" זכריה  ", // 25
    u" מלאכי  ", // 26
    u" תהילים  ", // 27
    u" משלי  ", // 28
    u" איוב  ", // 29
    u" שיר השירים  ", // 30
    u" רות  ", // 31
    u" איכה  ", // 32
    u" קהלת  ", // 33
    u" אסתר  ", // 34
    u" דניאל  ", // 35
    u" עזרא  ", // 36
    u" נחמיה  ", // 37
    u" דברי הימים א'  ", // 38
    u" דברי הימים ב'  ", // 39
};

QString SdrBookNamesTable[SdrBookCount + 1];
QString PrkBookNamesTable[PrkBookCount + 1];
qint16 SdrCountTable[SdrBookCount + 1];
qint16 PrkCountTable[PrkBookCount + 1];
qint16 PskInPrkBookTable[PrkBookCount + 1];

const QString NoName;

// A book's units fill its entries from unit 1 without gaps, so its unit
// count is the number of filled entries.
qint16 filledUnits(qint16 (*size)(int, int), int book)
{
    qint16 count = 0;
    while (size(book, count + 1) > 0)
        ++count;
    return count;
}

// The verse totals are the last of these tables to be filled. Reading a table
// before InitTables is a programmer's error, not a book without units.
bool filled()
{
    return PskInPrkBookTable[1] != 0;
}

} // namespace

const QString &SdrBookNames(int book)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the book tables are read before InitTables filled them");
    return book >= 1 && book <= SdrBookCount ? SdrBookNamesTable[book] : NoName;
}

const QString &PrkBookNames(int book)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the book tables are read before InitTables filled them");
    return book >= 1 && book <= PrkBookCount ? PrkBookNamesTable[book] : NoName;
}

QStringView StoredSdrBookName(int book)
{
    return book >= 1 && book <= SdrBookCount ? SdrNames[book - 1] : QStringView();
}

qint16 SdrCount(int book)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the book tables are read before InitTables filled them");
    return book >= 1 && book <= SdrBookCount ? SdrCountTable[book] : 0;
}

qint16 PrkCount(int book)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the book tables are read before InitTables filled them");
    return book >= 1 && book <= PrkBookCount ? PrkCountTable[book] : 0;
}

qint16 PskInPrkBook(int book)
{
    Q_ASSERT_X(filled(), Q_FUNC_INFO, "the book tables are read before InitTables filled them");
    return book >= 1 && book <= PrkBookCount ? PskInPrkBookTable[book] : 0;
}

void FillBookTables()
{
    for (int b = 1; b <= SdrBookCount; ++b)
        SdrBookNamesTable[b] = StoredSdrBookName(b).toString();
    for (int b = 1; b <= PrkBookCount; ++b)
        PrkBookNamesTable[b] = PrkNames[b - 1].toString();

    FillPskInSdr();
    for (int b = 1; b <= SdrBookCount; ++b)
        SdrCountTable[b] = filledUnits(PskInSdr, b);
    FillPskInPrk();
    for (int b = 1; b <= PrkBookCount; ++b)
        PrkCountTable[b] = filledUnits(PskInPrk, b);

    for (int b = 1; b <= PrkBookCount; ++b) {
        qint16 total = 0;
        for (int c = 1; c <= PrkCountTable[b]; ++c)
            total = qint16(total + PskInPrk(b, c));
        PskInPrkBookTable[b] = total;
    }
}
