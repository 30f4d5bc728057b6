// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/hebrew_numerals.h"
#include "forms/verse_form.h"
#include "message_recorder.h"
#include "per_verse.h"
#include "sample_positions.h"
#include "text/strings.h"
#include "verse_window.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Kavmelo;

namespace {

// The verse window with `position` typed, digits or letters in both fields.
struct TypedWindow
{
    ProgramState state;
    VerseForm form;
    std::u16string unit;
    std::u16string verse;
};

// Opens the window at the position's book but leaves both fields to the caller: the texts are made
// here once, so that forming the numerals is not timed.
TypedWindow typedWindow(Direction mode, const Position &position, bool inLetters)
{
    TypedWindow w;
    openVerseWindow(w.state, w.form, mode, position.book);
    w.unit = inLetters ? HebNumerals(position.unit).Text : number(position.unit);
    w.verse = inLetters ? HebNumerals(position.verse).Text : number(position.verse);
    return w;
}

// One whole press of the Do button: read, check, convert, result texts,
// message line and seder opening.
void timePress(benchmark::State &run, Direction mode, Position position, bool inLetters)
{
    TypedWindow w = typedWindow(mode, position, inLetters);
    MessageRecorder messages;
    const NumberReading &locale = cNumberReading();
    for (auto _ : run) {
        // Both fields are typed anew each round, so every press starts from the same input
        // whatever the one before left there.
        w.form.txtSdr.text = w.unit;
        w.form.txtPsk.text = w.verse;
        std::optional<Position> result = pressDo(w.form, w.state, messages, locale);
        benchmark::DoNotOptimize(result);
    }
    // The recorder gathers messages over all rounds, so a single one is enough to mark the run as
    // failed.
    if (!messages.shown.isEmpty())
        run.SkipWithError("the press was refused");
    reportPerVerse(run, 1);
}

// The names are put together at run time, so the benchmarks are registered by this constant's
// initializer. Four samples, each in digits and in letters, give eight, such as "Press/Genesis
// 32:32 in letters".
const bool Registered = [] {
    for (const SamplePosition &sample : SamplePositions) {
        for (const bool inLetters : {false, true}) {
            const std::string name = std::string("Press/") + sample.name + (inLetters ? " in letters" : " in digits");
            benchmark::RegisterBenchmark(name.c_str(), timePress, sample.mode, sample.position, inLetters);
        }
    }
    return true;
}();

} // namespace
