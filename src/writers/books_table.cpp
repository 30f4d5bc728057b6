// SPDX-License-Identifier: GPL-3.0-or-later
#include "writers/books_table.h"

#include "data/book_catalogue.h"
#include "text/strings.h"

namespace Kavmelo {

// Turns one book's names into the keyed values of a table row, in column order; isSdrBook chooses
// both the division and the catalogue that the number indexes.
Fields bookFields(const BookNames &book)
{
    return {
        {"division", book.isSdrBook ? u"seder-book" : u"chapter-book"},
        {"number", book.number},
        {"name", book.isSdrBook ? plainSdrBookName(book.number) : plainPrkBookName(book.number)},
        {"english", book.english},
        {"osis", book.osis},
        {"spellings", book.spellings},
    };
}

} // namespace Kavmelo
