// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>

namespace Kavmelo {

// Every benchmark reports the time of one verse, converted or read: the time
// of an iteration divided by the verses it handles.
inline void reportPerVerse(benchmark::State &run, std::size_t verses)
{
    run.SetItemsProcessed(run.iterations() * std::int64_t(verses));
    run.counters["per_verse"] =
        benchmark::Counter(double(verses), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace Kavmelo
