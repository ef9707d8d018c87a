/*
 * Checks the path helpers: PathExists, IsPlainFile, ListPlainFiles, MakeFolders, AbsolutePath and
 * NameTheSameFile. The fixture builds a folder holding two files and a subfolder with a file of
 * its own. Each helper treats an empty string as no path. NameTheSameFile is checked in both
 * argument orders, and also on names whose files do not exist yet.
 */
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

class FileNamesTest : public ::testing::Test {
protected:
    // sub.d holds inner.sub, so a listing that descended into subfolders would show an extra name.
    FileNamesTest() {
        folder_.Write("a.sub", "x");
        folder_.Write("B.Lng", "");
        fs::create_directory(folder_.Path() / "sub.d");
        folder_.Write("sub.d/inner.sub", "y");
    }

    TempFolder folder_;
};

TEST_F(FileNamesTest, ExistsAndPlainFileTellFilesFromFoldersAndNothing) {
    EXPECT_TRUE(PathExists(folder_.File("a.sub")));
    EXPECT_TRUE(PathExists(folder_.File("sub.d")));
    EXPECT_FALSE(PathExists(folder_.File("missing")));
    EXPECT_FALSE(PathExists(""));
    EXPECT_TRUE(IsPlainFile(folder_.File("a.sub")));
    EXPECT_FALSE(IsPlainFile(folder_.File("sub.d")));
    EXPECT_FALSE(IsPlainFile(folder_.File("missing")));
    EXPECT_FALSE(IsPlainFile(""));
}

TEST_F(FileNamesTest, ListingGivesTheNamesOfFilesOnly) {
    std::vector<std::string> names = ListPlainFiles(folder_.Folder());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B.Lng", "a.sub"}));
    EXPECT_TRUE(ListPlainFiles(folder_.File("missing")).empty());
    EXPECT_TRUE(ListPlainFiles(folder_.File("a.sub")).empty());
    EXPECT_TRUE(ListPlainFiles("").empty());
}

// MakeFolders succeeds when the folder already exists. It fails when the path is a file, or when
// it passes through a file.
TEST_F(FileNamesTest, MakeFoldersCreatesEveryMissingFolderOnTheWay) {
    const std::string deep = (folder_.Path() / "one" / "two" / "three").string();
    EXPECT_TRUE(MakeFolders(deep));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(MakeFolders(deep));  // already there
    EXPECT_FALSE(MakeFolders(folder_.File("a.sub")));
    EXPECT_FALSE(MakeFolders((folder_.Path() / "a.sub" / "under").string()));
}

// The current folder is restored right after the call, before any check, so later tests run from
// where they began. fs::equivalent compares the files reached, not the spellings.
TEST_F(FileNamesTest, AbsolutePathIsTakenAgainstTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder_.Path());
    const std::string absolute = AbsolutePath("a.sub");
    fs::current_path(before);
    EXPECT_TRUE(fs::equivalent(absolute, folder_.File("a.sub")));
    EXPECT_TRUE(fs::path(absolute).is_absolute());
    EXPECT_EQ(AbsolutePath(""), "");
}

struct SameRow {
    std::string name;
    std::string a;
    std::string b;
    bool same;
};

class NameTheSameFileTest : public FileNamesTest, public ::testing::WithParamInterface<SameRow> {
protected:
    // Keeps an empty name empty instead of turning it into the folder's own path.
    std::string InFolder(const std::string& name) const {
        return name.empty() ? name : folder_.File(name);
    }
};

// Both argument orders must agree, so the comparison is checked as symmetric.
TEST_P(NameTheSameFileTest, ComparesWhereTheNamesLead) {
    const SameRow& row = GetParam();
    EXPECT_EQ(NameTheSameFile(InFolder(row.a), InFolder(row.b)), row.same);
    EXPECT_EQ(NameTheSameFile(InFolder(row.b), InFolder(row.a)), row.same);
}

// Names of missing files are compared by where they lead: "new.txt" and "sub.d/../new.txt" match
// although neither exists, while two different missing names do not.
INSTANTIATE_TEST_SUITE_P(
    Names, NameTheSameFileTest,
    ::testing::Values(SameRow{"SameName", "a.sub", "a.sub", true},
                      SameRow{"ThroughParent", "a.sub", "sub.d/../a.sub", true},
                      SameRow{"ThroughDot", "a.sub", "./a.sub", true},
                      SameRow{"MissingSameName", "new.txt", "./new.txt", true},
                      SameRow{"MissingThroughParent", "new.txt", "sub.d/../new.txt", true},
                      SameRow{"OtherFile", "a.sub", "B.Lng", false},
                      SameRow{"FileAndMissing", "a.sub", "a.sub.txt", false},
                      SameRow{"TwoMissing", "one.txt", "two.txt", false},
                      SameRow{"OtherFolder", "a.sub", "sub.d/a.sub", false}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
