// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <QString>
#include <QStringView>

#include <optional>

// "to-chapters" converts from sedarim, "to-sedarim" from chapters.
std::optional<Direction> ReadDirection(QStringView word);

// The book named by `text` in the list from which `mode` converts: the
// seder-books from sedarim, the chapter-books from chapters. `text` is the
// book's number or its name as stored, blanks around either ignored. 0 when
// it names no book of that list.
qint16 ReadBook(Direction mode, QStringView text);

// Why ReadBook found no book.
QString NoSuchBook(Direction mode);
