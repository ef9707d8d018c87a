/*
 * Checks RegularFile and OpenOutput against real paths in a temporary folder. OpenTest opens each
 * prepared path twice, once for reading and once for update, and checks both the error and IsOpen.
 * OutputTest asks OpenOutput for an output while three RegularFile candidates are held, and checks
 * the input's bytes both after the open and after writing. A separate test shows that update
 * access keeps the contents and reads, seeks and writes in place.
 */
#include "formats/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using Access = RegularFile::Access;

// Each row names a path the test prepares; a FIFO among them must be refused without the
// open blocking (the test would hang otherwise).
struct OpenRow {
    const char* name;
    std::function<std::string(const test::TempFolder&)> prepare;
    FileError read;    // the outcome of opening for reading
    FileError update;  // the outcome of opening for update
};

// The path is returned even if mkfifo failed; the EXPECT then records why the row went wrong.
std::string MakeFifo(const test::TempFolder& folder) {
    const std::string path = folder.File("fifo");
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}

// The link's target exists and holds "abc", so following the link reaches a regular file.
std::string MakeSymlinkToFile(const test::TempFolder& folder) {
    fs::create_symlink(folder.Write("target", "abc"), folder.File("link"));
    return folder.File("link");
}

class OpenTest : public ::testing::TestWithParam<OpenRow> {
protected:
    test::TempFolder folder_;
};

TEST_P(OpenTest, OnlyRegularFilesOpen) {
    const OpenRow& row = GetParam();
    const std::string path = row.prepare(folder_);
    // Both access modes are tried on one prepared path, and the streamed label tells which mode
    // disagreed.
    for (const auto& [access, expected] :
         {std::pair{Access::Read, row.read}, std::pair{Access::Update, row.update}}) {
        const RegularFile file(path, access);
        EXPECT_EQ(file.Error(), expected) << (access == Access::Read ? "read" : "update");
        // IsOpen must agree with the error: the file is open exactly when there is none.
        EXPECT_EQ(file.IsOpen(), expected == FileError::None);
    }
}

// Update creates a missing file but not a missing folder, and an empty name counts as missing.
// Folders, FIFOs and the /dev/zero device are all refused as not regular, whichever access is
// asked.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenTest,
    ::testing::Values(
        OpenRow{"regular", [](auto& f) { return f.Write("a", "abc"); }, FileError::None,
                FileError::None},
        OpenRow{"symlink_to_regular", MakeSymlinkToFile, FileError::None, FileError::None},
        OpenRow{"missing_created_only_for_update", [](auto& f) { return f.File("new"); },
                FileError::Missing, FileError::None},
        OpenRow{"missing_folder", [](auto& f) { return f.File("no/such"); }, FileError::Missing,
                FileError::Missing},
        OpenRow{"empty_name", [](auto&) { return std::string(); }, FileError::Missing,
                FileError::Missing},
        OpenRow{"folder", [](auto& f) { return f.Folder(); }, FileError::NotRegular,
                FileError::NotRegular},
        OpenRow{"fifo", MakeFifo, FileError::NotRegular, FileError::NotRegular},
        OpenRow{"endless_device", [](auto&) { return std::string("/dev/zero"); },
                FileError::NotRegular, FileError::NotRegular}),
    trelvo::test::RowName());

// Update must not truncate, so Length still reports 6. The eight-byte buffer takes all six bytes
// and the next Read gives 0 at the end. Seek(1) then lets "XY" overwrite "bc", giving "aXYdef"
// after Close.
TEST(RegularFileTest, UpdateNeverEmptiesAndReadsWritesSeeks) {
    test::TempFolder folder;
    const std::string path = folder.Write("a", "abcdef");
    RegularFile file(path, Access::Update);
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Length(), 6u);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 6);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0);
    ASSERT_TRUE(file.Seek(1));
    ASSERT_TRUE(file.Write("XY", 2));
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(folder.Read("a"), "aXYdef");
}

// The output names a file that may be an input; the input must survive any refusal.
struct OutputRow {
    const char* name;
    // Makes the output path beside the input at inputPath.
    std::function<std::string(const test::TempFolder&, const std::string& inputPath)> prepare;
    FileError expected;
};

class OutputTest : public ::testing::TestWithParam<OutputRow> {
protected:
    test::TempFolder folder_;
};

TEST_P(OutputTest, EmptiedOnlyWhenNotAnInput) {
    const OutputRow& row = GetParam();
    const std::string inputPath = folder_.Write("in.sub", "{1}{2}keep\r\n");
    const RegularFile input(inputPath, Access::Read);
    // An unrelated open file and one that failed to open are also offered; the new_file row
    // expects neither to cause a refusal.
    const RegularFile other(folder_.Write("other.sub", "x"), Access::Read);
    const RegularFile notOpen(folder_.File("missing"), Access::Read);
    const std::string outputPath = row.prepare(folder_, inputPath);

    RegularFile output = OpenOutput(outputPath, {&other, &notOpen, &input});
    EXPECT_EQ(output.Error(), row.expected);
    // This is checked on every row, refused or not, so a refusal must come before anything could
    // empty the input.
    EXPECT_EQ(folder_.Read("in.sub"), "{1}{2}keep\r\n");
    if (row.expected == FileError::None) {
        // An accepted output starts empty even when an old file stood under that name.
        EXPECT_EQ(output.Length(), 0u);
        EXPECT_TRUE(output.Write("new", 3));
        EXPECT_TRUE(output.Close());
        EXPECT_EQ(folder_.Read("in.sub"), "{1}{2}keep\r\n");
    }
}

// The hard link has a different name for the same file, so OpenOutput has to recognise the input
// by the file itself and not by its path text.
INSTANTIATE_TEST_SUITE_P(
    Names, OutputTest,
    ::testing::Values(
        OutputRow{"new_file", [](auto& f, auto&) { return f.File("in.sub.txt"); }, FileError::None},
        OutputRow{"old_file_emptied", [](auto& f, auto&) { return f.Write("in.sub.txt", "old"); },
                  FileError::None},
        OutputRow{"same_name", [](auto&, auto& in) { return in; }, FileError::SameAsInput},
        OutputRow{"symlink_to_input",
                  [](auto& f, auto& in) {
                      fs::create_symlink(in, f.File("in.sub.txt"));
                      return f.File("in.sub.txt");
                  },
                  FileError::SameAsInput},
        OutputRow{"hard_link_to_input",
                  [](auto& f, auto& in) {
                      fs::create_hard_link(in, f.File("in.sub.txt"));
                      return f.File("in.sub.txt");
                  },
                  FileError::SameAsInput},
        OutputRow{"fifo", [](auto& f, auto&) { return MakeFifo(f); }, FileError::NotRegular},
        OutputRow{"folder", [](auto& f, auto&) { return f.Folder(); }, FileError::NotRegular},
        OutputRow{"missing_folder", [](auto& f, auto&) { return f.File("no/such"); },
                  FileError::Missing}),
    trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
