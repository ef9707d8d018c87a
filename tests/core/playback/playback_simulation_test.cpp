#include "playback/playback_simulation.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace trelvo {
namespace {

using Kind = PlaybackEvent::Kind;

TEST(PlaybackSimulationTest, SecondsWithoutChangeCostNoPasses) {
    // An entry at the last 32-bit second: stepping second by second would take 2^31 passes.
    test::TempFolder folder;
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
    EXPECT_EQ(events[4].text, "596523:14:7");
    EXPECT_LT(simulation.Passes(), 20);
}

}  // namespace
}  // namespace trelvo
