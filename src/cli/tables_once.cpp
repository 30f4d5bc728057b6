// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tables_once.h"

#include "annotations/init_tables.h"

namespace {

struct Tables
{
    Tables() { InitTables(); }
};

} // namespace

void FillTablesOnce()
{
    // Its constructor runs on the first call only, even across threads.
    static const Tables filled;
}
