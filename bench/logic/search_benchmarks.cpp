// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/verse_text.h"
#include "forms/passage.h"
#include "forms/verse_search.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

using namespace Kavmelo;

namespace {

// A search over the whole Bible, the words indexed before the first round.
void searchWords(benchmark::State &run, const std::u16string &typed)
{
    benchmark::DoNotOptimize(searchVerses(typed));
    for (auto _ : run) {
        SearchAnswer answer = searchVerses(typed);
        benchmark::DoNotOptimize(answer);
    }
    run.counters["verses"] = double(searchVerses(typed).count);
}

// The floor a search is compared with: every place of the consonants in the
// consonantal text of every verse, one block, found by the same searcher.
void plainScan(benchmark::State &run, const std::string &consonants)
{
    std::string text;
    for (int line = 0; line < LeningradVerseCount; ++line) {
        text += verseTextUtf8(line, TextForm::Consonants);
        text += '\n';
    }
    const std::boyer_moore_horspool_searcher searcher(consonants.begin(), consonants.end());
    for (auto _ : run) {
        std::size_t found = 0;
        for (auto at = text.cbegin(); (at = std::search(at, text.cend(), searcher)) != text.cend(); ++at)
            ++found;
        benchmark::DoNotOptimize(found);
    }
}

// The longest seder (Psalms 16, 167 verses, Psalm 119 among them): its
// verses with both divisions' places and their texts, as a reading view
// asks for them.
void longestSeder(benchmark::State &run, TextForm form)
{
    for (auto _ : run) {
        std::size_t bytes = 0;
        for (const PassageVerse &verse : passageVerses(wholeSeder(15, 16))) {
            for (int line = verse.firstLine; line <= verse.lastLine; ++line)
                bytes += verseText(line, form).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}

} // namespace

BENCHMARK_CAPTURE(searchWords, one_word, std::u16string(u"ירושלם"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchWords, three_words, std::u16string(u"ויאמר יהוה אל"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchWords, substitutes, std::u16string(u"ה׳ אלוקים"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, one_word, std::string("ירושלם"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, three_words, std::string("ויאמר יהוה אל"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longestSeder, full, TextForm::Full)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(longestSeder, consonants, TextForm::Consonants)->Unit(benchmark::kMillisecond);
