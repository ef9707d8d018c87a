#include "playback/subtitle_list.h"

#include <gtest/gtest.h>

#include <string>

namespace trelvo {
namespace {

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

}  // namespace
}  // namespace trelvo
