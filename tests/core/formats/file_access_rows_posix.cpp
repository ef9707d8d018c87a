/*
 * Supplies the POSIX-only rows for the file-access checks. A symlink to a regular file opens,
 * while a FIFO and /dev/zero are refused as not regular. On output, a symlink to the input is
 * refused as the input itself.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "file_access_rows.h"

namespace trelvo::test {
namespace {

namespace fs = std::filesystem;

// Makes a named pipe readable and writable by the owner only. The path is returned even if mkfifo
// failed; the EXPECT reports that failure.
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
                      fs::create_symlink(in, f.File("in.sub.txt"));
                      return f.File("in.sub.txt");
                  },
                  FileError::SameAsInput},
        OutputRow{"fifo", [](auto& f, auto&) { return MakeFifo(f); }, FileError::NotRegular},
    };
}

}  // namespace trelvo::test
