// SPDX-License-Identifier: GPL-3.0-or-later
#include "annotations/init_tables.h"

#include "annotations/notes.h"
#include "annotations/seder_openings.h"
#include "conversion/program_state.h"
#include "data/book_catalogue.h"
#include "data/hebrew_numerals.h"

void InitTables()
{
    InitNotes();
    InitSdrOpenings();
    programState().Gen32Shifted = false;
    programState().Neh7Has73 = false;
    FillBookTables();
    FillHebNumerals();
}

void FillTablesOnce()
{
    static const bool filled = (InitTables(), true);
    Q_UNUSED(filled);
}
