/*
 * Tests ReadablePlainFile, which gives the absolute path for a regular file, including a relative
 * name resolved against the current folder. Anything else gives nullopt and a one-line reason in
 * error. A folder and a FIFO are refused as "not a plain file", and the FIFO is refused without
 * being opened.
 */
#include "player/command_line_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

TEST(ReadablePlainFileTest, PlainFileGivesItsAbsolutePath) {
    TempFolder folder;
    const std::string path = folder.Write("film one.sub", "{0}{25}Hola\r\n");
    std::string error;
    EXPECT_EQ(ReadablePlainFile(path, error), path);

    // The current folder is changed so that a bare name resolves to the temporary file, then
    // restored for later tests.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    EXPECT_EQ(ReadablePlainFile("film one.sub", error), path);  // as the file dialog gives it
    std::filesystem::current_path(before);
}

TEST(ReadablePlainFileTest, AnythingElseGivesOneLineSayingWhy) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "Folder.sub");
    // A FIFO would block an open for reading: it must be refused without being opened.
    ASSERT_EQ(mkfifo(folder.File("pipe.sub").c_str(), 0600), 0);
    struct Case {
        std::string name;
        const char* why;
    };
    // The empty name gives "no such file", the same as a missing file. The folder named like a
    // .sub file and the FIFO both give "not a plain file".
    for (const Case& c :
         {Case{"", "no such file"}, Case{folder.File("missing.sub"), "no such file"},
          Case{folder.File("Folder.sub"), "not a plain file"},
          Case{folder.File("pipe.sub"), "not a plain file"}}) {
        std::string error;
        EXPECT_EQ(ReadablePlainFile(c.name, error), std::nullopt) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace trelvo
