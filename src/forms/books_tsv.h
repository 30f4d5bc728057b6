// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Kavmelo {

// The text of books.tsv, UTF-8, compiled in by the build.
extern const char BooksTsv[];

} // namespace Kavmelo
