// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fills the reference tables on first use. The command line has no book
// choice window whose load would fill them.
void FillTablesOnce();
