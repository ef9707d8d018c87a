// A seek in the exact way on a 100,000-entry list: finding the entries of the new position
// and the next change, and composing the bar's text, as the playback loop does after a key.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "playback/exact_timeline.h"
#include "playback/subtitle_list.h"

namespace {

constexpr std::int64_t kEntries = 100'000;

// Two speakers overlapping every tenth entry, and one entry that runs the whole film, the worst
// case for a plain scan back from the position.
trelvo::SubtitleList Film() {
    trelvo::SubtitleList list;
    list.push_back({0, 0, "Title over everything"}, 0, kEntries * 2500);
    std::uint32_t seed = 20;
    for (std::int64_t i = 0; i < kEntries - 1; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::int64_t start = i * 2500 + seed % 300;
        const std::int64_t length = i % 10 == 0 ? 4000 : 800 + (seed >> 8) % 1500;
        list.push_back({0, 0, "Line " + std::to_string(i) + "\r\nsecond line"}, start,
                       start + length);
    }
    return list;
}

void BM_ExactSeek(benchmark::State& state) {
    const trelvo::SubtitleList list = Film();
    const trelvo::ExactTimeline timeline(list);
    std::uint32_t seed = 7;
    for (auto _ : state) {
        seed = seed * 1664525u + 1013904223u;
        const double position = static_cast<double>(seed % (kEntries * 2500));
        const trelvo::ExactTimeline::Moment moment = timeline.At(position);
        std::string text;
        for (const std::uint32_t index : moment.entries)
            text += list[index].text + "\r\n";
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(moment.nextChangeMs);
    }
}
BENCHMARK(BM_ExactSeek)->Unit(benchmark::kMicrosecond);

void BM_ExactTimelineBuild(benchmark::State& state) {
    const trelvo::SubtitleList list = Film();
    for (auto _ : state)
        benchmark::DoNotOptimize(trelvo::ExactTimeline(list).LastEndMs());
}
BENCHMARK(BM_ExactTimelineBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
