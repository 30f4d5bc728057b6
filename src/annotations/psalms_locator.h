// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where a verse of Psalms stands: which of the five books of Psalms holds it,
// and its psalm and verse in a count of 147 psalms, which joins chapters 10,
// 115 and 117 to the chapter before them. Numbers in Hebrew letters. Empty
// for a chapter outside 1 to 150.
QString ShowPsalmPlace(qint16 chapter, qint16 verse);
