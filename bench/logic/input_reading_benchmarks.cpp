// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_reading.h"
#include "conversion/number_reading.h"
#include "per_verse.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Kavmelo;
using namespace std::literals;

namespace {

// Reading the two fields of Psalms 119:176. In letters the numerals are
// looked up among the 176 texts, and 176 is the last of them.
void readInput(benchmark::State &run, const std::u16string &unitText, const std::u16string &verseText)
{
    const NumberReading &locale = cNumberReading();
    // A refused input would be measured on a shorter path; the loop is then
    // not entered.
    if (std::holds_alternative<Refusal>(ReadInput(unitText, verseText, locale)))
        run.SkipWithError("the input was refused");
    for (auto _ : run) {
        std::variant<TypedInput, Refusal> read = ReadInput(unitText, verseText, locale);
        benchmark::DoNotOptimize(read);
    }
    reportPerVerse(run, 1);
}

BENCHMARK_CAPTURE(readInput, digits, u"119"s, u"176"s);
BENCHMARK_CAPTURE(readInput, letters, u"קיט"s, u"קעו"s);

} // namespace
