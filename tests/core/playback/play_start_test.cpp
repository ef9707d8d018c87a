/*
 * Tests for SettlePlayStart, which takes a subtitle file name, a frame rate and a start time. An
 * empty file name returns nullopt and leaves the list as it was. Otherwise it replaces the list
 * with the file's entries and returns a PlayStart with the load result and the start in seconds,
 * if the start can be read.
 */
#include "playback/play_start.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace trelvo {
namespace {

TEST(SettlePlayStart, EmptyFileBoxLoadsNothing) {
    SubtitleList subtitles = {{7, 8, "kept"}};
    EXPECT_FALSE(SettlePlayStart({"", "25", "0"}, subtitles));
    ASSERT_EQ(subtitles.size(), 1u);
    EXPECT_EQ(subtitles[0].text, "kept");
}

TEST(SettlePlayStart, LoadsTheListAndReadsTheStart) {
    const test::TempFolder folder;
    const std::string file = folder.Write("film.sub", "{50}{100}A|B\r\n");
    SubtitleList subtitles = {{7, 8, "replaced"}};
    // Frames {50}{100} at 25 per second give seconds 2 and 4. "0:1:5" gives 0 × 3600 + 1 × 60 + 5
    // = 65. The "|" in the text becomes a line break.
    const std::optional<PlayStart> start = SettlePlayStart({file, "25", "0:1:5"}, subtitles);
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->load.Ok());
    EXPECT_EQ(start->startSecond, 65);
    ASSERT_EQ(subtitles.size(), 1u);
    EXPECT_EQ(subtitles[0].start, 2);
    EXPECT_EQ(subtitles[0].end, 4);
    EXPECT_EQ(subtitles[0].text, "A\r\nB");
}

TEST(SettlePlayStart, ReportsWhatCannotPlayWithoutHidingTheRest) {
    const test::TempFolder folder;
    SubtitleList subtitles;
    // A file that cannot be opened still gives a PlayStart, so the load failure and the unreadable
    // start are both reported.
    const std::optional<PlayStart> start =
        SettlePlayStart({folder.File("missing.sub"), "25", "99999999999"}, subtitles);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->load.failure, ReadFailureKind::CannotOpen);
    EXPECT_FALSE(start->startSecond) << "the start leaves the 32-bit range";
}

}  // namespace
}  // namespace trelvo
