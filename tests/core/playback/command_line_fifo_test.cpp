// A FIFO named at start-up (POSIX only): opening it for reading would block.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "command_line_file_refusal.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

TEST(ReadablePlainFileTest, FifoIsRefusedWithoutBlocking) {
    test::TempFolder folder;
    ASSERT_EQ(mkfifo(folder.File("pipe.sub").c_str(), 0600), 0);
    test::ExpectRefused({folder.File("pipe.sub"), "not a plain file"});
}

}  // namespace
}  // namespace trelvo
