/*
 * Checks ExactTimeline::At, which for a position in milliseconds gives the indices of the entries
 * running there and the time of the next change, or infinity when no change follows. Hand-made
 * rows pin down each rule: a start is inside, an end is outside, entries are ordered by start and
 * then by list order, and an end not after its start runs for the shortest show time. A second
 * test compares At on random lists with a direct scan of every entry.
 */
#include "playback/exact_timeline.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "param_names.h"

namespace trelvo {
namespace {

struct Timed {
    std::int64_t startMs;
    std::int64_t endMs;
};

// Every entry gets the same text, because only the times matter to the timeline.
SubtitleList TimedList(const std::vector<Timed>& entries) {
    SubtitleList list;
    for (const Timed& entry : entries)
        list.push_back({0, 0, "t"}, entry.startMs, entry.endMs);
    return list;
}

struct TimelineRow {
    std::string name;
    std::vector<Timed> entries;
    double positionMs;
    std::vector<std::uint32_t> shown;
    double nextChangeMs;
};

class TimelineTest : public ::testing::TestWithParam<TimelineRow> {};

// nextChangeMs is compared exactly, since each expected value is a whole millisecond or infinity.
TEST_P(TimelineTest, ShowsTheEntriesOfThePositionAndItsNextChange) {
    const ExactTimeline timeline(TimedList(GetParam().entries));
    const ExactTimeline::Moment moment = timeline.At(GetParam().positionMs);
    EXPECT_EQ(moment.entries, GetParam().shown);
    EXPECT_EQ(moment.nextChangeMs, GetParam().nextChangeMs);
}

constexpr double kNever = std::numeric_limits<double>::infinity();

// In "EndNotAfterStartShowsOneSecond", {5000, 4000} runs from 5000 to 6000, so at 5999 only index
// 1 shows and the next change is 6000. "LongEntryUnderShortOnes" checks that entry 0, which
// started long before, is still found among the later short ones at 5500.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimelineTest,
    ::testing::Values(
        TimelineRow{"BeforeTheFirst", {{1000, 2000}}, 999.9, {}, 1000},
        TimelineRow{"StartIsIn", {{1000, 2000}}, 1000, {0}, 2000},
        TimelineRow{"EndIsOut", {{1000, 2000}}, 2000, {}, kNever},
        TimelineRow{"BackToBackChangeAtOnce", {{1000, 2000}, {2000, 3000}}, 2000, {1}, 3000},
        TimelineRow{"OverlapsInStartOrder", {{1500, 4000}, {1000, 3000}}, 2000, {1, 0}, 3000},
        TimelineRow{"EqualStartsInListOrder", {{1000, 3000}, {1000, 2000}}, 1500, {0, 1}, 2000},
        TimelineRow{
            "EndNotAfterStartShowsOneSecond", {{1000, 1000}, {5000, 4000}}, 5999, {1}, 6000},
        TimelineRow{"LongEntryUnderShortOnes",
                    {{0, 100000}, {1000, 2000}, {3000, 4000}, {5000, 6000}},
                    5500,
                    {0, 3},
                    6000},
        TimelineRow{"NegativeTimes", {{-3000, -1000}}, -2000, {0}, -1000},
        TimelineRow{"NextStartBeforeTheEnd", {{1000, 5000}, {2000, 3000}}, 1500, {0}, 2000}),
    test::RowName{});

TEST(ExactTimeline, AgreesWithAScanOfTheWholeList) {
    // Random lists, short and long entries mixed, against the plain definition.
    std::mt19937 random(20);
    // The fixed seed makes each random list the same on every run, so a failure can be reproduced.
    for (int list = 0; list < 50; ++list) {
        std::vector<Timed> entries;
        // Each list has 1 to 60 entries, so a list with a single entry is included.
        const int count = 1 + static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i) {
            const auto start = static_cast<std::int64_t>(random() % 20000);
            // One length in five is drawn below 15000 and the rest below 3000, mixing long entries
            // over many short ones. A draw of 0 gives an end equal to the start.
            const auto length =
                static_cast<std::int64_t>(random() % 5 == 0 ? random() % 15000 : random() % 3000);
            // One entry in ten ends 5 ms before its start, which takes the shortest-show rule.
            entries.push_back({start, random() % 10 == 0 ? start - 5 : start + length});
        }
        const ExactTimeline timeline(TimedList(entries));
        // The 97.5 ms step puts many positions between whole milliseconds and runs from before any
        // start to past 34998, the latest end an entry with a length can have.
        for (double position = -500; position < 40000; position += 97.5) {
            std::vector<std::pair<std::int64_t, std::uint32_t>> running;
            double next = kNever;
            // The plain definition: an entry runs while start <= position < end. The next change
            // is the earliest end of a running entry or the earliest start still ahead; ends
            // already passed count for nothing.
            for (std::uint32_t i = 0; i < entries.size(); ++i) {
                const auto start = static_cast<double>(entries[i].startMs);
                const auto end = static_cast<double>(entries[i].endMs > entries[i].startMs
                                                         ? entries[i].endMs
                                                         : entries[i].startMs + kShortestShowMs);
                if (start <= position && position < end) {
                    running.push_back({entries[i].startMs, i});
                    next = std::min(next, end);
                } else if (start > position) {
                    next = std::min(next, start);
                }
            }
            // A stable sort by start keeps list order for equal starts, as At must.
            std::stable_sort(running.begin(), running.end(),
                             [](auto a, auto b) { return a.first < b.first; });
            std::vector<std::uint32_t> expected;
            for (const auto& [start, index] : running)
                expected.push_back(index);
            const ExactTimeline::Moment moment = timeline.At(position);
            // ASSERT stops at the first mismatch, so one fault does not repeat over thousands of
            // positions.
            ASSERT_EQ(moment.entries, expected) << "list " << list << " at " << position;
            ASSERT_EQ(moment.nextChangeMs, next) << "list " << list << " at " << position;
        }
    }
}

}  // namespace
}  // namespace trelvo
