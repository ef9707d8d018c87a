/*
 * Tests SubtitleList as storage. Entries come back in the order they were added, with their start,
 * end, text and optional milliseconds, including the extreme 32-bit starts and long texts. clear
 * empties the list for reuse. ReleaseBefore frees earlier entries while later ones keep their
 * indices, size still counts every entry, and the list keeps growing after a release.
 */
#include "playback/subtitle_list.h"

#include <gtest/gtest.h>

#include <string>

namespace trelvo {
namespace {

// start is a double and holds -2^31 exactly. StartOf(i) reads the same value as [i].start.
TEST(SubtitleList, GivesBackWhatWasAddedInOrder) {
    SubtitleList list = {
        {-2147483648.0, 2147483647, ""}, {3, 5, "A\r\nB"}, {0, 0, std::string(600, 'x')}};
    list.push_back({7, 8, "last"});
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].start, -2147483648.0);
    EXPECT_EQ(list[0].end, 2147483647);
    EXPECT_EQ(list[0].text, "");
    EXPECT_EQ(list[1].text, "A\r\nB");
    EXPECT_EQ(list.StartOf(1), 3);
    EXPECT_EQ(list[1].end, 5);
    EXPECT_EQ(list[2].text, std::string(600, 'x'));
    EXPECT_EQ(list[3].text, "last");
    list.clear();
    EXPECT_TRUE(list.empty());
    list.push_back({1, 2, "again"});
    EXPECT_EQ(list[0].text, "again");
}

// The extra push_back arguments store a millisecond start (index × 1000 + 1) for each entry, which
// makes HasMilliseconds true. The releases at 1, 4097 and 9000 cross block boundaries.
TEST(SubtitleList, EntriesAfterAReleaseKeepTheirIndicesAndTheListGrowsOn) {
    // Past the blocks' sizes (4096 entries, 65536 text bytes), in milliseconds too.
    const auto text = [](std::size_t index) { return "entry " + std::to_string(index); };
    SubtitleList list;
    std::size_t added = 0;
    const auto add = [&](std::size_t count) {
        for (std::size_t end = added + count; added < end; ++added) {
            const auto second = static_cast<double>(added);
            list.push_back({second, second + 1, text(added)},
                           static_cast<std::int64_t>(added) * 1000 + 1, 0);
        }
    };
    add(10000);
    for (const std::size_t release : {std::size_t{1}, std::size_t{4097}, std::size_t{9000}}) {
        list.ReleaseBefore(release);
        // Sampling every 97th index reaches entries in many blocks without checking all of them.
        for (std::size_t index = release; index < list.size(); index += 97) {
            EXPECT_EQ(list[index].text, text(index)) << release;
            EXPECT_EQ(list.StartOf(index), static_cast<double>(index));
            EXPECT_EQ(list.StartMsOf(index), static_cast<std::int64_t>(index) * 1000 + 1);
        }
    }
    add(5000);
    list.ReleaseBefore(14999);
    // Releasing up to 14999 does not shrink size: it still counts all 15000 entries added.
    EXPECT_EQ(list.size(), 15000u);
    EXPECT_EQ(list[14999].text, text(14999));
    EXPECT_TRUE(list.HasMilliseconds());
}

}  // namespace
}  // namespace trelvo
