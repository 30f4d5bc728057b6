// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversion/input_reading.h"
#include "filled_tables.h"
#include "message_recorder.h"
#include "per_verse.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Reading the two fields of Psalms 119:176. In letters the numerals are
// looked up among the 176 texts, and 176 is the last of them.
void readInput(benchmark::State &run, const QString &unitText, const QString &verseText)
{
    FillTablesOnce();
    ProgramState state;
    MessageRecorder messages;
    const QLocale locale = QLocale::c();
    for (auto _ : run) {
        qint16 unit = 0, verse = 0;
        const bool read = ReadInput(unitText, verseText, unit, verse, state, messages, locale);
        benchmark::DoNotOptimize(read);
        benchmark::DoNotOptimize(unit);
        benchmark::DoNotOptimize(verse);
    }
    if (!messages.shown.isEmpty())
        run.SkipWithError("the input was refused");
    ReportPerVerse(run, 1);
}

BENCHMARK_CAPTURE(readInput, digits, u"119"_s, u"176"_s);
BENCHMARK_CAPTURE(readInput, letters, u"קיט"_s, u"קעו"_s);

} // namespace
