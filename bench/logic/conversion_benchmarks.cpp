// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_alone.h"
#include "filled_tables.h"
#include "per_verse.h"
#include "sample_positions.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void convert(benchmark::State &run, TypedPosition from)
{
    FillTablesOnce();
    for (auto _ : run) {
        benchmark::DoNotOptimize(from);
        Conversion result = ConvertAlone(from);
        benchmark::DoNotOptimize(result);
    }
    ReportPerVerse(run, 1);
}

const bool registered = [] {
    for (const SamplePosition &sample : SamplePositions)
        benchmark::RegisterBenchmark((std::string("Conversion/") + sample.name).c_str(), convert, sample.position);
    return true;
}();

} // namespace
