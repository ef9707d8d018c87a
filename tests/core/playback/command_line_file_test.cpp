/*
 * Tests for ReadablePlainFile. For a readable regular file it returns the file's absolute path,
 * and it resolves a bare name against the current folder. For anything else it returns nullopt and
 * puts one line of reason into the error string, checked through ExpectRefused.
 */
#include "playback/command_line_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "command_line_file_refusal.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::ExpectRefused;
using test::RefusalCase;
using test::TempFolder;

TEST(ReadablePlainFileTest, PlainFileGivesItsAbsolutePath) {
    TempFolder folder;
    const std::string path = folder.Write("film one.sub", "{0}{25}Hola\r\n");
    std::string error;
    EXPECT_EQ(ReadablePlainFile(path, error), path);

    const std::filesystem::path before = std::filesystem::current_path();
    // The current folder belongs to the whole process, so the old one is restored straight after
    // the check. EXPECT_EQ does not return early, so the restore still runs when the check fails.
    std::filesystem::current_path(folder.Path());
    EXPECT_EQ(ReadablePlainFile("film one.sub", error), path);  // as the file dialog gives it
    std::filesystem::current_path(before);
}

TEST(ReadablePlainFileTest, AnythingElseGivesOneLineSayingWhy) {
    TempFolder folder;
    // A folder with a subtitle file's extension must still be refused as not a plain file.
    std::filesystem::create_directory(folder.Path() / "Folder.sub");
    for (const RefusalCase& c :
         {RefusalCase{"", "no such file"}, RefusalCase{folder.File("missing.sub"), "no such file"},
          RefusalCase{folder.File("no/such.sub"), "no such file"},
          RefusalCase{folder.File("Folder.sub"), "not a plain file"}})
        ExpectRefused(c);
}

}  // namespace
}  // namespace trelvo
