// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/number_reading.h"
#include "conversion/program_state.h"
#include "data/civil_date.h"
#include "data/parashot.h"
#include "data/verse_text.h"
#include "data/versification.h"
#include "forms/reference_reading.h"
#include "forms/verse_search.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Kavmelo {

enum class Command { Convert, Batch, Sedarim, Books, TanakhYomi, Parasha, Read, Search, Help, Version };

// What the command line asks for.
struct Invocation
{
    Command command = Command::Help;
    bool json = false;
    Direction mode = Direction::ModePrkToSdr; // convert
    std::int16_t book = 0; // convert; sedarim: 0 for every seder-book
    std::u16string unit; // convert, as typed
    std::u16string verse; // convert, as typed
    // convert REFERENCE, in place of BOOK, UNIT and VERSE: a reference or a
    // list of them, of one book.
    std::vector<Reference> references;
    bool lineBuffered = false; // batch
    // batch: how UNIT and VERSE are read, in the C locale or the one named
    std::shared_ptr<const NumberReading> locale{std::shared_ptr<const NumberReading>(), &cNumberReading()};
    Numbering numbering = Numbering::Tables; // convert --to-sedarim, batch: of the chapter and verse typed
    // tanakh-yomi: the days from `from` to `to`; none for today
    std::optional<CivilDate> from, to;
    bool ics = false; // tanakh-yomi: an iCalendar file
    std::optional<TextForm> text; // convert, batch, read, search: the verses' text in each result, in this form
    // parasha: the Shabbat on or after `from` (today when none), or the parasha named
    const Parasha *parasha = nullptr;
    bool diaspora = false; // parasha: the reading abroad
    std::u16string words; // read: the reference; search: the words, each argument after a blank
    std::optional<LineRange> within; // search --book: the lines of that book
};

// What is wrong with a command line, in a few words.
struct UsageError
{
    std::u16string what;
};

// Reads the arguments that follow the program's name.
std::variant<Invocation, UsageError> parseCommandLine(const std::vector<std::u16string> &arguments);

// The commands and options in short, for --help; the manual page has the
// rest.
std::string helpText();
// "kavmelo-cli 1.1.0.2", for --version.
std::string versionText();

} // namespace Kavmelo
