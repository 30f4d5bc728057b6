// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/init_tables.h"

#include "annotations/notes.h"
#include "annotations/seder_openings.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"

namespace Kavmelo {

// Asks each text table for one entry, since the first request builds it; the results are not used.
void InitTables()
{
    MsgNotes(MsgNote::General);
    SdrOpenings(1);
    SdrBookNames(1);
    PrkBookNames(1);
    HebNumerals(1);
}

} // namespace Kavmelo
