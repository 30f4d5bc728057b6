// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kavmelo {

// A book of one of the two lists with the names it goes by: the rows of
// books.tsv, read once.
struct BookNames
{
    bool isSdrBook = false;
    std::int16_t number = 0;
    std::u16string english;
    std::u16string osis; // chapter-books only
    std::vector<std::u16string> spellings; // the stored name without its blanks first
};

// The 24 seder-books, then the 39 chapter-books.
const std::vector<BookNames> &allBookNames();

// The names of book `number` of the list that `mode` converts from.
const BookNames &namesOf(Direction mode, std::int16_t number);

// A book named on the command line, or why the text names none.
struct FoundBook
{
    std::int16_t book = 0; // 0 when `error` says why
    std::u16string error;
};

// The book that `text` names in the list from which `mode` converts (the
// seder-books from sedarim, the chapter-books from chapters): its number in
// digits or one of its spellings, blanks around either ignored. Spellings
// are compared folded: Latin letters in either case, a trailing full stop
// dropped, a blank between words for any run of blanks, a leading numeral
// of a book in two written 1, I, First or 1st (and so for 2 and 3) with or
// without a blank after it ("1 Sam.", "I Sam", "1Sam"), and the Hebrew
// geresh and gershayim (U+05F3, U+05F4) one with the ASCII apostrophe and
// quotation mark and the typographic quotation marks. A name of the other
// list is an error that names the books it corresponds to; a name that
// could mean several books ("Jo") an error that names them.
FoundBook findBook(Direction mode, std::u16string_view text);

// A book named by its number in ASCII digits, every byte a digit: the number
// where the list of `mode` has that book, 0 otherwise. Read digit by digit,
// held above every book number once past it, so that no run of digits
// overflows.
std::int16_t numberedBook(Direction mode, std::string_view digits);

// The longest spelling of a book with which `text` begins, ending at a
// blank, a full stop or the end of `text`, and the books it names in each
// list; the ambiguous names count as spellings here, and `error` says what
// they could mean. `length` is 0 where `text` begins with no spelling.
struct SpelledBook
{
    std::size_t length = 0;
    const BookNames *sdrBook = nullptr;
    const BookNames *prkBook = nullptr;
    std::u16string error; // a name of several books
};
SpelledBook spellingAtStart(std::u16string_view text);

// The seder-book that is chapter-book `prkBook` whole (Genesis, Psalms,
// Ruth), or none where it is part of one (1 Samuel, Hosea, Ezra).
const BookNames *wholeSdrBook(const BookNames &prkBook);

// Why `typed` names no book of the list that `mode` converts from, where it
// names `other` of the other list.
std::u16string otherListError(Direction mode, std::u16string_view typed, const BookNames &other);

} // namespace Kavmelo
