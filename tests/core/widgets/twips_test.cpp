/*
 * Checks TwipsToPixels at 15 twips per pixel, with halves rounded to even, and how folder and file
 * name are joined.
 */
#include "widgets/twips.h"

#include <gtest/gtest.h>

#include "platform/program_folder.h"

namespace trelvo {
namespace {

// E.g. 4980 / 15 = 332 and 2265 / 15 = 151.
TEST(TwipsToPixels, WindowPlacementConvertsAtFifteenPerPixel) {
    EXPECT_EQ(TwipsToPixels(1500), 100);
    EXPECT_EQ(TwipsToPixels(750), 50);
    EXPECT_EQ(TwipsToPixels(4980), 332);
    EXPECT_EQ(TwipsToPixels(2265), 151);
}

TEST(TwipsToPixels, HalvesGoToEven) {
    EXPECT_EQ(TwipsToPixels(112.5), 8);   // 7.5
    EXPECT_EQ(TwipsToPixels(337.5), 22);  // 22.5
    EXPECT_EQ(TwipsToPixels(-22.5), -2);  // -1.5
}

// PathSep gives the separator to put after a folder, or nothing when the folder already ends in
// one, so ProgramFilePath never doubles it.
TEST(ProgramFilePath, OneSeparatorBetweenFolderAndName) {
#ifdef _WIN32
    EXPECT_EQ(ProgramFilePath("C:\\Trelvo", "Dat.zop"), "C:\\Trelvo\\Dat.zop");
    EXPECT_EQ(ProgramFilePath("C:\\", "Dat.zop"), "C:\\Dat.zop");
    EXPECT_EQ(PathSep("C:\\Trelvo"), "\\");
    EXPECT_EQ(PathSep("C:\\"), "");
#else
    EXPECT_EQ(ProgramFilePath("/opt/trelvo", "Dat.zop"), "/opt/trelvo/Dat.zop");
    EXPECT_EQ(ProgramFilePath("/", "Dat.zop"), "/Dat.zop");
    EXPECT_EQ(PathSep("/opt/trelvo"), "/");
    EXPECT_EQ(PathSep("/"), "");
#endif
}

}  // namespace
}  // namespace trelvo
