/*
 * Supplies the POSIX-only rows for the shared open and output tables. A symbolic link to a regular
 * file opens like the file. A FIFO and /dev/zero are refused as NotRegular. An output path that is
 * a link to the input counts as the input. Two further tests cover OutputFile writing through a
 * link, and links whose target does not exist yet.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file_access_rows.h"
#include "platform/output_file.h"

namespace trelvo::test {
namespace {

namespace fs = std::filesystem;

// Creates a FIFO readable and writable only by its owner. EXPECT rather than ASSERT is used
// because the function must return the path; a failed mkfifo is reported and the path is still
// returned.
std::string MakeFifo(const TempFolder& folder) {
    const std::string path = folder.File("fifo");
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
}

}  // namespace

std::vector<OpenRow> PlatformOpenRows() {
    return {
        OpenRow{"symlink_to_regular",
                [](auto& f) {
                    // Write returns the target's full path, so the link is absolute.
                    fs::create_symlink(f.Write("target", "abc"), f.File("link"));
                    return f.File("link");
                },
                FileError::None, FileError::None},
        OpenRow{"fifo", MakeFifo, FileError::NotRegular, FileError::NotRegular},
        OpenRow{"endless_device", [](auto&) { return std::string("/dev/zero"); },
                FileError::NotRegular, FileError::NotRegular},
    };
}

std::vector<OutputRow> PlatformOutputRows() {
    return {
        OutputRow{"symlink_to_input",
                  [](auto& f, auto& in) {
                      // A second name for the input reached through a link must be refused as
                      // SameAsInput before anything is written.
                      fs::create_symlink(in, f.File("in.sub.txt"));
                      return f.File("in.sub.txt");
                  },
                  FileError::SameAsInput},
        OutputRow{"fifo", [](auto& f, auto&) { return MakeFifo(f); }, FileError::NotRegular},
    };
}

// Dotfile managers keep settings as links: a write goes through the link, which stays.
TEST(OutputFileLinks, WrittenThroughTheLinkBesideItsTarget) {
    // The target sits in a subfolder, so Target() must report the resolved path and not the link's
    // own folder.
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "kept");
    const std::string target = folder.Write("kept/Leng.zop", "old");
    fs::create_symlink(target, folder.File("Leng.zop"));
    OutputFile output(folder.File("Leng.zop"), Replace::Existing);
    ASSERT_TRUE(output.IsOpen());
    EXPECT_EQ(output.Target(), target);
    ASSERT_TRUE(output.File().Write("new", 3));
    ASSERT_TRUE(output.Commit());
    // After Commit the name must still be a link, and the new bytes must be in the target.
    EXPECT_TRUE(fs::is_symlink(folder.File("Leng.zop")));
    EXPECT_EQ(folder.Read("kept/Leng.zop"), "new");
}

// A link whose target does not exist yet is where the output will be: an input reached through
// it is the output, and a new file is never made through it.
TEST(OutputFileLinks, DanglingLinkToTheOutputIsTheOutput) {
    // b.sub is an absolute link and relative.sub a relative one, both to a.sub.txt, which does not
    // exist. Opening b.sub for reading therefore fails, and OutputIsInput must judge from the
    // paths alone.
    TempFolder folder;
    const std::string output = folder.File("a.sub.txt");
    fs::create_symlink(output, folder.File("b.sub"));
    fs::create_symlink("a.sub.txt", folder.File("relative.sub"));
    const RegularFile notOpen(folder.File("b.sub"), RegularFile::Access::Read);
    EXPECT_TRUE(OutputIsInput(output, folder.File("b.sub"), notOpen));
    EXPECT_TRUE(OutputIsInput(output, folder.File("relative.sub"), notOpen));
    EXPECT_FALSE(OutputIsInput(folder.File("other.txt"), folder.File("b.sub"), notOpen));
    // With Replace::Never the dangling link already holds the name, so the output is refused as
    // Exists rather than created at the link's target.
    EXPECT_EQ(OutputFile(folder.File("b.sub"), Replace::Never).Error(), FileError::Exists);
}

}  // namespace trelvo::test
