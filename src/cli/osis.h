// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/conversion_core.h"

#include <QString>

// A verse of a chapter-book in the Masoretic numbering that Bible programs use
// for the Hebrew Bible.
Position OsisVerse(const Position &chapters);

// A verse of a chapter-book as an OSIS reference ("Gen.27.1"), in that
// numbering.
QString OsisRef(const Position &chapters);
