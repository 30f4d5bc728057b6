// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A verse of chapter-book `book` as an OSIS reference ("Gen.27.1"), in the
// Masoretic numbering that Bible programs use for the Hebrew Bible.
QString OsisRef(qint16 book, qint16 chapter, qint16 verse);
