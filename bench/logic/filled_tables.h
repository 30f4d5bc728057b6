// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "annotations/init_tables.h"

// The program fills its tables once, when the book choice window loads; a
// benchmark fills them before its first measured press, outside the timing.
inline void FillTablesOnce()
{
    static const bool filled = (InitTables(), true);
    (void)filled;
}
