/*
 * Checks ChooseUserFolder, which takes the program folder and the user's folder and picks where
 * settings live. It returns an empty string when the settings may stay beside the program. It
 * returns the user folder, creating it, when the program folder holds the installed-copy marker,
 * is empty or is missing. It returns nullopt when such a case has no user folder to give.
 */
#include "settings/settings_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

class ChooseUserFolderTest : public ::testing::Test {
protected:
    // The user folder lies two levels under a fresh temporary folder, so it does not exist until
    // ChooseUserFolder creates it.
    std::string UserFolder() const { return (user_.Path() / "config" / "trelvo").string(); }

    TempFolder program_;
    TempFolder user_;
};

TEST_F(ChooseUserFolderTest, WritableProgramFolderKeepsTheSettings) {
    EXPECT_EQ(ChooseUserFolder(program_.Folder(), UserFolder()), "");
    EXPECT_EQ(ChooseUserFolder(program_.Folder(), ""), "");
    EXPECT_FALSE(std::filesystem::exists(UserFolder()));
}

TEST_F(ChooseUserFolderTest, UserFolderIsChosenAndCreatedWhereTheProgramFolderWillNotDo) {
    struct Case {
        const char* why;
        std::string programFolder;
        bool marker;
    };
    for (const Case& c : {
             Case{"installed copy, though writable", program_.Folder(), true},
             Case{"program folder unknown", "", false},
             Case{"program folder not there", program_.File("gone"), false},
         }) {
        // Removes the folder the previous case created, so each case must create it again.
        std::filesystem::remove_all(user_.Path() / "config");
        if (c.marker)
            program_.Write(kInstalledCopyMarker, "installed\n");
        EXPECT_EQ(ChooseUserFolder(c.programFolder, UserFolder()), UserFolder()) << c.why;
        EXPECT_TRUE(std::filesystem::is_directory(UserFolder())) << c.why;
    }
}

// An installed copy run with no HOME (root from a service, say) keeps its settings in memory.
TEST_F(ChooseUserFolderTest, NoUserFolderWhereOneIsNeededLeavesTheSettingsInMemory) {
    program_.Write(kInstalledCopyMarker, "installed\n");
    EXPECT_EQ(ChooseUserFolder(program_.Folder(), ""), std::nullopt);
    EXPECT_EQ(ChooseUserFolder("", ""), std::nullopt);
    EXPECT_EQ(ChooseUserFolder(program_.File("gone"), ""), std::nullopt);
}

}  // namespace
}  // namespace trelvo
