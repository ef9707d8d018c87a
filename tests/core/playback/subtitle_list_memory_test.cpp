// What a loaded list costs in memory, by glibc's count of the bytes in use.
#include <gtest/gtest.h>
#include <malloc.h>

#include <string>

#include "playback/script_loader.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

// Bytes in use by malloc, or 0 where an allocator of its own hides them (the sanitizers').
std::size_t HeapInUse() { return mallinfo2().uordblks; }

TEST(SubtitleList, AFileOfShortLinesLoadsIntoLessThanTwiceItsSize) {
    constexpr std::size_t kLines = 1'000'000;
    std::string bytes;
    for (std::size_t i = 0; i < kLines; ++i)
        bytes += "{1}{2}a\r\n";
    const test::TempFolder folder;
    const std::string path = folder.Write("short.sub", bytes);
    const std::size_t fileSize = bytes.size();
    std::string().swap(bytes);

    SubtitleList list;
    const std::size_t empty = HeapInUse();
    ASSERT_TRUE(LoadSubtitles(path, "25", list).Ok());
    ASSERT_EQ(list.size(), kLines);
    if (HeapInUse() <= empty)
        GTEST_SKIP() << "malloc's own count does not see this allocator";
    const std::size_t used = HeapInUse() - empty;
    EXPECT_LT(used, 2 * fileSize) << used << " bytes for a file of " << fileSize;
}

}  // namespace
}  // namespace trelvo
