/*
 * Checks ListLanguageFiles and IsFolderFileName. A listing keeps only regular files whose names
 * end in ".lng" in any letter case, and orders them alphabetically without regard to case. Given
 * several folders, it lists each name once, with earlier folders' names first and empty folder
 * strings contributing nothing; a missing folder lists nothing. IsFolderFileName accepts a name
 * only if it names an entry directly inside the folder.
 */
#include "lang/language_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

// "Lng" has no dot, "English.Lng.bak" does not end in the extension and Folder.Lng is a directory,
// so all three are left out.
TEST(ListLanguageFilesTest, ListsRegularFilesEndingInLngWhateverTheCase) {
    TempFolder folder;
    for (const char* name : {"English.Lng", "Deutsch.LNG", "Italiano.lng", "notes.txt", "Lng",
                             "English.Lng.bak", "Leng.zop"})
        folder.Write(name, "1:x\r\n");
    std::filesystem::create_directory(folder.Path() / "Folder.Lng");

    std::vector<std::string> names = ListLanguageFiles(folder.Folder());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Deutsch.LNG", "English.Lng", "Italiano.lng"}));
}

// A plain byte sort would put "Deutsch", "English" and "Zulu" before "catala"; the expected order
// interleaves cases.
TEST(ListLanguageFilesTest, ListsInAlphabeticalOrderWhateverTheCase) {
    TempFolder folder;
    for (const char* name : {"espanol.Lng", "Zulu.Lng", "English.Lng", "catala.Lng", "Deutsch.lng"})
        folder.Write(name, "");
    EXPECT_EQ(ListLanguageFiles(folder.Folder()),
              (std::vector<std::string>{"catala.Lng", "Deutsch.lng", "English.Lng", "espanol.Lng",
                                        "Zulu.Lng"}));
}

TEST(ListLanguageFilesTest, SeveralFoldersListEachNameOnceEarlierFolderFirst) {
    TempFolder user;
    TempFolder program;
    user.Write("Mine.Lng", "");
    user.Write("English.Lng", "");
    program.Write("English.Lng", "");
    program.Write("Espanol.Lng", "");

    // The trailing empty string is a folder that adds no names. English.Lng exists in both real
    // folders but may appear once, so the total is three.
    const std::vector<std::string> names =
        ListLanguageFiles(std::vector<std::string>{user.Folder(), program.Folder(), ""});
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "English.Lng"), 1);
    EXPECT_EQ(names.back(), "Espanol.Lng");  // the program folder's own names come after
}

TEST(ListLanguageFilesTest, MissingFolderListsNothing) {
    TempFolder folder;
    EXPECT_TRUE(ListLanguageFiles(folder.File("missing")).empty());
}

struct NameCase {
    const char* name;
    std::string fileName;
    bool allowed;
};

class FolderFileNameTest : public ::testing::TestWithParam<NameCase> {};

// Each row is checked on the name alone, without touching the file system.
TEST_P(FolderFileNameTest, OnlyNamesDirectlyInTheFolderPass) {
    EXPECT_EQ(IsFolderFileName(GetParam().fileName), GetParam().allowed);
}

// "..Lng" passes because it is a single name that starts with dots, not a parent step. The NUL row
// is built with an explicit length of 17, so the NUL and "/../x" after it stay in the string and
// must be refused.
INSTANTIATE_TEST_SUITE_P(
    Names, FolderFileNameTest,
    ::testing::Values(NameCase{"Plain", "English.Lng", true},
                      NameCase{"InnerDots", "My..Lang.Lng", true},
                      NameCase{"LeadingDotDot", "..Lng", true}, NameCase{"Empty", "", false},
                      NameCase{"Dot", ".", false}, NameCase{"DotDot", "..", false},
                      NameCase{"ParentSlash", "../English.Lng", false},
                      NameCase{"ParentBackslash", "..\\English.Lng", false},
                      NameCase{"Absolute", "/etc/passwd", false},
                      NameCase{"SubFolder", "lang/English.Lng", false},
                      NameCase{"EmbeddedNul", std::string("English.Lng\0/../x", 17), false}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
