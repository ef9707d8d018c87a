/*
 * Checks RegularFile and OutputFile. RegularFile opens only regular files: Read needs an existing
 * file, Update creates a missing one without emptying an existing one, and CreateNew refuses a
 * taken name. Error() gives the reason whenever IsOpen() is false. For outputs, OutputIsInput is
 * asked first; only when it denies a match is an OutputFile opened with Replace::Existing, written
 * and committed. Shared rows are extended with the platform's own rows.
 */
#include "platform/file_access.h"

#include "platform/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_access_rows.h"
#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using Access = RegularFile::Access;
using test::OpenRow;
using test::OutputRow;

// The fixture gives each row a fresh temporary folder, so what a row's prepare makes cannot affect
// another row.
class OpenTest : public ::testing::TestWithParam<OpenRow> {
protected:
    test::TempFolder folder_;
};

// Each prepared path is opened twice, for reading and for update. IsOpen must be true exactly when
// the expected error is None.
TEST_P(OpenTest, OnlyRegularFilesOpen) {
    const OpenRow& row = GetParam();
    const std::string path = row.prepare(folder_);
    for (const auto& [access, expected] :
         {std::pair{Access::Read, row.read}, std::pair{Access::Update, row.update}}) {
        const RegularFile file(path, access);
        EXPECT_EQ(file.Error(), expected) << (access == Access::Read ? "read" : "update");
        EXPECT_EQ(file.IsOpen(), expected == FileError::None);
    }
}

// The rows every platform has, then the platform's own.
std::vector<OpenRow> OpenRows() {
    // Only Update creates a missing file. Read on the same path reports Missing, and so does a
    // path whose folder does not exist.
    std::vector<OpenRow> rows = {
        OpenRow{"regular", [](auto& f) { return f.Write("a", "abc"); }, FileError::None,
                FileError::None},
        OpenRow{"missing_created_only_for_update", [](auto& f) { return f.File("new"); },
                FileError::Missing, FileError::None},
        OpenRow{"missing_folder", [](auto& f) { return f.File("no/such"); }, FileError::Missing,
                FileError::Missing},
        OpenRow{"empty_name", [](auto&) { return std::string(); }, FileError::Missing,
                FileError::Missing},
        OpenRow{"folder", [](auto& f) { return f.Folder(); }, FileError::NotRegular,
                FileError::NotRegular},
    };
    // Rows hold std::function members, so the platform's rows are moved in rather than copied.
    for (OpenRow& row : test::PlatformOpenRows())
        rows.push_back(std::move(row));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenTest, ::testing::ValuesIn(OpenRows()), trelvo::test::RowName());

// A new file is made, a taken name is refused as such and its file left as it was, on every
// platform.
TEST(RegularFileTest, CreateNewMakesOnlyNewFiles) {
    // The taken file must keep "kept" afterwards, and the missing folder must not be created.
    test::TempFolder folder;
    const struct {
        const char* name;
        std::string path;
        FileError expected;
    } rows[] = {
        {"new_name", folder.File("new"), FileError::None},
        {"taken_name", folder.Write("taken", "kept"), FileError::Exists},
        {"missing_folder", folder.File("no/such"), FileError::Missing},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RegularFile file(row.path, Access::CreateNew);
        EXPECT_EQ(file.Error(), row.expected);
        // ASSERT stops the loop on a mismatch, so Write and Close are only tried on a file that
        // really opened.
        ASSERT_EQ(file.IsOpen(), row.expected == FileError::None);
        if (file.IsOpen()) {
            EXPECT_TRUE(file.Write("new", 3) && file.Close());
        }
    }
    EXPECT_EQ(folder.Read("new"), "new");
    EXPECT_EQ(folder.Read("taken"), "kept");
}

// On "abcdef" the first read of 8 bytes returns 6 and the next returns 0 at the end. Writing "XY"
// at offset 1 gives "aXYdef", which shows Update kept the rest of the file.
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

class OutputTest : public ::testing::TestWithParam<OutputRow> {
protected:
    test::TempFolder folder_;
};

// The error starts as SameAsInput, so a row that OutputIsInput refuses compares as that. An
// unrelated open file must never count as the input, and the input's bytes are checked unchanged
// after every row.
TEST_P(OutputTest, WrittenOnlyWhenNotAnInput) {
    const OutputRow& row = GetParam();
    const std::string inputPath = folder_.Write("in.sub", "{1}{2}keep\r\n");
    const RegularFile input(inputPath, Access::Read);
    const std::string otherPath = folder_.Write("other.sub", "x");
    const RegularFile other(otherPath, Access::Read);
    const std::string outputPath = row.prepare(folder_, inputPath);

    EXPECT_FALSE(OutputIsInput(outputPath, otherPath, other));
    FileError error = FileError::SameAsInput;
    if (!OutputIsInput(outputPath, inputPath, input)) {
        OutputFile output(outputPath, Replace::Existing);
        error = output.Error();
        if (output.IsOpen()) {
            EXPECT_TRUE(output.File().Write("new", 3));
            EXPECT_TRUE(output.Commit());
            // A length of 3 shows that the old contents, such as "old" in the replaced row, were
            // replaced.
            EXPECT_EQ(RegularFile(outputPath, Access::Read).Length(), 3u);
        }
    }
    EXPECT_EQ(error, row.expected);
    EXPECT_EQ(folder_.Read("in.sub"), "{1}{2}keep\r\n");
}

// A hard link is another name for the input's own file, so it must be refused even though the
// names differ.
std::vector<OutputRow> OutputRows() {
    std::vector<OutputRow> rows = {
        OutputRow{"new_file", [](auto& f, auto&) { return f.File("in.sub.txt"); }, FileError::None},
        OutputRow{"old_file_replaced", [](auto& f, auto&) { return f.Write("in.sub.txt", "old"); },
                  FileError::None},
        OutputRow{"same_name", [](auto&, auto& in) { return in; }, FileError::SameAsInput},
        OutputRow{"hard_link_to_input",
                  [](auto& f, auto& in) {
                      fs::create_hard_link(in, f.File("in.sub.txt"));
                      return f.File("in.sub.txt");
                  },
                  FileError::SameAsInput},
        OutputRow{"folder", [](auto& f, auto&) { return f.Folder(); }, FileError::NotRegular},
        OutputRow{"missing_folder", [](auto& f, auto&) { return f.File("no/such"); },
                  FileError::Missing},
    };
    for (OutputRow& row : test::PlatformOutputRows())
        rows.push_back(std::move(row));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Names, OutputTest, ::testing::ValuesIn(OutputRows()),
                         trelvo::test::RowName());

}  // namespace
}  // namespace trelvo
