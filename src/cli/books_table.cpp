// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/books_table.h"

#include "data/book_catalogue.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

// Builds a book's output row in field order, its stored name looked up by number in the seder or
// chapter list, which number their books separately, and trimmed.
Fields bookFields(const BookNames &book)
{
    return {
        {"division", book.isSdrBook ? u"seder-book"_s : u"chapter-book"_s},
        {"number", book.number},
        {"name", (book.isSdrBook ? SdrBookNames(book.number) : PrkBookNames(book.number)).trimmed()},
        {"english", book.english},
        {"osis", book.osis},
        {"spellings", book.spellings},
    };
}

} // namespace Kavmelo
