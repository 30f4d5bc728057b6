// SPDX-License-Identifier: GPL-3.0-or-later
// The reading view opened at the longest seder (Psalms 16, 167 verses with
// Psalm 119), offscreen: its verses and texts, the document laid out and the
// window painted once, as it first appears.
#include "forms/passage.h"
#include "message_recorder.h"
#include "ui/application.h"
#include "ui/reading_window.h"

#include <QApplication>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

using namespace Kavmelo;

namespace {

void longestSederOpens(benchmark::State &run)
{
    MessageRecorder messages;
    // The full text: no settings file is read.
    const KeptChoices choices(messages, QString());
    const ProgramState state;
    for (auto _ : run) {
        ReadingWindow window(state, messages, choices);
        window.showPassage(wholeSeder(15, 16), Position{27, 119, 1});
        window.show();
        QPixmap painted = window.grab();
        benchmark::DoNotOptimize(painted);
    }
}

} // namespace

BENCHMARK(longestSederOpens)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepareApplication(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
