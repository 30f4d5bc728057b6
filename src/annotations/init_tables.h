// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fills every table and text of the program, once, when the book choice
// window loads: the notes and seder openings first, then the book lists,
// verse counts and numerals. Clears the edition flags of the program state.
void InitTables();

// InitTables on first use, for what has no book choice window whose load
// would fill the tables: the command line and the benchmarks.
void FillTablesOnce();
