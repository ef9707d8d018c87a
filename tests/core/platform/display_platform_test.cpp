/*
 * Checks ChooseDisplayPlatform. It takes the requested platform string, whether a Wayland display
 * is present and whether an X server answers, and returns a platform name and a notice. X ("xcb")
 * is chosen whenever X answers, even when Wayland was requested, unless "offscreen" was asked for.
 * Wayland without X falls back to "wayland" with a NoX11 notice, and neither display gives an
 * empty platform with NoDisplay.
 */
#include "platform/display_platform.h"

#include <gtest/gtest.h>

#include "param_names.h"

namespace trelvo {
namespace {

using Notice = DisplayChoice::Notice;

// One scenario: the three inputs, then the expected platform name and notice.
struct Row {
    std::string name;
    std::string qpaPlatform;
    bool waylandDisplay;
    bool xReachable;
    std::string platform;
    Notice notice;
};

class ChooseDisplayPlatformTest : public ::testing::TestWithParam<Row> {};

TEST_P(ChooseDisplayPlatformTest, X11WheneverAnXServerAnswers) {
    const Row& row = GetParam();
    const DisplayChoice choice =
        ChooseDisplayPlatform(row.qpaPlatform, row.waylandDisplay, row.xReachable);
    EXPECT_EQ(choice.platform, row.platform);
    EXPECT_EQ(choice.notice, row.notice);
    // Ties the notice to its message: DisplayNoticeText is empty exactly for Silent and non-empty
    // for every other notice in the rows.
    EXPECT_EQ(DisplayNoticeText(choice.notice).empty(), row.notice == Notice::Silent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDisplayPlatformTest,
    ::testing::Values(
        Row{"X11Session", "", false, true, "xcb", Notice::Silent},
        Row{"WaylandSessionWithXWayland", "", true, true, "xcb", Notice::Silent},
        // Desktops set this for every program; the bar and the keys need X.
        Row{"WaylandAskedWithXWayland", "wayland", true, true, "xcb", Notice::Silent},
        Row{"WaylandListAsked", "wayland;xcb", true, true, "xcb", Notice::Silent},
        Row{"WaylandWithoutXWayland", "wayland", true, false, "wayland", Notice::NoX11},
        Row{"XAskedButOnlyWayland", "xcb", true, false, "wayland", Notice::NoX11},
        Row{"NoDisplayAtAll", "", false, false, "", Notice::NoDisplay},
        Row{"UnreachableX", "xcb", false, false, "", Notice::NoDisplay},
        Row{"HeadlessChoiceStands", "offscreen", false, false, "", Notice::Silent},
        Row{"HeadlessChoiceStandsBesideX", "offscreen", false, true, "", Notice::Silent}),
    test::RowName());

}  // namespace
}  // namespace trelvo
