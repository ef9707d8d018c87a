/*
 * Tests PlaybackSimulation, which takes a subtitle file, a rate text and a start text, plays the
 * file, and records Show, Clear and Stop events with their second, entry index and text, along
 * with the number of passes it made. The first test checks that a gap of billions of seconds costs
 * only a few passes. The second checks that a long file played from inside it yields every entry's
 * index, seconds and text in order.
 */
#include "playback/playback_simulation.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"

namespace trelvo {
namespace {

using Kind = PlaybackEvent::Kind;

TEST(PlaybackSimulationTest, SecondsWithoutChangeCostNoPasses) {
    // An entry at the last 32-bit second: stepping second by second would take 2^31 passes.
    test::TempFolder folder;
    // With the rate "1", frame numbers are taken as seconds. 2147483647 is the largest 32-bit
    // signed value.
    const std::string file = folder.Write("far.sub", "{3}{4}A\r\n{2147483646}{2147483647}Far\r\n");
    PlaybackSimulation simulation(file, "1", "0");
    simulation.Run();
    ASSERT_FALSE(simulation.Refusal());
    const auto& events = simulation.Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, Kind::Show);
    EXPECT_EQ(events[0].second, 3);
    EXPECT_EQ(events[1].kind, Kind::Clear);
    EXPECT_EQ(events[1].second, 4);
    EXPECT_EQ(events[2].kind, Kind::Show);
    EXPECT_EQ(events[2].second, 2147483646);
    EXPECT_EQ(events[2].text, "Far");
    EXPECT_EQ(events[3].kind, Kind::Clear);
    EXPECT_EQ(events[3].second, 2147483647);
    EXPECT_EQ(events[4].kind, Kind::Stop);
    // The stop text is the last clear's second: 2147483647 = 596523 × 3600 + 14 × 60 + 7.
    EXPECT_EQ(events[4].text, "596523:14:7");
    EXPECT_LT(simulation.Passes(), 20);
}

TEST(PlaybackSimulationTest, ALongFileFromAStartWithinItGivesTheFilesIndicesAndTexts) {
    // The list is read as it plays: far more entries and text than one block of it holds.
    constexpr int kEntries = 10000;
    std::string bytes;
    for (int i = 0; i < kEntries; ++i)
        bytes += "{" + std::to_string(i * 10) + "}{" + std::to_string(i * 10 + 5) + "}entry " +
                 std::to_string(i) + "|line\r\n";
    test::TempFolder folder;
    PlaybackSimulation simulation(folder.Write("long.sub", bytes), "1", "24995");
    simulation.Run();
    ASSERT_FALSE(simulation.Refusal());
    const auto& events = simulation.Events();
    // With the start at 24995, entry 2499 starts at 24990, which is too early, and entry 2500
    // starts at 25000.
    constexpr int kFirst = 2500;  // the first entry starting at or after the start
    // One Show and one Clear for each of the 7500 played entries, plus the Stop: 15001 events.
    ASSERT_EQ(events.size(), static_cast<std::size_t>((kEntries - kFirst) * 2 + 1));
    for (int i = kFirst; i < kEntries; ++i) {
        const auto at = static_cast<std::size_t>(i - kFirst) * 2;
        const PlaybackEvent& show = events[at];
        const PlaybackEvent& clear = events[at + 1];
        ASSERT_EQ(show.kind, Kind::Show) << i;
        EXPECT_EQ(show.index, i);
        EXPECT_EQ(show.second, i * 10);
        // The bar in the file comes out as CRLF in the event text.
        EXPECT_EQ(show.text, "entry " + std::to_string(i) + "\r\nline");
        ASSERT_EQ(clear.kind, Kind::Clear) << i;
        EXPECT_EQ(clear.index, i);
        EXPECT_EQ(clear.second, i * 10 + 5);
    }
    EXPECT_EQ(events.back().kind, Kind::Stop);
    // The Stop carries the last entry's end: 9999 × 10 + 5 = 99995.
    EXPECT_EQ(events.back().second, (kEntries - 1) * 10 + 5);
}

}  // namespace
}  // namespace trelvo
