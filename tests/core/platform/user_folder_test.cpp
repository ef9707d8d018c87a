#include "platform/user_folder.h"

#include <gtest/gtest.h>

#include "platform/program_folder.h"

namespace trelvo {
namespace {

TEST(XdgUserFolderTest, ConfigHomeWhenAbsoluteElseHomesConfig) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        std::string folder;
    };
    for (const Case& c : {
             Case{"/cfg", "/home/ana", "/cfg/trelvo"},
             Case{nullptr, "/home/ana", "/home/ana/.config/trelvo"},
             Case{"", "/home/ana", "/home/ana/.config/trelvo"},
             Case{"relative/cfg", "/home/ana", "/home/ana/.config/trelvo"},  // ignored by the rules
             Case{nullptr, nullptr, ""},
             Case{nullptr, "", ""},
             Case{"", "relative", ""},
         }) {
        EXPECT_EQ(XdgUserFolder(c.xdgConfigHome, c.home), c.folder)
            << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << " "
            << (c.home ? c.home : "(unset)");
    }
}

// An unknown folder must not turn a settings file into one at the file-system root.
TEST(ProgramFilePathTest, EmptyFolderGivesNoPath) {
    EXPECT_EQ(ProgramFilePath("", "Dat.zop"), "");
    // The root itself is a folder like any other.
    EXPECT_EQ(ProgramFilePath("/", "Dat.zop"), "/" + PathSep("/") + "Dat.zop");
}

}  // namespace
}  // namespace trelvo
