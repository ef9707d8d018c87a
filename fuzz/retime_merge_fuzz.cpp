// Re-timing and merging small files: the merge's part 1 is a 1:1 re-timing without delay, so
// the merged file always begins with that re-timed file, and equals it when the re-timing
// failed (both stop at the same line) or the merge refused parts of different formats (before
// touching any file). Neither tool ever changes an input.
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz_files.h"
#include "tools/merge.h"
#include "tools/retime.h"

using trelvo::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trelvo::fuzz::FuzzInput input(data, size);
    const std::string part1(input.Until('\0'));
    const std::string part2(input.Rest());
    trelvo::fuzz::RemoveScratch("a.sub.txt");
    const std::string path1 = trelvo::fuzz::WriteScratch("a.sub", part1);
    const std::string path2 = trelvo::fuzz::WriteScratch("b.sub", part2);

    const auto noDelay = [] { return std::optional<double>(0); };
    const auto retimed = trelvo::RetimeFile(path1, 1, 1, noDelay, [] {});
    const std::string retimedBytes = trelvo::fuzz::ReadScratch("a.sub.txt");
    const auto merged = trelvo::MergeParts({path1, path2}, [] {});
    const std::string mergedBytes = trelvo::fuzz::ReadScratch("a.sub.txt");

    Check(mergedBytes.compare(0, retimedBytes.size(), retimedBytes) == 0,
          "the merged file begins with part 1 re-timed 1:1");
    if (merged && merged->kind == trelvo::ToolFailureKind::MixedFormats)
        Check(mergedBytes == retimedBytes, "a merge of mixed formats leaves the merged file");
    else if (retimed)
        Check(merged && merged->line == retimed->line && mergedBytes == retimedBytes,
              "a part 1 that fails re-timing fails the merge at the same line");
    Check(
        trelvo::fuzz::ReadScratch("a.sub") == part1 && trelvo::fuzz::ReadScratch("b.sub") == part2,
        "inputs untouched");

    // Another rate pair and a delay: whatever happens, the input stays as it was.
    const double rate = 1 + input.Byte() % 60;
    trelvo::RetimeFile(
        path2, rate, 25, [] { return std::optional<double>(-1.5); }, [] {});
    Check(trelvo::fuzz::ReadScratch("b.sub") == part2, "re-timing leaves its input");
    return 0;
}
