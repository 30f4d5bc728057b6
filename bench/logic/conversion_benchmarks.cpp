// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/conversion_core.h"
#include "per_verse.h"
#include "sample_positions.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace Kavmelo;

namespace {

// The conversion alone, without reading, checking or any text.
void timeConversion(benchmark::State &run, Direction mode, Position from)
{
    for (auto _ : run) {
        // Makes the compiler treat `from` as possibly changed, so that it cannot work out the
        // conversion once and reuse it for every iteration.
        benchmark::DoNotOptimize(from);
        Position result = convert(mode, from);
        benchmark::DoNotOptimize(result);
    }
    reportPerVerse(run, 1);
}

// Initialising this constant registers one benchmark for each sample, named for example
// "Conversion/Genesis 32:32".
const bool Registered = [] {
    for (const SamplePosition &sample : SamplePositions)
        benchmark::RegisterBenchmark((std::string("Conversion/") + sample.name).c_str(), timeConversion, sample.mode,
                                     sample.position);
    return true;
}();

} // namespace
