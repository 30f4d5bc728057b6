// SPDX-License-Identifier: GPL-3.0-or-later
#include "every_verse.h"
#include "forms/verse_form.h"
#include "message_recorder.h"
#include "per_verse.h"
#include "text/strings.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

using namespace Kavmelo;

namespace {

// The conversion alone for every verse typed in direction `mode`.
void sweepConversion(benchmark::State &run, Direction mode)
{
    // Listed before the loop, so that walking the count tables is not timed; one iteration then
    // converts the whole list.
    const std::vector<Position> verses = everyVerse(mode);
    for (auto _ : run) {
        for (const Position &from : verses) {
            Position result = convert(mode, from);
            benchmark::DoNotOptimize(result);
        }
    }
    reportPerVerse(run, verses.size());
}

// One press prepared ahead: the book to choose and the two field texts, so that the timed loop
// formats no numbers.
struct TypedTexts
{
    std::int16_t book;
    std::u16string unit;
    std::u16string verse;
};

// Every verse typed in digits into the verse window of its book, one press
// each; the window is activated again when the book changes, as after the
// book choice window.
void sweepPresses(benchmark::State &run, Direction mode)
{
    std::vector<TypedTexts> typed;
    for (const Position &p : everyVerse(mode))
        typed.push_back({p.book, number(p.unit), number(p.verse)});
    ProgramState state;
    state.ConvMode = mode;
    // A reference into the state, to the chosen book of the list typed from; assigning to it below
    // is what changes the state handed to activate.
    std::int16_t &chosenBook = mode == Direction::ModeSdrToPrk ? state.SelSdrBook : state.SelPrkBook;
    VerseForm form;
    MessageRecorder messages;
    const NumberReading &locale = cNumberReading();
    for (auto _ : run) {
        for (const TypedTexts &t : typed) {
            // The verses come book by book, so the window is activated once a book and not once a
            // verse.
            if (t.book != chosenBook) {
                chosenBook = t.book;
                activate(form, state);
            }
            form.txtSdr.text = t.unit;
            form.txtPsk.text = t.verse;
            std::optional<Position> result = pressDo(form, state, messages, locale);
            benchmark::DoNotOptimize(result);
        }
        // No book has the number 0, so the first verse of the next iteration activates the window
        // again whatever book this one ended with.
        chosenBook = 0;
    }
    if (!messages.shown.isEmpty())
        run.SkipWithError("a press was refused");
    reportPerVerse(run, typed.size());
}

// The milliseconds are those of a whole sweep; the share of one verse is in the per_verse counter.
BENCHMARK_CAPTURE(sweepConversion, from_sedarim, Direction::ModeSdrToPrk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sweepConversion, from_chapters, Direction::ModePrkToSdr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sweepPresses, from_sedarim, Direction::ModeSdrToPrk)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sweepPresses, from_chapters, Direction::ModePrkToSdr)->Unit(benchmark::kMillisecond);

} // namespace
