#include "platform/display_platform.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

TEST(PreferredDisplayPlatformTest, XcbOnlyForAWaylandSessionWithXAndNoChoiceOfTheUser) {
    struct Case {
        const char* qpaPlatform;
        const char* waylandDisplay;
        const char* sessionType;
        const char* x11Display;
        std::string platform;
    };
    for (const Case& c : {
             Case{"", "wayland-0", "wayland", ":0", "xcb"},
             Case{"", "wayland-0", "", ":0", "xcb"},
             Case{"", "", "wayland", ":0", "xcb"},
             Case{"", "wayland-0", "wayland", "", ""},           // no XWayland: Qt's own choice
             Case{"wayland", "wayland-0", "wayland", ":0", ""},  // the user's choice stands
             Case{"", "", "x11", ":0", ""},
             Case{"", "", "", "", ""},
         }) {
        EXPECT_EQ(
            PreferredDisplayPlatform(c.qpaPlatform, c.waylandDisplay, c.sessionType, c.x11Display),
            c.platform)
            << c.qpaPlatform << "|" << c.waylandDisplay << "|" << c.sessionType << "|"
            << c.x11Display;
    }
}

}  // namespace
}  // namespace trelvo
